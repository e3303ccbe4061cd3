#!/usr/bin/env bash
# The browser build and the Linux program play the same seeded mission and
# the same keys: the view must be the same on both, pixel for pixel, in the
# first picture and after A, A. The Linux program plays in a private X
# server as the Linux end-to-end tests play it; the page is served on
# 127.0.0.1 and played in headless Chromium (views.py).
#   samepicture.sh WEBBUILDDIR LINUX_QUORVEX
web=$(cd "$1" && pwd)
# shellcheck source=SCRIPTDIR/../xsession.sh
source "$(dirname "$0")/../xsession.sh" "$2" none
# shellcheck source=SCRIPTDIR/../missionsteps.sh
source "$here/missionsteps.sh"

startxserver
startprogram
beginmissiondismissed
settledshot start
latest=start
play A struck1
play A struck2
quitandwait "the Linux program, mission"

port=$((20000 + RANDOM % 20000))
python3 -m http.server --bind 127.0.0.1 --directory "$web" "$port" >"$work/server.log" 2>&1 &
started=("$!" "${started[@]}")
within 10 curl -sf -o /dev/null "http://127.0.0.1:$port/quorvex.html" || fail "the page is not served"
mkdir "$work/web"
/usr/bin/python3 "$here/web/views.py" "http://127.0.0.1:$port/quorvex.html" "$work/web" ||
    fail "the browser build did not play the mission"

for name in start struck1 struck2; do
    convert "$work/$name.png" -crop 671x671+51+51 +repage "$work/linux.$name.view.png"
    convert "$work/web/$name.png" -alpha off "$work/web.$name.view.png"
    same "web.$name.view" "linux.$name.view" ||
        fail "the view after \"$name\" differs between the builds: $(compare -metric AE \
            "$work/web.$name.view.png" "$work/linux.$name.view.png" null: 2>&1) pixels"
done
check "the view is the same, pixel for pixel, in the browser and on Linux: the first picture and after A, A"
