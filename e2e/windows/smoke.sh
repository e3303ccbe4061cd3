#!/usr/bin/env bash
# The Windows program under Wine in a private X server: the settings window
# 557 x 478 centred on the screen, a stage message beside the view, and
# Ctrl+Q ending the program with status 0 from the settings screen and from
# an open stage message. Wine sets no X keyboard focus: each window is given
# it before a key is pressed.
#   smoke.sh QUORVEX_EXE
# shellcheck source=SCRIPTDIR/../xsession.sh
source "$(dirname "$0")/../xsession.sh" "$1" none

wrapper=(wine)
slowness=3
# shellcheck source=SCRIPTDIR/winesession.sh
source "$(dirname "$0")/winesession.sh"
startwine

# Presses Ctrl+Q in window $1 and waits for the program to end with status 0.
quitfrom() {
    xdo windowfocus --sync "$1" 2>/dev/null || xdo windowfocus "$1"
    presskey ctrl+q
    endsclean "on Ctrl+Q ($2)"
    check "Ctrl+Q ends the program with status 0: $2"
}

startprogram
read -r left top width height <<<"$(geometry "$mainwindow")"
[ "${width}x$height" = 557x478 ] || fail "the settings window is ${width}x$height, not 557x478"
[ "$left $top" = "$(((1280 - 557) / 2)) $(((1024 - 478) / 2))" ] ||
    fail "the settings window at $left, $top is not centred"
check "settings window 557 x 478, centred at $left, $top"
settledshot settings
quitfrom "$mainwindow" "settings screen"

startprogram
xdo windowfocus "$mainwindow"
clickat 52 52
waitdialog none || fail "no stage message appeared"
read -r left top width height <<<"$(geometry "$dialog")"
# The mission window stands at 50, 50; its view is 671 pixels square at 51, 51.
[ "$left" -ge $((51 + 671)) ] || fail "the stage message at $left, $top covers the view"
[ $((left + width)) -le 1280 ] || fail "the stage message leaves the screen on the right"
check "stage message at $left, $top, $width x $height, beside the view"
settledshot stagemessage
quitfrom "$dialog" "stage message open"
