#!/usr/bin/env bash
# A view size that is no number: the player types "abc" into Screensize and
# clicks Begin Mission; an error box appears, and once it is dismissed the
# program stays as it was left until its window is closed.
#   badsetting.sh PROGRAM CLOSEWINDOW
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
# shellcheck source=SCRIPTDIR/badsettingsteps.sh
source "$here/badsettingsteps.sh"

startxserver
startprogram
showerrorbox
dismisserrorbox

closeandwait
check "closing the window ends the program"
