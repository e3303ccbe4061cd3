# shellcheck shell=bash disable=SC2154  # work, dialog and the rest: set by xsession.sh
# The seeded mission as a player plays it, step by step, each checked on
# screen; sourced after xsession.sh by the tests that play it (mission.sh,
# and windows/run.sh for the Windows program). The test defines
# diedlogged NAME: whether screenshot NAME shows "[6] died." as the log's
# first line, in the log's font of that desktop.

export QUORVEX_SEED=861
# The first picture of that mission, cut to the level: '@' a living actor.
# The player's actor stands at 21, 9 with its foe (actor 6) on its left.
firstlevel='#######################
#....###..#..####....##
#....###.....###.....##
#....#.....##....#....#
#.@.##.#####.....#....#
#..........#..#.#.@...#
#...#...#....#....#...#
#....#.##......#...#..#
##......###...###...@##
###...#.....#.......@@#
###...#..#..........#.#
###...................#
###.........##...#....#
###.....#.#.....#...###
##..#..#@.....#......##
##.###.@....#..##....##
##...#...#...#.##.....#
#..........#...#...##.#
#...................#.#
##...........###..#...#
#.............###.....#
#....###.............##
#######################'

# The mission layout with the default settings, on the screen: the window at
# 50, 50; the view 61 cells of 11 pixels at 1, 1 inside it; the log beside.
viewleft=51 viewtop=51 cells=61 tile=11 centre=30
bartop=$((viewtop + 671 - 105)) barbottom=$((viewtop + 671 - 3))

# The four ways, W D S A (up, right, down, left): letter, then the change of
# column and row.
letters=(W D S A) columns=(0 1 0 -1) rows=(-1 0 1 0)

# The settings screen: 557 x 478, centred on the 1280 x 1024 screen.
settingsscreen() {
    read -r left top width height <<<"$(geometry "$mainwindow")"
    [ "$width x $height" = "557 x 478" ] || fail "settings window is $width x $height"
    [ "$left, $top" = "361, 273" ] || fail "settings window at $left, $top, not centred"
    check "settings window 557 x 478, centred"
}

# The 23 x 23 cells of a level centred on its middle cell, as the stage
# pictures show it (the message box lies beside it, over the view).
middlelevel() {
    local first=$((centre - 11 + 1)) last=$((centre + 11 + 1))
    sed -n "${first},${last}p" "$work/$1.grid" | cut -c "${first}-${last}"
}

# The pictures under the stage messages, checked while message $1 (1 … 6)
# is open.
stagepicture() {
    local left top width height border
    if [ "$1" -eq 1 ]; then
        # Under the first message: the window already in its mission
        # size, and the reset level, 23 x 23 cells of floor centred on
        # its middle cell (11, 11).
        read -r left top width height <<<"$(geometry "$mainwindow")"
        [ "$left $top $width $height" = "50 50 874 673" ] ||
            fail "mission window at $left, $top, $width x $height"
        settledshot stage1
        viewgrid stage1 "$viewleft" "$viewtop" "$cells" "$tile"
        [ "$(levelorigin stage1)" = "19 19" ] || fail "picture 1 is not centred on the level"
        [ "$(middlelevel stage1 | tr -d '\n')" = "$(printf '.%.0s' $(seq 529))" ] ||
            fail "picture 1 is not a 23 x 23 level of open floor"
        check "window 874 x 673 at 50, 50; picture 1: open floor, centred"
    fi
    if [ "$1" -eq 6 ]; then
        # Under the last message: walls and border, no actors yet.
        settledshot stage6
        viewgrid stage6 "$viewleft" "$viewtop" "$cells" "$tile"
        middlelevel stage6 >"$work/stage6.level"
        border=$(printf '#%.0s' $(seq 23))
        [ "$(head -n 1 "$work/stage6.level")" = "$border" ] || fail "picture 6: no top border"
        [ "$(tail -n 1 "$work/stage6.level")" = "$border" ] || fail "picture 6: no bottom border"
        ! grep -q '@' "$work/stage6.grid" || fail "picture 6 shows an actor"
        check "picture 6: walls, a border, no actors"
    fi
}

# Begin Mission: six stage messages, each over a picture of the level so
# far, then the mission layout with the first picture of the mission.
beginmission() {
    stagesdismissed stagepicture
    check "six stage messages, dismissed one by one"
    ! within 2 finddialog "$dialog" || fail "a seventh message box appeared"

    # The first picture of the mission: the view centred on the player's
    # actor, the health bar, the log still empty.
    settledshot start
    viewgrid start "$viewleft" "$viewtop" "$cells" "$tile"
    [ "$(cellof start $centre $centre)" = "@" ] || fail "the view is not centred on an actor"
    ! grep -q '?' "$work/start.grid" || fail "a cell that is neither black, floor nor wall"
    local level
    level=$(levelonly start)
    [ "$(wc -l <<<"$level")" -eq 23 ] || fail "the level is not 23 cells high"
    [ "$(head -n 1 <<<"$level")" = "$(printf '#%.0s' $(seq 23))" ] || fail "the level has no border"
    [ "$(levelorigin start)" = "9 21" ] || fail "the level's corner is not at view cell 9, 21"
    [ "$(levelpicture start)" = "$firstlevel" ] || {
        diff <(echo "$firstlevel") <(levelpicture start) >&2 || true
        fail "the first picture is not the seeded level"
    }
    check "first picture: the seeded 23 x 23 level, centred on the player's actor at 21, 9"

    local x
    for x in 53 54 55 56; do
        [ "$(pixel start "$x" "$barbottom")" = 800000 ] || fail "health bar: bottom frame at $x"
        [ "$(pixel start "$x" "$bartop")" = 800000 ] || fail "health bar: top frame at $x"
    done
    # The fill, columns 3 and 4 of the image: red from the bottom up to the
    # player's health (full, unless struck in the first turns), maroon above.
    local fill
    fill=$(convert "$work/start.png" -crop "2x101+54+$((bartop + 1))" +repage -depth 8 txt:- |
        awk 'NR > 1 { printf "%s", $3 == "#FF0000" ? "r" : $3 == "#800000" ? "m" : "?" }')
    grep -Eq '^(mm)*(rr)+$' <<<"$fill" || fail "health bar: not red below maroon ($fill)"
    [ "$(pixel start 53 $((barbottom - 1)))" = 800000 ] || fail "health bar: no left frame"
    [ "$(pixel start 56 $((barbottom - 1)))" = 800000 ] || fail "health bar: no right frame"
    check "health bar: maroon frame, red fill"

    black start 200x671+723+51 || fail "the log panel is not black"
    check "log panel: black"
}

# Types command $1 and reads the view it leaves in grid $2. The command must
# change the picture: the screen is first waited on (bounded) until it does,
# so a slow program is not read too early. The player's actor must still
# stand in the middle of the view: in the seeded mission it never dies.
play() {
    typetext "$1"
    within 10 changedfrom "$latest" || fail "$1 changed nothing on the screen"
    latest=$2
    settledshot "$2"
    viewgrid "$2" "$viewleft" "$viewtop" "$cells" "$tile"
    [ "$(cellof "$2" $centre $centre)" = "@" ] ||
        fail "after $1 the player's actor no longer stands in the middle of the view"
}

# Whether grid $2 shows the level of grid $1 moved by the player's step in
# direction $3 (or not moved, without $3).
moved() {
    local dx=0 dy=0
    [ -z "${3:-}" ] || { dx=${columns[$3]}; dy=${rows[$3]}; }
    read -r ox oy <<<"$(levelorigin "$1")"
    [ "$(levelorigin "$2")" = "$((ox - dx)) $((oy - dy))" ] &&
        [ "$(levelonly "$1")" = "$(levelonly "$2")" ]
}

# The level cell the player's actor stands on in grid $1, "x, y": the view
# is centred on it.
playercell() {
    read -r ox oy <<<"$(levelorigin "$1")"
    echo "$((centre - ox)), $((centre - oy))"
}

# Fails unless grid $1 shows the player's actor on level cell $2 ("x, y")
# and $4 ('#' wall, '.' floor) beside it in direction $3: a step of the
# seeded mission that the rest of the script relies on.
expectpath() {
    [ "$(playercell "$1")" = "$2" ] ||
        fail "the player's actor stands at $(playercell "$1"), not at $2 as the seeded mission has it"
    local seen
    seen=$(cellof "$1" $((centre + columns[$3])) $((centre + rows[$3])))
    [ "$seen" = "$4" ] ||
        fail "at $2 the cell towards ${letters[$3]} shows '$seen', not '$4' as the seeded mission has it"
}

# Whether screenshots $1 and $2 differ, and only in the view's middle cell,
# where the player's actor stands: a turn, with no computer actor acting.
onlyplayerchanged() {
    local x=$((viewleft + centre * tile)) y=$((viewtop + centre * tile))
    local cell="rectangle $x,$y $((x + tile - 1)),$((y + tile - 1))" name
    for name in "$1" "$2"; do
        convert "$work/$name.png" -fill black -draw "$cell" "$work/$name.masked.png"
    done
    ! same "$1" "$2" && same "$1.masked" "$2.masked"
}

# The seeded mission's commands, each checked on screen, along the path the
# game takes with seed 861 (tests/golden/playerstrikes.txt plays its start):
# the fight, a wait, W into the wall above 21, 9, S down onto the floor at
# 21, 10, then w twice: a turn to face up, and the step back to 21, 9.
playcommands() {
    latest=start
    # A letter that is no command stays in the field: nothing happens, the
    # computer actors do not act; deleting it changes nothing either.
    typetext x
    settledshot typedx
    same start typedx || fail "x changed the picture"
    presskey BackSpace
    settledshot deleted
    same start deleted || fail "deleting x changed the picture"
    check "x is no command; Backspace deletes it"

    fight

    # "q" waits: the computer actors act, the player stays.
    play q waited
    moved struck2 waited || fail "q moved the player or the view"
    check "q: the computer actors act; the player stays, the view stays centred"

    # A step into a wall: the computer actors act, the player stays.
    expectpath waited "21, 9" 0 '#'
    play W blocked
    moved waited blocked || fail "W into a wall moved the player"
    check "W into the wall above 21, 9: the player stays"

    # An upper-case letter towards free floor steps there; the view follows.
    expectpath blocked "21, 9" 2 .
    play S stepped
    moved blocked stepped 2 || fail "S did not step onto free floor"
    expectpath stepped "21, 10" 0 .
    check "S: one step to 21, 10, the view re-centred on the player"

    # The lower-case letter towards free floor turns the actor that way
    # (it faces down after S); pressed again, it steps.
    play w turned
    onlyplayerchanged stepped turned || fail "w did not turn the player's actor alone"
    moved stepped turned || fail "w moved the player instead of turning it"
    play w steppedback
    moved turned steppedback 0 || fail "w after turning did not step"
    expectpath steppedback "21, 9" 2 .
    check "w: a turn (the player's actor alone redrawn), then a step back to 21, 9"
}

# The known fight: the foe on the left (actor 6) falls to the second blow,
# the player's actor keeps its place, and the log says so.
fight() {
    play A struck1
    [ "$(cellof struck1 $((centre - 1)) $centre)" = "@" ] || fail "the foe fell to the first blow"
    play A struck2
    moved struck1 struck2 || fail "the player's actor moved while striking"
    [ "$(cellof struck2 $((centre - 1)) $centre)" != "@" ] || fail "the foe still stands"
    local x=$((viewleft + (centre - 1) * tile + 5)) y=$((viewtop + centre * tile + 9))
    [ "$(pixel struck2 "$x" "$y")" = FF0000 ] || fail "no red splash where the foe stood"
    check "A, A: two blows, the foe on the left dies, a red splash in its place"
    diedlogged struck2 || fail "the log's first line is not \"[6] died.\""
    black struck2 200x640+723+71 || fail "the log holds more than one line"
    check "the log reads \"[6] died.\" and nothing more"
}

# The known fight played on the Linux program, for another build's views to
# be held against: the first picture and after A, A, each cut to the view
# (671 pixels square at 51, 51) as linux.NAME.view.png.
fightshots=(start struck1 struck2)
# The view of shot SHOT as NAME.view.png.
cutview() { convert "$work/$1.png" -crop 671x671+51+51 +repage "$work/$2.view.png"; }
linuxfightviews() {
    startprogram
    beginmissiondismissed
    settledshot start
    latest=start
    play A struck1
    play A struck2
    quitandwait "the Linux program, mission"
    local name
    for name in "${fightshots[@]}"; do
        cutview "$name" "linux.$name"
    done
}

# Fails unless BUILD.NAME.view.png is linux.NAME.view.png, pixel for pixel,
# for each shot of the fight.
sameaslinux() {
    local name
    for name in "${fightshots[@]}"; do
        same "$1.$name.view" "linux.$name.view" ||
            fail "the view after \"$name\" differs between the builds: $(compare -metric AE \
                "$work/$1.$name.view.png" "$work/linux.$name.view.png" null: 2>&1) pixels"
    done
}

# The level's part of a view grid, actors shown.
levelpicture() {
    awk 'NF { sub(/^ +/, ""); sub(/ +$/, ""); print }' "$work/$1.grid"
}
