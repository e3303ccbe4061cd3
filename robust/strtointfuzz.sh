#!/usr/bin/env bash
# Fuzzes the text-to-whole-number conversion with libFuzzer for a bounded
# time, from the corpus of hostile settings. Builds the target strtointfuzz
# with the clang preset `fuzz` (build/fuzz); without clang, says so and
# passes.
#   robust/strtointfuzz.sh [SECONDS]      (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
if ! command -v clang++ >/dev/null; then
    echo "robustness: strtoint fuzzing skipped, no clang++"
    exit 0
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
out=build/fuzz/robust
mkdir -p "$out/corpus"
# New inputs go to the build's corpus; the seeds in the tree stay as they are.
"$out/strtointfuzz" -max_total_time="$seconds" -max_len=12000 -print_final_stats=1 \
    -artifact_prefix="$out/" \
    "$out/corpus" robust/strtointcorpus >"$out/log" 2>&1 || {
    tail -40 "$out/log"
    echo "robustness: strtoint fuzzing FAILED; the input is in $out"
    exit 1
}
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log")
echo "robustness: strtoint fuzzing ${runs:-?} inputs in ${seconds} s, 0 failures"
