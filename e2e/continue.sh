#!/usr/bin/env bash
# No game is lost: each mission played is kept in the player's folder as it
# goes, with real keys. Left with Ctrl+Q, or killed between two keys, it is
# continued with --continue: the same screen, the keyboard back in the
# player's hands, the keys played on kept in the same mission. With nothing
# to continue, or a recording the game no longer plays the same, a box says
# so. A kept mission given as the only argument is watched. A player who keeps nothing
# leaves nothing; a folder that cannot be written is said once, and the game
# plays on.
# The Windows program (a PROGRAM ending in .exe) plays the same under Wine,
# its missions kept in the Wine prefix's %LOCALAPPDATA%\Quorvex.
#   continue.sh PROGRAM CLOSEWINDOW
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"

unset QUORVEX_SEED QUORVEX_NO_HISTORY
case "$program" in
*.exe)
    startwinesession
    wrapper=(wine) slowness=3 handfocus=1
    missions=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")/Quorvex
    ;;
*)
    startxserver
    missions="$work/state/quorvex"
    ;;
esac

# The missions kept, the one written last first.
kept() { ls -t "$missions"/*.qvx 2>/dev/null || true; }
keptcount() { kept | wc -l; }

# Continues the last mission and checks that it shows screenshot $1.
continuesat() {
    programargs=(--continue)
    startprogram
    settledshot "$1.continued"
    same "$1" "$1.continued" || fail "the continued mission shows another screen than $1"
}

# Nothing kept yet: "Continue the last game" says so in a box, and a new
# game begins.
programargs=(--continue)
startprogram
waitdialog none || fail "no box says there is nothing to continue"
dismissdialog
grep -q "no unfinished mission is kept in .*; a new game begins" "$work/program.log" ||
    fail "nothing to continue was said as: $(cat "$work/program.log")"
read -r _ _ width height <<<"$(geometry "$mainwindow")"
[ "$width x $height" = "557 x 478" ] || fail "after the box, the window is $width x $height, not the settings"
quitandwait "nothing to continue"
check "with nothing to continue, a box says so and the settings screen opens"

programargs=()
startprogram
beginmissiondismissed
typetext wwd
settledshot left
quitandwait "a mission kept"
[ "$(keptcount)" = 1 ] || fail "$(keptcount) missions kept, not 1: $(kept)"
mission=$(kept)
case "$(basename "$mission")" in
[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9][0-9][0-9]-seed-[0-9]*.qvx) ;;
*) fail "the mission is kept as $(basename "$mission")" ;;
esac
[ "$(keysof "$mission")" = "w w d " ] || fail "the kept mission holds the keys $(keysof "$mission")"
check "a mission left with Ctrl+Q is kept key for key: $(basename "$mission")"

continuesat left
typetext ds
changedfrom left || fail "the keys typed into the continued mission changed nothing"
settledshot playedon
quitandwait "a continued mission"
[ "$(keptcount)" = 1 ] || fail "continuing made a new mission: $(kept)"
[ "$(keysof "$mission")" = "w w d d s " ] || fail "the continued mission holds $(keysof "$mission")"
replaychecked "$mission" "the continued mission"
check "--continue shows the mission as left, and the keys played on are kept in it"

# A recording the game no longer plays the same is not continued: the key
# where the pictures part is said, and the file is left as it was.
sed 's/^\(key [^ ]*\) 0/\1 1/; t; s/^\(key [^ ]*\) [1-9a-f]/\1 0/' "$mission" >"$work/changed.qvx"
cp "$work/changed.qvx" "$work/changed.before"
programargs=(--continue "$work/changed.qvx")
startprogram
waitdialog none || fail "no box says the recording cannot be continued"
dismissdialog
within 10 programended || fail "the program went on after a recording it does not play the same"
status=0
wait "$programpid" || status=$?
[ "$status" = 2 ] || fail "a recording that parts ended the program with status $status"
grep -q "changed.qvx: key 1 of 5 (w) shows another picture" "$work/program.log" ||
    fail "the parting was said as: $(cat "$work/program.log")"
cmp -s "$work/changed.qvx" "$work/changed.before" || fail "the recording that parts was changed"
check "a recording the game no longer plays the same is not continued: $(grep -o 'key 1 of 5.*' "$work/program.log" | head -n 1)"

# Watched: the kept mission as the only argument, as a file manager opens
# it, ends on the screen the player left.
showsplayedon() {
    shot watched
    same playedon watched
}
programargs=("$mission")
startprogram
boxesclosebythemselves
within 20 showsplayedon || fail "the mission watched ends on another screen than it was left on"
quitandwait "a mission watched"
check "a kept mission given alone is watched to its end"

# Killed between two keys: nothing the screen showed is lost.
programargs=()
startprogram
beginmissiondismissed
typetext sa
settledshot killed
kill -KILL "$programpid"
wait "$programpid" 2>/dev/null || true
[ "$(keptcount)" = 2 ] || fail "$(keptcount) missions kept after the killed one, not 2"
killed=$(kept | head -n 1)
[ "$(keysof "$killed")" = "s a " ] || fail "the killed mission holds $(keysof "$killed")"
continuesat killed
typetext q
settledshot killedon
quitandwait "a killed mission continued"
[ "$(keysof "$killed")" = "s a q " ] || fail "the killed mission continued holds $(keysof "$killed")"
replaychecked "$killed" "the killed mission continued"
check "a mission killed between two keys is continued on the screen it showed"

# Keeping nothing: the option, and the variable.
programargs=(--no-history)
startprogram
beginmissiondismissed
typetext w
quitandwait "a mission not kept"
programargs=()
export QUORVEX_NO_HISTORY=1
startprogram
beginmissiondismissed
typetext w
quitandwait "a mission not kept"
unset QUORVEX_NO_HISTORY
[ "$(keptcount)" = 2 ] || fail "a mission was kept though the player keeps none: $(kept)"
check "--no-history and QUORVEX_NO_HISTORY=1 keep nothing"

# A folder that cannot be written: said once, and the game plays on. (Wine
# keeps %LOCALAPPDATA% its own.)
[ -z "$handfocus" ] || exit 0
touch "$work/notafolder"
statehome="$work/notafolder"
startprogram
beginmissiondismissed
settledshot unkept
typetext dd
changedfrom unkept || fail "the game did not play on with no folder to keep it in"
quitandwait "a mission that cannot be kept"
said=$(grep -c "not being kept" "$work/program.log" || true)
[ "$said" = 1 ] || fail "a folder that cannot be written was said $said times: $(cat "$work/program.log")"
check "a folder that cannot be written is said once, and the game plays on: $(grep "not being kept" "$work/program.log")"
