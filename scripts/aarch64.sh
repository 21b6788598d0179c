#!/usr/bin/env bash
# Compiles the libraries without Qt Gui or widgets (lexicon, history, search, calendar) for
# 64-bit ARM with clang, only up to the syntax check: code that builds on x86-64 alone, such
# as a vector path without its ARM or scalar twin, fails here. The flags, include paths and
# defines are those of the real build, read from its compile_commands.json (build/ci unless
# given). The Debian packages libc6-dev-arm64-cross and libstdc++-12-dev-arm64-cross give the
# C and C++ headers of that target.
#
#   scripts/aarch64.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
bau="${1:-build/ci}"
befehle="$bau/compile_commands.json"
if [ ! -f "$befehle" ]; then
  echo "aarch64.sh: $befehle is missing (cmake --preset ci)" >&2
  exit 2
fi

python3 - "$befehle" "$(nproc)" <<'PY'
import concurrent.futures, json, re, shlex, subprocess, sys

befehle, jobs = sys.argv[1], int(sys.argv[2])
# The sources of the four libraries; the calendar strip and the calculator are widgets.
rein = re.compile(r'/(lexicon|history|search|calendar)/(?!Kalender\.cpp$|Kalenderrechner\.cpp$)[^/]+\.cpp$')
auftraege = []
for eintrag in json.load(open(befehle)):
    if not rein.search(eintrag['file']):
        continue
    alt = shlex.split(eintrag['command'])
    # The compiler (and ccache before it) goes; the output and the x86 machine flags too.
    while alt and not alt[0].startswith('-'):
        alt.pop(0)
    neu, i = [], 0
    while i < len(alt):
        a = alt[i]
        if a in ('-o', '-c', '-MF', '-MT', '-MQ'):
            i += 2
            continue
        # The vector paths are checked as a build for ARM with them switched on would see
        # them, also when the build read from has them off.
        if a in ('-MD', '-MMD', '-DDORVAK_OHNE_SIMD') or a.startswith(('-march', '-mtune', '-m64', '-msse', '-mavx')):
            i += 1
            continue
        neu.append(a)
        i += 1
    # Warnings are the real build's business; gcc takes a table longer than clang's
    # default bracket depth.
    befehl = ['clang++', '--target=aarch64-linux-gnu', '-fsyntax-only', *neu, '-w', '-fbracket-depth=1024',
              eintrag['file']]
    auftraege.append((eintrag['directory'], eintrag['file'], befehl))

def pruefe(auftrag):
    ordner, datei, befehl = auftrag
    r = subprocess.run(befehl, cwd=ordner, capture_output=True, text=True)
    return datei, r.returncode, r.stdout + r.stderr

fehler = 0
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for datei, rc, text in pool.map(pruefe, auftraege):
        if rc != 0:
            fehler += 1
            print(f'aarch64: {datei}\n{text}', flush=True)
print(f'aarch64: {len(auftraege)} files checked, {fehler} failed')
sys.exit(1 if fehler or not auftraege else 0)
PY
