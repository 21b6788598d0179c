#!/usr/bin/env bash
# Builds the Debian package in the build folder BAU (a Release build of the program alone,
# hardened, DORVAK_PAKET) and leaves dorvak_<version>_<arch>.deb in ZIEL (default: BAU).
#
#   scripts/paket.sh BAU [ZIEL]                build and package
#   scripts/paket.sh --nur-packen BAU ZIEL     package BAU's build again, from a clean staging
#                                              folder (the reproducibility test packs twice)
#
# Every time in the package is SOURCE_DATE_EPOCH, the time of the last commit unless set, so
# that two builds of one commit give the same bytes.
set -euo pipefail

nur_packen=0
if [ "${1:-}" = "--nur-packen" ]; then
  nur_packen=1
  shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "Aufruf: scripts/paket.sh [--nur-packen] BAUORDNER [ZIELORDNER]" >&2
  exit 2
fi
quelle=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
bau=$(cd "$1" && pwd)
ziel=${2:-$bau}
mkdir -p "$ziel"
ziel=$(cd "$ziel" && pwd)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  # Outside a git clone: the time of the newest file of the sources.
  SOURCE_DATE_EPOCH=$(git -C "$quelle" log -1 --format=%ct 2>/dev/null ||
    find "$quelle" -path "$quelle/build" -prune -o -type f -printf '%T@\n' | sort -n | tail -1 | cut -d. -f1)
fi
export SOURCE_DATE_EPOCH
# The same names and order whatever the machine's language.
export LC_ALL=C.UTF-8
umask 022

if [ "$nur_packen" -eq 0 ]; then
  cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORVAK_PAKET=ON -DDORVAK_WERROR=ON \
    -DDORVAK_BUILD_TESTS=OFF -DDORVAK_BUILD_BENCH=OFF >/dev/null
  cmake --build "$bau" --target dorvaklin -j"${DORVAK_JOBS:-2}"
fi

# A staging folder of its own each time, so that nothing of an earlier run is packed.
staging=$(mktemp -d "$ziel/.paket.XXXXXX")
trap 'rm -rf "$staging"' EXIT
(cd "$bau" && cpack -G DEB -B "$staging" >/dev/null)
mv "$staging"/*.deb "$ziel"/
ls "$ziel"/*.deb
