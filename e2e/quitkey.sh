#!/usr/bin/env bash
# Ctrl+Q ends the real program with status 0 from every screen a player
# reaches without a window manager: the settings screen, a stage message
# open, the mission after the stage messages, and after a bad setting's
# error box. The stage message stands beside the view, not over it.
#   quitkey.sh PROGRAM CLOSEWINDOW
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
# shellcheck source=SCRIPTDIR/badsettingsteps.sh
source "$here/badsettingsteps.sh"

startxserver

startprogram
settledshot settings
clickat 84 18
quitandwait "settings screen"

startprogram
stagemessagebesideview
quitandwait "stage message open"

startprogram
beginmissiondismissed
settledshot mission
quitandwait "mission"

startprogram
typebadsetting
clickat 52 52
waitdialog none || fail "no error box appeared"
dismissdialog
quitandwait "after the error box"
