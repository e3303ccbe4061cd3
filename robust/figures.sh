#!/usr/bin/env bash
# Prints the robustness figures of the last ctest run in each build: the
# fuzzed missions (each part, then their sum: boxes seen during play, the
# fewest steps against the step floor, the largest view played), the
# hostile settings, the seeded levels; the Windows build's fuzzed missions,
# played under Wine.
#   robust/figures.sh [BUILD_DIR ...]     (default build/ci build/sanitize build/windows-ci)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- build/ci build/sanitize build/windows-ci
for dir in "$@"; do
    log=$dir/Testing/Temporary/LastTest.log
    [ -f "$log" ] || continue
    name=$(basename "$dir")
    # A log without figures (a run of other tests) prints none and goes on.
    { grep -h '^robustness: \|^extra mission from the clock' "$log" || true; } | sed "s|^|$name: |"
    { grep -h '^robustness: missionfuzz' "$log" || true; } | awk -v name="$name" '
        function after(words,   i) { i = index($0, words); return i ? substr($0, i + length(words)) : "" }
        { gsub(",", ""); missions += $4; keys += $6; violations += $8
          boxes += after(" boxes during play ")
          f = after(" fewest steps ")
          if (f ~ /^[0-9]/ && (fewest == "" || f + 0 < fewest)) fewest = f + 0
          floor = after(" (floor ") + 0
          v = after(" views up to ") + 0; if (v > views) views = v }
        END { if (NR > 1) printf "%s: robustness: missionfuzz in all %d missions, %d keystrokes, %d violations, %d boxes during play, fewest steps %s (floor %d), views up to %d\n", name, missions, keys, violations, boxes, fewest == "" ? "none" : fewest, floor, views }'
done
