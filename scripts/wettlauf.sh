#!/bin/sh
# Two program instances load one lexicon, each adds its own row, and both save with Ctrl+S
# at nearly the same moment (0 to 60 ms apart, either one first), many times over. A run
# fails when a row an instance reported saved is not in the file, or when the file is not
# the whole lexicon. Prints the runs, the saves the last look before the replace refused,
# and every fault.
#
#   scripts/wettlauf.sh [runs] [build folder]      # 300 runs in build/ci by default
#
# DORVAK_WETTLAUF_SAAT=<n> repeats the gaps of an earlier run.
set -eu
cd "$(dirname "$0")/.."
laeufe=${1:-300}
bau=${2:-build/ci}
cmake --build "$bau" --target fenster_sperre_test sperre_kind -j2 >/dev/null
DORVAK_WETTLAEUFE=$laeufe QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    "$bau/mainwindow/tests/fenster_sperre_test" zweiProgramme_sichernZugleich_verlierenKeineZeile
