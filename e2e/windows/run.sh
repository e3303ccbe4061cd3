#!/usr/bin/env bash
# The Windows program end to end, under Wine in one private X server and one
# Wine prefix, driven as the Linux end-to-end tests drive the Linux program
# and read back from screenshots (fonts differ under Wine: pictures, not
# text): the settings window 557 x 478 centred; a bad setting's error box,
# picture for picture; the seeded mission's stage messages, first picture
# and fight; Ctrl+Q ending the program with status 0 from the settings
# screen, an open stage message, after the error box and during play; the
# mission begun and played from the keyboard alone. Then
# the Linux program plays the same seed and keys in the same X server, and
# the view's pixels must be the same on both.
#   run.sh QUORVEX_EXE LINUX_QUORVEX
# shellcheck source=SCRIPTDIR/../xsession.sh
source "$(dirname "$0")/../xsession.sh" "$1" none
windowsprogram=$1
linuxprogram=$2
# shellcheck source=SCRIPTDIR/../missionsteps.sh
source "$here/missionsteps.sh"
# shellcheck source=SCRIPTDIR/../badsettingsteps.sh
source "$here/badsettingsteps.sh"

# The Windows program: under Wine, slower to start, focus given by hand.
windowsbuild() { program=$windowsprogram wrapper=(wine) slowness=3 handfocus=1; }
linuxbuild() { program=$linuxprogram wrapper=() slowness=1 handfocus=""; }

# The error box of "abc" under Wine, as its picture: caption, icon, text and
# button. It stands where the box rule puts it with no view shown.
errorboxat="110 184 221 80"

# Whether the log's first line in screenshot $1 reads "[6] died." in the
# log's font under Wine (inkmask.awk), all its ink lime.
diedlogged() {
    local crop=(-crop 200x20+723+51 +repage -depth 8) mask
    mask=$(convert "$work/$1.png" "${crop[@]}" txt:- | awk -f "$here/inkmask.awk")
    [ "$mask" = "$diedsixwine" ] || {
        echo "$mask" >&2
        return 1
    }
    # Every pixel with ink is lime at some strength, over the black log.
    convert "$work/$1.png" "${crop[@]}" txt:- |
        awk 'NR > 1 && $3 != "#000000" { inked = 1; if ($3 !~ /^#00..00$/) bad[$3] = 1 }
             END { for (c in bad) other = other " " c
                   if (other != "" || !inked) { print "ink not lime:" other; exit 1 } }' >&2
}

# "[6] died." in the log's font under Wine, ink as '#' (see inkmask.awk).
diedsixwine='##..###..##........#.#...........#...
#..#...#..#........#.............#...
#..#......#.....####.#..###...####...
#..####...#....#...#.#.#...#.#...#...
#..#...#..#....#...#.#.#####.#...#...
#..#...#..#....#...#.#.#.....#...#...
#..#...#..#....#...#.#.#...#.#...#...
#...###...#.....####.#..###...####..#
#.........#..........................
##.......##..........................'

# One Wine prefix for every start of the program (e2e/xsession.sh).
startwinesession

windowsbuild
startprogram
settingsscreen
settledshot settings
quitandwait "settings screen"

startprogram
stagemessagebesideview
quitandwait "stage message open"

startprogram
showerrorbox
[ "$(geometry "$dialog")" = "$errorboxat" ] ||
    fail "the error box stands at $(geometry "$dialog"), not at $errorboxat"
read -r left top width height <<<"$errorboxat"
convert "$work/errorbox.png" -crop "${width}x$height+$left+$top" +repage "$work/errorboxonly.png"
cp "$here/windows/errorbox.png" "$work/errorboxexpected.png"
same errorboxonly errorboxexpected ||
    fail "the error box is not the picture of windows/errorbox.png (see QUORVEX_E2E_SHOTS)"
check "the error box at $left, $top, $width x $height: caption Quorvex, picture for picture the expected one"
dismisserrorbox
quitandwait "after the error box"

# The mission begun and played from the keyboard alone: Tab and Return
# begin it, the letters play it, Ctrl+Q ends it.
startprogram
keyboardonly=1
beginmission
latest=start
fight
keyboardonly=""
quitandwait "mission, begun and played from the keyboard alone"

startprogram
beginmission
latest=start
fight
quitandwait "mission"

# The same seed and keys on the Linux program: the view, 671 pixels square
# at 51, 51 on both, must be the same pixel for pixel.
for name in "${fightshots[@]}"; do mv "$work/$name.png" "$work/windows.$name.png"; done
linuxbuild
linuxfightviews
for name in "${fightshots[@]}"; do cutview "windows.$name" "windows.$name"; done
sameaslinux windows
check "the view is the same, pixel for pixel, on both builds: the first picture and after A, A"

# The desktop's own density, Wine's LogPixels setting, at 100 %, 150 % and
# 200 %: the settings window and a mission the desktop's factor larger on
# the screen, every place of the game's scaled by it (the nearest screen
# pixel), and the view the same picture at each, nearest neighbour: no
# colour of its own, and sampled back to the game's size, the picture at
# 100 % pixel for pixel. A Screensize of 30 keeps the mission window on the
# 1280 x 1024 screen at 200 %.
ondesktop() { echo $((($1 * dpi + 48) / 96)); }
densitymission() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >"$work/logpixels.log" 2>&1 || fail "LogPixels could not be set: $(cat "$work/logpixels.log")"
    startprogram
    settledshot "settings.$dpi"
    local width height expected
    width=$(ondesktop 557) height=$(ondesktop 478)
    expected="$(((1280 - width) / 2)) $(((1024 - height) / 2)) $width $height"
    [ "$(geometry "$mainwindow")" = "$expected" ] ||
        fail "at $dpi dpi the settings window stands at $(geometry "$mainwindow"), not at $expected"
    check "at $dpi dpi: the settings window $width x $height, centred"
    clickat "$(ondesktop 84)" "$(ondesktop 18)"
    presskey ctrl+a
    typetext 30
    stagesdismissed : "$(ondesktop 52)" "$(ondesktop 52)"
    settledshot "mission.$dpi"
    expected="$(ondesktop 50) $(ondesktop 50) $(ondesktop 533) $(ondesktop 332)"
    [ "$(geometry "$mainwindow")" = "$expected" ] ||
        fail "at $dpi dpi the mission window stands at $(geometry "$mainwindow"), not at $expected"
    local side=$(($(ondesktop 330))) at=$(($(ondesktop 50) + $(ondesktop 1)))
    convert "$work/mission.$dpi.png" -crop "${side}x$side+$at+$at" +repage "$work/view.$dpi.png"
    convert "$work/view.$dpi.png" -sample 330x330 "$work/sampled.$dpi.png"
    quitandwait "at $dpi dpi"
}
colours() { convert "$work/$1.png" -unique-colors -depth 8 txt:- | awk 'NR > 1 { print $3 }'; }
windowsbuild
for dpi in 96 144 192; do densitymission; done
for dpi in 144 192; do
    [ "$(colours "view.$dpi")" = "$(colours view.96)" ] ||
        fail "at $dpi dpi the view shows colours it does not show at 96 dpi"
    same "sampled.$dpi" view.96 ||
        fail "at $dpi dpi the view, sampled back, is not the view at 96 dpi"
    check "at $dpi dpi: the mission window and the view $(ondesktop 330) pixels square, crisp"
done
