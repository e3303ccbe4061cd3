#!/usr/bin/env bash
# The browser build and the Linux program play the same seeded mission and
# the same keys: the view must be the same on both, pixel for pixel, in the
# first picture and after A, A. The Linux program plays in a private X
# server as the Linux end-to-end tests play it, once; the page is served on
# 127.0.0.1 and played in headless Chromium, or in each engine named
# (views.py; testsupport/web/engines.py).
#   samepicture.sh WEBBUILDDIR LINUX_QUORVEX [ENGINE...]   (chromium, firefox, webkit)
web=$(cd "$1" && pwd)
engines=("${@:3}")
[ ${#engines[@]} -gt 0 ] || engines=(chromium)
# shellcheck source=SCRIPTDIR/../xsession.sh
source "$(dirname "$0")/../xsession.sh" "$2" none
# shellcheck source=SCRIPTDIR/../missionsteps.sh
source "$here/missionsteps.sh"

startxserver
linuxfightviews

port=$((20000 + RANDOM % 20000))
python3 -m http.server --bind 127.0.0.1 --directory "$web" "$port" >"$work/server.log" 2>&1 &
started=("$!" "${started[@]}")
within 10 curl -sf -o /dev/null "http://127.0.0.1:$port/quorvex.html" || fail "the page is not served"
for engine in "${engines[@]}"; do
    mkdir "$work/$engine"
    /usr/bin/python3 "$here/web/views.py" "http://127.0.0.1:$port/quorvex.html" "$work/$engine" \
        "$engine" || fail "the browser build did not play the mission in $engine"
    for name in "${fightshots[@]}"; do
        convert "$work/$engine/$name.png" -alpha off "$work/$engine.$name.view.png"
    done
    sameaslinux "$engine"
    check "the view is the same, pixel for pixel, in $engine and on Linux: the first picture and after A, A"
done
