#!/usr/bin/env bash
# Prints the robustness figures of the last ctest run in each build: the
# fuzzed missions, the hostile settings, the seeded levels.
#   robust/figures.sh [BUILD_DIR ...]     (default build/release build/sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- build/release build/sanitize
for dir in "$@"; do
    log=$dir/Testing/Temporary/LastTest.log
    [ -f "$log" ] || continue
    grep -h '^robustness: \|^extra mission from the clock' "$log" | sed "s|^|$(basename "$dir"): |"
done
