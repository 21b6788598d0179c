#!/usr/bin/env bash
# Everything CI checks, in one command (.ci/run calls it). Installs what is missing, checks
# the format, builds Dorvak with warnings as errors and the scalar twins of the vector paths
# and runs every test, builds and tests again with the sanitizers and the vector paths (so
# each path runs the whole suite once), fuzzes the file layer for a minute, and compiles the
# libraries without widgets for 64-bit ARM. Stops at
# the first failure. CONTRIBUTING.md tells each step by hand, and clang-tidy
# (scripts/tidy.sh), which takes too long for CI.
set -euo pipefail
cd "$(dirname "$0")/.."

schritt() {
  echo "== $1"
  SECONDS=0
}
fertig() {
  echo "== done in ${SECONDS} s"
}

bash scripts/abhaengigkeiten.sh

schritt "format"
bash scripts/formatpruefung.sh
fertig

schritt "test build (scalar paths) and tests"
cmake --preset ci
cmake --build --preset ci -j2
ctest --preset ci
fertig

schritt "sanitizers (vector paths): build and tests"
cmake --preset sanitize
cmake --build --preset sanitize -j2
ctest --preset sanitize
fertig

schritt "fuzzing"
bash scripts/fuzz.sh 60
fertig

schritt "64-bit ARM: syntax of the libraries without widgets"
bash scripts/aarch64.sh build/ci
fertig
