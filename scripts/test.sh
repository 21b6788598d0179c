#!/usr/bin/env bash
# Installs what is missing, builds Dorvak with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake --preset ci
cmake --build --preset ci -j2
ctest --preset ci
