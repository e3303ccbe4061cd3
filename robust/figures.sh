#!/usr/bin/env bash
# Prints the robustness figures of the last ctest run in each build: the
# fuzzed missions (each part, then their sum), the hostile settings, the
# seeded levels.
#   robust/figures.sh [BUILD_DIR ...]     (default build/ci build/sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- build/ci build/sanitize
for dir in "$@"; do
    log=$dir/Testing/Temporary/LastTest.log
    [ -f "$log" ] || continue
    name=$(basename "$dir")
    grep -h '^robustness: \|^extra mission from the clock' "$log" | sed "s|^|$name: |"
    grep -h '^robustness: missionfuzz' "$log" | awk -v name="$name" '
        { gsub(",", ""); missions += $4; keys += $6; violations += $8 }
        END { if (NR > 1) printf "%s: robustness: missionfuzz in all %d missions, %d keystrokes, %d violations\n", name, missions, keys, violations }'
done
