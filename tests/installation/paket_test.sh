#!/usr/bin/env bash
# The Debian package as scripts/paket.sh makes it: lintian finds no error and no warning,
# and two builds of one commit give the same bytes.
#
# One full Release build (its compile takes minutes); then:
#  - the package made twice, each time from a clean staging folder: the packing adds
#    nothing of its own (times, owners, order);
#  - the program linked a second time from the same objects: the link adds nothing;
#  - a sample of objects compiled again in a build folder of another path: the compile
#    adds no path; together with the checks above this stands for a second full build,
#    which would cost CI minutes more;
#  - no path of the source or build folders in the packaged program.
#
#   paket_test.sh QUELLORDNER ARBEITSORDNER
set -euo pipefail

quelle=$(cd "$1" && pwd)
arbeit=$2
rm -rf "$arbeit"
mkdir -p "$arbeit"
arbeit=$(cd "$arbeit" && pwd)
bau="$arbeit/bau"
# No cache: every object here is compiled by this test.
export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

bash "$quelle/scripts/paket.sh" "$bau" "$arbeit/eins" >/dev/null
bash "$quelle/scripts/paket.sh" --nur-packen "$bau" "$arbeit/zwei" >/dev/null
eins=$(ls "$arbeit"/eins/*.deb)
zwei=$(ls "$arbeit"/zwei/*.deb)
[ "$(basename "$eins")" = "$(basename "$zwei")" ] || fehler "two names: $eins $zwei"
cmp "$eins" "$zwei" || fehler "two packages of one build differ"
echo "same package twice: $(basename "$eins") $(sha256sum <"$eins" | cut -c1-16)"

# A second link of the same objects.
programm="$bau/dorvaklin"
vorher=$(sha256sum <"$programm")
rm "$programm"
cmake --build "$bau" --target dorvaklin >/dev/null
[ "$(sha256sum <"$programm")" = "$vorher" ] || fehler "a second link gives another program"
echo "same program after a second link"

# Objects compiled again in a second build folder under another path, each by its own
# command of compile_commands.json, so that nothing else is built there.
anderer="$arbeit/anderer-pfad/noch-tiefer"
cmake -S "$quelle" -B "$anderer" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORVAK_PAKET=ON -DDORVAK_WERROR=ON \
  -DDORVAK_BUILD_TESTS=OFF -DDORVAK_BUILD_BENCH=OFF >/dev/null
objekte=(CMakeFiles/dorvaklin.dir/main.cpp.o app/CMakeFiles/dorvak_app.dir/Kommandozeile.cpp.o)
for o in "${objekte[@]}"; do
  [ -f "$bau/$o" ] || fehler "no object $o in the first build"
  python3 - "$anderer" "$o" <<'PY' || fehler "cannot compile $o again"
import json, subprocess, sys
ordner, objekt = sys.argv[1], sys.argv[2]
for e in json.load(open(ordner + "/compile_commands.json")):
    if e.get("output") == objekt or e["command"].split(" -o ")[1].split(" ")[0] == objekt:
        sys.exit(subprocess.run(e["command"], shell=True, cwd=e["directory"]).returncode)
sys.exit("no command for " + objekt)
PY
  cmp "$bau/$o" "$anderer/$o" || fehler "$o differs between two build folders"
done
echo "same objects in another build folder: ${objekte[*]}"

# No path of this machine in the packaged program.
entpackt="$arbeit/entpackt"
dpkg-deb -x "$eins" "$entpackt"
for pfad in "$quelle" "$bau" "$arbeit"; do
  if grep -q -F "$pfad" "$entpackt/usr/bin/dorvaklin"; then
    fehler "the program holds the path $pfad"
  fi
done

# The hardening lintian looks for, and the one it cannot see: every compile fortified and
# optimised, relocations read-only and resolved at start, a stack protector.
befehle=$(grep -c '"command":' "$bau/compile_commands.json")
gehaertet=$(grep '"command":' "$bau/compile_commands.json" | grep -- '-D_FORTIFY_SOURCE=2' | grep -c -- ' -O[23] ')
[ "$befehle" -gt 0 ] && [ "$gehaertet" -eq "$befehle" ] || fehler "fortified compiles: $gehaertet of $befehle"
# (Read whole first: grep -q would end the pipe early, which pipefail takes for a failure.)
elf=$(readelf -d -l -S --dyn-syms -W "$entpackt/usr/bin/dorvaklin")
grep -q 'FLAGS.*BIND_NOW' <<<"$elf" || fehler "no BIND_NOW"
grep -q 'GNU_RELRO' <<<"$elf" || fehler "no RELRO"
grep -q '__stack_chk_fail' <<<"$elf" || fehler "no stack protector"
if grep -qE '\.(comment|symtab|debug_info)\b' <<<"$elf"; then
  fehler "the program is not stripped"
fi
echo "hardened: $gehaertet compiles fortified, BIND_NOW, RELRO, stack protector, stripped"

# lintian: no error, no warning; the notes it shows besides (I:) are printed.
code=0
lintian --display-info --fail-on error,warning "$eins" >"$arbeit/lintian.txt" 2>&1 || code=$?
cat "$arbeit/lintian.txt"
if grep -E '^(E|W): ' "$arbeit/lintian.txt"; then
  fehler "lintian reports errors or warnings"
fi
[ "$code" -eq 0 ] || fehler "lintian ended with $code"
echo "lintian: no error, no warning"
