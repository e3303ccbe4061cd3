#!/usr/bin/env bash
# A game recorded as a player plays it (--record), with real keys: a blocking
# letter and Backspace among them. Left with Ctrl+Q, or killed by the system
# halfway, the recording holds every key typed, and --replay-check replays it
# picture for picture. A file that is no recording is refused with one line
# on stderr and status 2, before any window opens.
#   recording.sh PROGRAM CLOSEWINDOW
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"

startxserver
unset QUORVEX_SEED # the clock seeds the game: the recording keeps that seed

programargs=(--record "$work/quit.qvx")
startprogram
beginmissiondismissed
typetext wxd
presskey BackSpace
typetext dSSaq
settledshot played
quitandwait "recording"
[ "$(keysof "$work/quit.qvx")" = "w x d backspace d S S a q " ] ||
    fail "the recording holds the keys $(keysof "$work/quit.qvx")"
grep -qE '^seed [0-9]+$' "$work/quit.qvx" || fail "the recording has no seed"
check "a game left with Ctrl+Q is recorded key for key"
replaychecked "$work/quit.qvx" "the game left with Ctrl+Q"

# Watched: the six stage boxes close by themselves, then the keys play, and
# the screen ends as the player left it.
programargs=(--replay "$work/quit.qvx" --replay-speed 10)
startprogram
boxesclosebythemselves
sleep 2
settledshot replayed
same played replayed || fail "the replay ends on another screen than the game it recorded"
check "a replay watched shows its boxes, closing by themselves, and ends as the game did"
quitandwait "after a replay"

# Ctrl+Q leaves a replay at any time: in a stage box, and among the keys
# (a click first gives the window the keyboard, as no window manager does).
programargs=(--replay "$work/quit.qvx" --replay-speed 0.2)
startprogram
waitdialog none || fail "no stage box in the replay"
quitandwait "a stage box of a replay"
startprogram
boxesclosebythemselves
sleep 1
clickat 300 300
quitandwait "among the keys of a replay"

programargs=(--record "$work/killed.qvx")
startprogram
beginmissiondismissed
typetext wwdd
settledshot played
kill -KILL "$programpid"
[ "$(keysof "$work/killed.qvx")" = "w w d d " ] ||
    fail "the killed game's recording holds $(keysof "$work/killed.qvx")"
check "a game killed halfway leaves its recording whole"
replaychecked "$work/killed.qvx" "the killed game"

# A rule changed: the recorded pictures no longer hold from the first key.
# Each hash's first digit changes: 0 becomes 1, any other digit 0 (a 0
# made 1 must not be made 0 again, or one key in sixteen keeps its hash).
sed 's/^\(key [^ ]*\) 0/\1 1/; t; s/^\(key [^ ]*\) [1-9a-f]/\1 0/' "$work/killed.qvx" >"$work/changed.qvx"
status=0
"$program" --replay "$work/changed.qvx" --replay-check 2>"$work/check.log" || status=$?
if [ "$status" != 1 ] || ! grep -q "changed.qvx: key 1 of 4 (w) shows another picture: recorded" "$work/check.log"; then
    fail "a recording unlike the game: status $status, $(cat "$work/check.log")"
fi
check "a picture unlike the recording fails the check at its key"

printf 'quorvex recording 1\nseed 5\n' >"$work/short.qvx"
status=0
"$program" --replay "$work/short.qvx" >"$work/refused.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "a cut-short recording ended with status $status"
[ "$(grep -cv XDG_RUNTIME "$work/refused.log")" = 1 ] || fail "refused with: $(cat "$work/refused.log")"
quorvexwindows | grep -q . && fail "a window opened for a recording that was refused"
check "a cut-short recording is refused with one line and status 2: $(cat "$work/refused.log")"
