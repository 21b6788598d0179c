#!/usr/bin/env bash
# Installs what is missing, builds Dorvak with warnings as errors and runs every test,
# then fuzzes the file layer for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake --preset ci
cmake --build --preset ci -j2
ctest --preset ci
bash scripts/fuzz.sh 60
