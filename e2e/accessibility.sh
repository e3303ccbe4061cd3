#!/usr/bin/env bash
# The game as a screen reader reads it: a session bus and the desktop's
# accessibility bus beside a private X server, the program on them, its
# controls read and Begin Mission pressed over AT-SPI (accessibility.py,
# with the system's python3 and its pyatspi), and the mission's first stage
# message seen on the screen; then the seeded mission's fight typed while
# the reader listens (accessibility.py mission).
#   accessibility.sh PROGRAM CLOSEWINDOW
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh" "$1" "$2"

startxserver
# A session bus of our own, and on it the accessibility bus, which must
# answer before the program starts or the program never joins it.
eval "$(dbus-launch --sh-syntax)"
started=("$DBUS_SESSION_BUS_PID" "${started[@]}")
/usr/libexec/at-spi-bus-launcher >"$work/atspi.log" 2>&1 &
started=("$!" "${started[@]}")
a11ybusup() {
    timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
within 20 a11ybusup || fail "the accessibility bus did not answer: $(cat "$work/atspi.log")"
check "a session bus and the accessibility bus are up"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The mission of tests/golden/playerstrikes.txt: its player fells actor 6.
export QUORVEX_SEED=861
startprogram
/usr/bin/python3 "$here/accessibility.py" || fail "the tree over AT-SPI is not as a screen reader needs it"
waitdialog "" || fail "no stage message appeared after Begin Mission was pressed over AT-SPI"
check "pressing Begin Mission over AT-SPI starts the mission: its first stage message shows"
last=none
for n in 1 2 3 4 5 6; do
    [ "$n" -eq 1 ] || waitdialog "$last" || fail "stage message $n did not appear"
    last=$dialog
    dismissdialog
done
/usr/bin/python3 "$here/accessibility.py" mission || fail "a screen reader does not follow the mission"
presskey ctrl+q
endsclean "on Ctrl+Q"
