#!/usr/bin/env bash
# Ctrl+Q ends the real program with status 0 from every screen a player
# reaches without a window manager: the settings screen, a stage message
# open, the mission after the stage messages, and after a bad setting's
# error box. The stage message stands beside the view, not over it.
#   quitkey.sh PROGRAM CLOSEWINDOW
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"

startxserver

# Presses Ctrl+Q in the window that holds the keyboard and waits for the
# program to end with status 0.
quitandwait() {
    presskey ctrl+q
    endsclean "on Ctrl+Q ($1)"
    check "Ctrl+Q ends the program with status 0: $1"
}

startprogram
settledshot settings
clickat 84 18
quitandwait "settings screen"

startprogram
clickat 52 52
waitdialog none || fail "no stage message appeared"
within 10 dialogfocused || xdo windowfocus --sync "$dialog" 2>/dev/null || true
settledshot stagemessage
# The view is 671 pixels square at 51, 51; the box stands right of it.
read -r left top width height <<<"$(geometry "$dialog")"
[ "$left" -ge $((51 + 671)) ] || fail "the stage message at $left, $top covers the view"
[ $((left + width)) -le 1280 ] || fail "the stage message leaves the screen on the right"
[ $((top + height)) -le 1024 ] ||
    fail "the stage message at $left, $top, $width x $height leaves the screen"
check "stage message at $left, $top, $width x $height, beside the view"
quitandwait "stage message open"

startprogram
beginmissiondismissed
settledshot mission
quitandwait "mission"

startprogram
clickat 84 18
presskey ctrl+a
typetext abc
clickat 52 52
waitdialog none || fail "no error box appeared"
dismissdialog
quitandwait "after the error box"
