#!/usr/bin/env bash
# Runs one libFuzzer target of robust/ for a bounded time from its corpus of
# hostile inputs. Builds the targets with the clang preset `fuzz`
# (build/fuzz); without clang, says so and passes.
#   robust/libfuzz.sh TARGET CORPUS SECONDS MAXLEN
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1 corpus=$2 seconds=$3 maxlen=$4
if ! command -v clang++ >/dev/null; then
    echo "robustness: $target skipped, no clang++"
    exit 0
fi
# Built here, unless the caller has built it (test.sh, which runs the
# targets side by side in the one build folder).
if [ -z "${QUORVEX_FUZZ_BUILT:-}" ]; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz >/dev/null
fi
out=build/fuzz/robust
mkdir -p "$out/$target-corpus"
# New inputs go to the build's corpus; the seeds in the tree stay as they are.
"$out/$target" -max_total_time="$seconds" -max_len="$maxlen" -print_final_stats=1 \
    -artifact_prefix="$out/$target-" \
    "$out/$target-corpus" "$corpus" >"$out/$target.log" 2>&1 || {
    tail -40 "$out/$target.log"
    echo "robustness: $target FAILED; the input is in $out"
    exit 1
}
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
echo "robustness: $target ${runs:-?} inputs in ${seconds} s, 0 failures"
