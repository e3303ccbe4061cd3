#!/usr/bin/env bash
# One recording, every build: the seven golden games (their headers are
# recordings) and a set of fuzzed missions recorded by the Linux build
# (missionfuzz --record), each replayed with --replay-check by the Linux
# program and, given its exe, by the Windows program under Wine: every
# picture must match the one recorded; the Windows program also reads one
# with a Japanese name and one as Notepad saves it. The recordings stay in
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

    # A recording as a Windows player keeps it: named in another script than
    # the system's code page, and saved again by Notepad (a byte-order mark,
    # CR LF line ends, spaces left after the keys, no line break after the
    # last line). Each is read and replayed as recorded, and named as given.
    # (Wine hands the program its command line from UTF-8.)
    game=$out/golden-defaultsettings.qvx
    keys=$(grep -c '^key ' "$game")
    cp "$game" "$work/記録.qvx"
    printf '\xef\xbb\xbf%s' "$(sed -e 's/^key .*/&  /' -e '$!s/$/\r/' "$game")" >"$work/notepad.qvx"
    for recording in "$work/記録.qvx" "$work/notepad.qvx"; do
        LC_ALL=C.UTF-8 wine "$exe" --replay "$recording" --replay-check >"$work/check.log" 2>&1 ||
            fail "the Windows program under Wine: $(cat "$work/check.log")"
        [ "$(tr -d '\r' <"$work/check.log")" = "$recording: $keys keys replayed, every picture as recorded" ] ||
            fail "the Windows program under Wine says of $recording: $(cat "$work/check.log")"
    done
    check "the Windows program under Wine: a recording named 記録.qvx, and one saved as Notepad saves it, replay picture for picture"
fi
