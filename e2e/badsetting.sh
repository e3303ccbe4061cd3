#!/usr/bin/env bash
# A view size that is no number: the player types "abc" into Screensize and
# clicks Begin Mission; an error box appears, and once it is dismissed the
# program stays as it was left until its window is closed.
#   badsetting.sh PROGRAM CLOSEWINDOW
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"

startxserver
startprogram

# Select the Screensize field (at 72, 8, 25 x 21), replace its text.
settledshot settings
clickat 84 18
presskey ctrl+a
typetext abc
settledshot typed
field=25x21+$((361 + 72))+$((273 + 8))
convert "$work/settings.png" -crop "$field" +repage "$work/field.png"
convert "$work/typed.png" -crop "$field" +repage "$work/typedfield.png"
! same field typedfield || fail "typing did not change the Screensize field"
clickat 52 52

# The error box: a new window titled "Quorvex".
waitdialog none || fail "no error box appeared"
settledshot errorbox
read -r left top width height <<<"$(geometry "$mainwindow")"
[ "$left $top $width $height" = "50 50 557 478" ] ||
    fail "window at $left, $top, $width x $height; expected moved, not resized"
check "error box shown; the window moved to 50, 50 and kept its size"

# Behind it, the settings are gone and the mission panel (silver) and the
# log (black) stand at their places on the settings screen.
[ "$(pixel errorbox $((50 + 8 + 4)) $((50 + 104 + 4)))" = C0C0C0 ] ||
    fail "the mission panel is not shown at 8, 104"
[ "$(pixel errorbox $((50 + 136 + 4)) $((50 + 104 + 4)))" = 000000 ] ||
    fail "the log is not shown at 136, 104"
# Begin Mission and the Screensize field are hidden: their places show
# nothing but the window's colour.
for area in 89x25+$((50 + 8))+$((50 + 40)) 25x21+$((50 + 72))+$((50 + 8)); do
    colours=$(convert "$work/errorbox.png" -crop "$area" +repage -unique-colors -format '%w' info:)
    [ "$colours" -eq 1 ] || fail "something is still shown at $area"
done
check "settings hidden; mission panel and log shown at their design places"

dismissdialog
check "the error box closes on Return"

# Nothing leads on: no further box, and the program keeps running.
! within 2 finddialog "$dialog" || fail "another box appeared"
kill -0 "$programpid" 2>/dev/null || fail "the program ended after the error box"
quorvexwindows | grep -qx "$mainwindow" || fail "the window is gone"
check "the program keeps running"

closeandwait
check "closing the window ends the program"
