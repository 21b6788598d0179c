#!/usr/bin/env bash
# Installs what is missing, builds Dorvak and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake --preset default
cmake --build --preset default --target dorvaklin
exec ./build/default/dorvaklin
