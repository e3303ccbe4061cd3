# shellcheck shell=bash
# What the end-to-end tests share; each test sources it:
#   source xsession.sh PROGRAM CLOSEWINDOW
# A private X server (Xvfb, 1280 x 1024, no window manager), the program in
# it, its windows found by their title, clicks and keys as a player makes
# them (xdotool), and screenshots read pixel by pixel (ImageMagick).
# Everything started here is stopped on exit, by pid, and every wait is
# bounded. Set QUORVEX_E2E_SHOTS to a folder to keep the screenshots.
set -euo pipefail

program=$1
closewindow=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-e2e.XXXXXX")
started=()  # pids, the latest first: the program is stopped before its X server
programpid=""
mainwindow=""
dialog=""

stopall() {
    local pid
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    if [ -n "${QUORVEX_E2E_SHOTS:-}" ]; then
        mkdir -p "$QUORVEX_E2E_SHOTS"
        cp "$work"/*.png "$work"/*.grid "$QUORVEX_E2E_SHOTS"/ 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stopall EXIT
# Ended by a signal (a cancelled run, a timeout around it), the script still
# leaves through its exit, which stops what it started: bash runs no exit
# trap for a signal left to its default.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "--- the program's output:" >&2
        cat "$work/program.log" >&2
    fi
    exit 1
}

check() { echo "ok: $*"; }

# Runs a command every 0.1 s until it succeeds, for at most $1 seconds of
# the clock, however long each try takes.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

xdo() { timeout 20 xdotool "$@"; }

# A display number of our own, drawn from 200 … 799, away from the low
# numbers where other servers and their leftover sockets live; a number
# taken, or a server that cannot be reached, means another try, five at most.
startxserver() {
    local attempt pid number
    for attempt in 1 2 3 4 5; do
        number=$((200 + RANDOM % 600))
        if [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; then continue; fi
        # -noreset: a program may start as soon as the one before it has gone.
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
        pid=$!
        started=("$pid" "${started[@]}")
        DISPLAY=":$number"
        export DISPLAY
        if within 20 xserverup && kill -0 "$pid" 2>/dev/null; then return 0; fi
        echo "note: no X server of ours on display $DISPLAY (try $attempt); starting another"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    fail "no X server of ours could start in five tries"
}

xserverup() { timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1; }

# Starts the program as a player would: no arguments, or those a test sets
# in programargs, on the X server; behind the command in wrapper when a
# test sets one (wrapper=(valgrind ...)).
# slowness scales every wait on the program, for a wrapper that slows it.
# Without a session bus of the test's own, the program is given an address
# where none answers: otherwise libdbus launches a bus for the X server
# (dbus-x11), a daemon that outlives the test and that nobody stops.
# The missions the program keeps go to the test's own folder, or to
# statehome when a test sets it.
wrapper=()
programargs=()
slowness=1
startprogram() {
    install -d -m 700 "$work/runtime"
    DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/nobus} \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="${statehome:-$work/state}" \
        "${wrapper[@]}" "$program" "${programargs[@]}" \
        >"$work/program.log" 2>&1 &
    programpid=$!
    started=("$programpid" "${started[@]}")
    within $((20 * slowness)) startedup || fail "no window titled Quorvex appeared"
}

startedup() {
    findmainwindow && return 0
    programended && fail "the program ended before it showed its window"
    return 1
}

# The keys of a recording, by name, on one line.
keysof() { awk '$1 == "key" { printf "%s ", $2 }' "$1"; }

# The six stage boxes of a replay, each closing by itself. Each is gone
# before the next is looked for (a new box may take the window id of the
# last).
boxesclosebythemselves() {
    local n
    for n in 1 2 3 4 5 6; do
        waitdialog none || fail "stage box $n of the replay did not appear"
        within 10 dialogclosed || fail "stage box $n of the replay did not close by itself"
    done
}

# --replay-check of the recording $1 (named $2) finds every picture as
# recorded.
replaychecked() {
    "${wrapper[@]}" "$program" --replay "$1" --replay-check >"$work/check.log" 2>&1 ||
        fail "--replay-check of $2: $(cat "$work/check.log")"
    grep -q "every picture as recorded" "$work/check.log" || fail "--replay-check said $(cat "$work/check.log")"
    check "$2 replays picture for picture"
}

# The shown windows titled "Quorvex": the main window and any message box.
quorvexwindows() { xdo search --onlyvisible --name '^Quorvex$' 2>/dev/null || true; }

findmainwindow() {
    mainwindow=$(quorvexwindows | head -n 1)
    [ -n "$mainwindow" ]
}

# Sets dialog to a shown "Quorvex" window other than the main window and $1.
finddialog() {
    dialog=$(quorvexwindows | grep -vx -e "$mainwindow" -e "${1:-none}" | head -n 1 || true)
    [ -n "$dialog" ]
}

# Waits for a new message box (not the main window, not $1, if given).
waitdialog() { within $((15 * slowness)) finddialog "$1"; }

# Wine gives no window the X keyboard focus, and cannot tell which has it:
# a test of the Windows program sets handfocus=1, and each key then goes to
# the program's top window (the open message box, else the main window),
# given the focus by hand.
handfocus=""
focustop() {
    [ -n "$handfocus" ] || return 0
    local top=$mainwindow
    if finddialog none; then top=$dialog; fi
    xdo windowfocus "$top"
}

# Whether the message box has the keyboard: a modal box takes it when shown,
# or is given it by hand.
dialogfocused() {
    if [ -n "$handfocus" ]; then
        xdo windowfocus "$dialog"
        return
    fi
    [ "$(xdo getwindowfocus 2>/dev/null)" = "$dialog" ]
}
dialogclosed() { ! quorvexwindows | grep -qx "$dialog"; }

# Presses Return on the message box, as a player would, once the box holds
# the keyboard, and waits until it has closed.
dismissdialog() {
    within $((10 * slowness)) dialogfocused || xdo windowfocus --sync "$dialog" 2>/dev/null || true
    xdo key Return
    within $((10 * slowness)) dialogclosed || fail "the message box $dialog did not close on Return"
}

# Presses Begin Mission as the player does: a click on it (at 52, 52 in the
# window, or at $1, $2), or, with keyboardonly set, from the keyboard alone:
# Tab into the settings fields, then Return there, as in a dialog.
keyboardonly=""
pressbegin() {
    if [ -z "$keyboardonly" ]; then
        clickat "${1:-52}" "${2:-52}"
        return
    fi
    presskey Tab
    presskey Return
}

# Presses Begin Mission (pressbegin $2 $3) and dismisses its six stage
# messages one by one, running command $1 with each message's number
# (1 … 6) while it is open.
stagesdismissed() {
    pressbegin "${2:-52}" "${3:-52}"
    local n last=none
    for n in 1 2 3 4 5 6; do
        waitdialog "$last" || fail "stage message $n did not appear"
        last=$dialog
        "$1" "$n"
        dismissdialog
    done
}
beginmissiondismissed() { stagesdismissed :; }

# Left, top, width and height of a window.
geometry() {
    xdo getwindowgeometry --shell "$1" |
        awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}

# Clicks at x, y inside the main window.
clickat() { xdo mousemove --window "$mainwindow" "$1" "$2" click 1; }

# Types text, or presses a named key, into the window that holds the
# keyboard.
typetext() {
    focustop
    xdo type --delay 60 "$1"
}
presskey() {
    focustop
    xdo key "$1"
}

shot() { timeout 20 import -window root "png:$work/$1.png"; }

same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }

# Whether the screen now differs from screenshot $1 (taken as probe).
changedfrom() {
    shot probe
    ! same "$1" probe
}

# A screenshot once the screen has settled: two taken in a row alike.
settledshot() {
    shot "$1"
    for _ in $(seq 25); do
        sleep 0.2
        shot "$1.next"
        if same "$1" "$1.next"; then
            rm "$work/$1.next.png"
            return 0
        fi
        mv "$work/$1.next.png" "$work/$1.png"
    done
    fail "the screen did not settle"
}

# Whether an area (WxH+X+Y) of a screenshot is black: its mean brightness
# below 0.001, which one line of the log's text already exceeds.
black() {
    local mean
    mean=$(convert "$work/$1.png" -crop "$2" +repage -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.001) }'
}

# The colour of a screen pixel in a screenshot, as RRGGBB.
pixel() { convert "$work/$1.png" -format "%[hex:p{$2,$3}]" info:; }

# The view of a screenshot as text (see viewgrid.awk), in $work/NAME.grid:
# the view's left, top, cells and cell size on the screen.
viewgrid() {
    local name=$1 left=$2 top=$3 cells=$4 tile=$5
    local side=$((cells * tile))
    convert "$work/$name.png" -crop "${side}x${side}+${left}+${top}" +repage -depth 8 txt:- |
        awk -v cells="$cells" -v tile="$tile" -f "$here/viewgrid.awk" >"$work/$name.grid"
}

# The character of cell c, r of a view grid.
cellof() { sed -n "$(($3 + 1))p" "$work/$1.grid" | cut -c "$(($2 + 1))"; }

# The view column and row of the level's top-left cell: "left top".
levelorigin() {
    awk '{ i = match($0, /[^ ]/); if (i && (left == "" || i < left)) left = i
           if (i && top == "") top = NR }
         END { print left - 1, top - 1 }' "$work/$1.grid"
}

# The level's walls and floor alone, cut to the level, actors shown as floor.
levelonly() {
    sed 's/@/./g' "$work/$1.grid" | awk 'NF { sub(/^ +/, ""); sub(/ +$/, ""); print }'
}

# Closes the main window as a window manager would, and waits for the
# program to end; fails unless it ends with status 0.
closeandwait() {
    "$closewindow" "$mainwindow" || fail "could not ask the window to close"
    endsclean "after its window was closed"
}

# Waits for the program to end; fails unless it ends, with status 0.
endsclean() {
    within $((10 * slowness)) programended || fail "the program did not end $1"
    local status=0
    wait "$programpid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status $1"
}

programended() { ! kill -0 "$programpid" 2>/dev/null; }

# Presses Ctrl+Q in the program's top window and waits for the program to
# end with status 0; $1 says from where.
quitandwait() {
    presskey ctrl+q
    endsclean "on Ctrl+Q ($1)"
    check "Ctrl+Q ends the program with status 0: $1"
}

# Opens the first stage message (Begin Mission) and checks that it stands
# beside the view, not over it: the view is 671 pixels square at 51, 51.
stagemessagebesideview() {
    clickat 52 52
    waitdialog none || fail "no stage message appeared"
    within $((10 * slowness)) dialogfocused || xdo windowfocus --sync "$dialog" 2>/dev/null || true
    settledshot stagemessage
    local left top width height
    read -r left top width height <<<"$(geometry "$dialog")"
    [ "$left" -ge $((51 + 671)) ] || fail "the stage message at $left, $top covers the view"
    [ $((left + width)) -le 1280 ] || fail "the stage message leaves the screen on the right"
    [ $((top + height)) -le 1024 ] ||
        fail "the stage message at $left, $top, $width x $height leaves the screen"
    check "stage message at $left, $top, $width x $height, beside the view"
}

# For the Windows program: the X server, then a Wine prefix of our own in
# the scratch folder, writing nothing into the desktop's folders, made
# before the first program starts, its server started once and stopped on
# exit (wineserver -k on this prefix alone) before everything else.
startwinesession() {
    export WINEPREFIX="$work/wine" WINEDEBUG=-all
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
    trap stopwine EXIT
    startxserver
    mkdir -p "$WINEPREFIX"
    wineserver -p
    timeout 120 wine cmd /c exit >"$work/wineprefix.log" 2>&1 || fail "the Wine prefix could not be made"
    # A field's caret that blinks makes two screenshots in a row differ
    # whenever they fall half a blink apart, which a loaded machine makes
    # likely: the caret is kept still, as a player may set it.
    wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d -1 /f \
        >>"$work/wineprefix.log" 2>&1 || fail "the caret could not be kept still"
}

stopwine() {
    wineserver -k 2>/dev/null || true
    stopall
}
