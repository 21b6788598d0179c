#!/usr/bin/env bash
# Builds the fuzz target of the file layer (preset "fuzz": clang, libFuzzer, ASan, UBSan)
# and runs it for the given seconds (60 when none are given) on build/fuzz/korpus, a copy
# of the seeds in fuzz/korpus that grows from run to run; the seeds themselves stay as
# they are. Ends non-zero when the fuzzer finds a crash, a leak, undefined behaviour, a
# hang or a broken round trip; the input that shows it is kept in build/fuzz/funde/.
# DORVAK_JOBS sets the parallel jobs of the build (2).
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"${DORVAK_JOBS:-2}"

bau=build/fuzz
korpus="$bau/korpus"
funde="$bau/funde"
protokoll="$bau/fuzz.log"
mkdir -p "$korpus" "$funde"
cp fuzz/korpus/* "$korpus/"

# Every input is saved once in a while, and a save syncs the disk: on a tmpfs that costs
# nothing. The folder goes when the run ends, whatever the fuzzer left in it.
basis=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  basis=/dev/shm
fi
tmp="$(mktemp -d "$basis/dorvak-fuzz.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

echo "Fuzzing the file layer for $sekunden s (log: $protokoll, findings: $funde/)"
status=0
TMPDIR="$tmp" UBSAN_OPTIONS=print_stacktrace=1 \
  "$bau/fuzz/dorvak_dateifuzzer" -dict=fuzz/lexikon.dict -max_len=4096 -rss_limit_mb=2048 -timeout=25 \
  -max_total_time="$sekunden" -print_final_stats=1 -artifact_prefix="$funde/" "$korpus" >"$protokoll" 2>&1 || status=$?

grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::' "$protokoll" || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$protokoll"
  echo "The fuzzer found a fault (exit $status). Reproduce it with:"
  for f in $(grep -oE "Test unit written to [^ ]+" "$protokoll" | sed 's/Test unit written to //'); do
    echo "  $bau/fuzz/dorvak_dateifuzzer $f"
  done
  exit "$status"
fi
