#!/usr/bin/env bash
# Prints the figures of the golden replays and of the memcheck run of a
# build whose tests have just run:  tools/goldenfigures.sh build/ci
set -euo pipefail
build=${1:-build/ci}
passed=$(QT_QPA_PLATFORM=offscreen "$build/tests/quorvex_tests" --gtest_filter='Games/GoldenReplay.*' 2>/dev/null |
    sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p')
echo "golden replays: ${passed:-0} of $(find tests/golden -name "*.txt" | wc -l) games replayed line for line"
if [ -s "$build/e2e/memcheck.txt" ]; then
    cat "$build/e2e/memcheck.txt"
else
    echo "valgrind memcheck: not run (valgrind is not installed)"
fi
