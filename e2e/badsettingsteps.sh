# shellcheck shell=bash disable=SC2154  # work, dialog and the rest: set by xsession.sh
# A view size that is no number, as a player gives it: "abc" typed into
# Screensize, then Begin Mission; the error box it brings and what stands
# behind it, each checked on screen. Sourced after xsession.sh by the tests
# that give it (badsetting.sh, quitkey.sh, windows/run.sh).

# Selects the Screensize field (at 72, 8, 25 x 21) and replaces its text.
typebadsetting() {
    clickat 84 18
    presskey ctrl+a
    typetext abc
}

# Gives the bad setting and checks the error box it brings, in $dialog.
showerrorbox() {
    settledshot settings
    typebadsetting
    settledshot typed
    local field=25x21+$((361 + 72))+$((273 + 8)) area colours left top width height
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
}

# Dismisses the error box; nothing leads on.
dismisserrorbox() {
    dismissdialog
    check "the error box closes on Return"

    # Nothing leads on: no further box, and the program keeps running.
    ! within 2 finddialog "$dialog" || fail "another box appeared"
    kill -0 "$programpid" 2>/dev/null || fail "the program ended after the error box"
    quorvexwindows | grep -qx "$mainwindow" || fail "the window is gone"
    check "the program keeps running"
}
