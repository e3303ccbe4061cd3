#!/usr/bin/env bash
# One recording, every build: the seven golden games (their headers are
# recordings) and a set of fuzzed missions recorded by the Linux build
# (missionfuzz --record), each replayed with --replay-check by the Linux
# program and, given its exe, by the Windows program under Wine: every
# picture must match the one recorded. The recordings stay in
# BUILD/recordings for the browser's check (e2e/web/).
#   tools/recordingchecks.sh LINUXBUILD [WINDOWSEXE]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
exe=${2:+$(realpath "$2")}
# shellcheck source=SCRIPTDIR/../e2e/xsession.sh
source e2e/xsession.sh none none

out=$build/recordings
rm -rf "$out"
mkdir -p "$out"
for golden in tests/golden/*.txt; do
    sed '/^---/,$d' "$golden" >"$out/golden-$(basename "$golden" .txt).qvx"
done
QT_QPA_PLATFORM=offscreen "$build/robust/missionfuzz" --missions 8 --keys 300 --view 40 \
    --first 1 --clock no --record "$out" >"$work/fuzz.log" 2>&1 ||
    fail "the fuzzed missions could not be recorded: $(tail -5 "$work/fuzz.log")"
count=$(find "$out" -name '*.qvx' | wc -l)

# Replays every recording with the program and its arguments, named $1.
replaychecks() {
    local name=$1 recording
    shift
    for recording in "$out"/*.qvx; do
        "$@" --replay "$recording" --replay-check >"$work/check.log" 2>&1 ||
            fail "$name: $(grep -v XDG_RUNTIME "$work/check.log")"
    done
    check "$name: $count recordings made on Linux replay picture for picture"
}

replaychecks "the Linux program" env QT_QPA_PLATFORM=offscreen "$build/quorvex"
if [ -n "$exe" ]; then
    startwinesession
    replaychecks "the Windows program under Wine" wine "$exe"
fi
