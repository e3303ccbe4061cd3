#!/usr/bin/env bash
# Plays a mission of the real program in a virtual X server, as a player
# would: the settings screen, Begin Mission with its six stage messages, the
# first picture, a fight, and commands typed into the game, each checked on
# screen. The seed is fixed, so the mission is the same every run: the game
# of tests/golden/playerstrikes.txt, then a known path. Every step of it is
# asserted; one that is not there (a wall, a free cell, where the player's
# actor stands) fails the test. With --keyboard the mission is begun and
# played from the keyboard alone: Tab and Return begin it, Ctrl+Q ends it.
#   mission.sh PROGRAM CLOSEWINDOW [--keyboard]
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
# shellcheck source=SCRIPTDIR/missionsteps.sh
source "$here/missionsteps.sh"

# Whether the log's first line in screenshot $1 is "[6] died." exactly,
# ink for ink; shown on the error output when it is not.
diedlogged() {
    [ "$(logline "$1")" = "$diedsix" ] || {
        logline "$1" >&2
        return 1
    }
}

# The log's first line as an ink mask (see inkmask.awk), in the game's font.
logline() {
    convert "$work/$1.png" -crop 200x20+723+51 +repage -depth 8 txt:- | awk -f "$here/inkmask.awk"
}

# "[6] died." in the log's font (DejaVu Sans, the desktop's default sans
# serif), green ink of at least half strength as '#'.
diedsix='##....###..###.........#..#.............#...
#....#.......#.........#................#...
#...#........#......##.#..#...###...#####...
#...####.....#.....#...#..#..#...#..#..##...
#...##..#....#.....#...#..#..#####.#....#...
#...#...##...#.....#...#..#..#.....#....#...
#....#..#....#.....#...#..#..#......#..##...
#....####....#......####..#...####..#####..#
#............#..............................
##..........##..............................'

[ "${3:-}" != --keyboard ] || keyboardonly=1

startxserver
startprogram
settingsscreen
beginmission
playcommands
if [ -n "$keyboardonly" ]; then
    quitandwait "after the mission, played from the keyboard alone"
else
    closeandwait
    check "closing the window ends the program"
fi
