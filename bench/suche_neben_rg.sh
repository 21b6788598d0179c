#!/usr/bin/env bash
# The command-line search beside ripgrep and grep on the same generated lexicon of
# 1,000,000 entries, in one run: the time of each (median of the rounds, the file in the
# page cache), the lines each prints or counts, and the peak memory. Asserts nothing.
#
#   bash bench/suche_neben_rg.sh [build dir] [entries] [search text] [rounds]
#   bash bench/suche_neben_rg.sh build/ci 1000000 Dorf 7
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build/default}
anzahl=${2:-1000000}
text=${3:-Dorf}
runden=${4:-7}

# ripgrep, GNU time and bc from Debian's packages, only when missing.
fehlend=()
for p in ripgrep time grep bc; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

if [ ! -f "$bau/CMakeCache.txt" ]; then
  cmake --preset "$(basename "$bau")"
fi
cmake --build "$bau" --target dorvaklin dorvak_bench -j2

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
lexikon="$ordner/Lexikon.LEX"
"$bau/bench/dorvak_bench" --erzeuge "$lexikon" "$anzahl"
cat "$lexikon" > /dev/null # into the page cache: each tool meets the file alike

# Seconds of one run of the command, its output thrown away.
sekunden() {
  local anfang ende
  anfang=$(date +%s%N)
  "$@" > /dev/null
  ende=$(date +%s%N)
  echo "scale=3; ($ende - $anfang) / 1000000000" | bc
}
median() { sort -n | awk '{ z[NR] = $1 } END { print z[int((NR + 1) / 2)] }'; }

dorvak=("$bau/dorvaklin" suche "$text" "$lexikon")
rg=(rg -i -c "$text" "$lexikon")
grep=(grep -ci "$text" "$lexikon")
declare -A zeiten=()
# The tools take turns in each round, so that a busy moment of the machine meets all of them.
for ((r = 0; r < runden; ++r)); do
  zeiten[dorvak]+="$(sekunden "${dorvak[@]}")"$'\n'
  zeiten[rg]+="$(sekunden "${rg[@]}")"$'\n'
  zeiten[grep]+="$(sekunden "${grep[@]}")"$'\n'
done
t_dorvak=$(printf '%s' "${zeiten[dorvak]}" | median)
t_rg=$(printf '%s' "${zeiten[rg]}" | median)
t_grep=$(printf '%s' "${zeiten[grep]}" | median)

spitze() { /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -1; }
echo "lexicon: $anzahl entries, $(stat -c %s "$lexikon") bytes; search text: $text; median of $runden rounds"
printf '%-40s %8s s  %10s lines  %8s KiB peak\n' "dorvaklin suche $text" "$t_dorvak" \
  "$("${dorvak[@]}" | wc -l)" "$(spitze "${dorvak[@]}")"
printf '%-40s %8s s  %10s lines  %8s KiB peak\n' "rg -i -c $text" "$t_rg" "$("${rg[@]}")" "$(spitze "${rg[@]}")"
printf '%-40s %8s s  %10s lines  %8s KiB peak\n' "grep -ci $text" "$t_grep" "$("${grep[@]}")" \
  "$(spitze "${grep[@]}")"
echo "dorvaklin / rg: $(echo "scale=2; $t_dorvak / $t_rg" | bc) (target: at most 2)"
echo "(rg and grep count lines holding the text in any letter case; dorvaklin also folds accents, ß and umlauts)"
