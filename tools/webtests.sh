#!/usr/bin/env bash
# The browser build and its checks: builds the web-ci preset (Emscripten,
# warnings as errors, the page, its ZIP and the checks' pages), sees the
# player's page carry none of the checks' names (e2e/web/nohooks.sh), runs
# the unit tests in headless Chromium (ctest), plays the same fuzzed missions as
# the Linux program and sees the same summary (e2e/web/samefuzz.sh), sees
# its view, and Firefox ESR's and WebKitGTK's, match the Linux program's
# pixel for pixel (e2e/web/samepicture.sh), unpacks the ZIP into a fresh
# folder, serves that and sees the settings screen there, replays the
# recordings tools/recordingchecks.sh made on Linux from their links and
# sees every picture as recorded (e2e/web/replaylinks.py), watches a game
# from its link and sees a damaged link refused (e2e/web/replayview.py),
# plays a game with real keys and sees the page offer it as a link and a
# .qvx the Linux program replays, and a dropped .qvx replay
# (e2e/web/pagerecord.py); then, in each of
# the three engines, plays the page as a player (e2e/web/smoke.sh) and
# sends it a player's real input to see what the browser does with it
# (e2e/web/realinput.py), in Firefox and WebKitGTK plays the fuzzed
# missions again, and in Chromium plays it from the keyboard alone and
# through a screen reader's tree (e2e/web/access.py), at six zooms
# (e2e/web/zoom.py) and by touch on a phone and a tablet (e2e/web/touch.py).
# Each stage's time is printed; the first check that fails ends the script
# with its failure.
#   tools/webtests.sh [LINUXBUILD]      (build/ci unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build/ci}

stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  if ! "$@"; then
    echo "webtests: FAILED at $name ($((SECONDS - start)) s)" >&2
    exit 1
  fi
  echo "== $name: passed in $((SECONDS - start)) s"
}

build() { tools/build.sh web-ci; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# (The stages run as the condition of an if, where set -e does not hold:
# each joins its steps with &&.)
zipped() {
  unzip -q build/web-ci/quorvex-*-web.zip -d "$work/page" &&
    e2e/web/smoke.sh "$work/page" "$work/shots" --settings
}

stage "web-ci build" build
stage "the player's page, free of the checks' names" e2e/web/nohooks.sh build/web-ci
stage "unit tests in Chromium" ctest --preset web-ci
stage "fuzzed missions, as on Linux" e2e/web/samefuzz.sh build/web-ci "$linux/robust/missionfuzz"
stage "same picture in the three engines as the Linux program" \
  bash e2e/web/samepicture.sh build/web-ci "$linux/quorvex" chromium firefox webkit
stage "the ZIP, unpacked and served" zipped
stage "the recordings made on Linux, replayed from their links" \
  /usr/bin/python3 e2e/web/replaylinks.py build/web-ci "$linux"
stage "a game watched from its link, a damaged link" \
  /usr/bin/python3 e2e/web/replayview.py build/web-ci "$linux"
stage "the game being played offered as a link and a file, a dropped file" \
  /usr/bin/python3 e2e/web/pagerecord.py build/web-ci "$linux"
stage "the game kept in the browser, continued after a reload and a killed browser" \
  /usr/bin/python3 e2e/web/keptgame.py build/web-ci

# The page played in the three engines, Chromium, Firefox ESR (over
# WebDriver BiDi) and WebKitGTK (in a private X server;
# testsupport/web/engines.py), side by side: their checks wait on the
# browsers far more than they compute. Each one's stages are printed once
# all are done.
engineplay() {
  local engine=$1
  if [ "$engine" != chromium ]; then
    stage "fuzzed missions in $engine, as on Linux" \
      e2e/web/samefuzz.sh build/web-ci "$linux/robust/missionfuzz" "$engine"
  fi
  stage "smoke check in $engine" e2e/web/smoke.sh build/web-ci "$work/$engine" "--engine=$engine"
  stage "a player's real input in $engine" /usr/bin/python3 e2e/web/realinput.py build/web-ci "$engine"
  if [ "$engine" = chromium ]; then
    stage "keyboard alone and a screen reader's tree in Chromium" \
      /usr/bin/python3 e2e/web/access.py build/web-ci &&
      stage "zoom and density in Chromium" /usr/bin/python3 e2e/web/zoom.py build/web-ci "$work/zoom" &&
      stage "a phone and a tablet in Chromium, by touch" \
        /usr/bin/python3 e2e/web/touch.py build/web-ci "$work/touch"
  fi
}
threeengines() {
  local engine failed=0 pids=()
  for engine in chromium firefox webkit; do
    engineplay "$engine" >"$work/$engine.log" 2>&1 &
    pids+=("$!")
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  cat "$work/chromium.log" "$work/firefox.log" "$work/webkit.log"
  return "$failed"
}
stage "the page in Chromium, Firefox ESR and WebKitGTK, side by side" threeengines
echo "webtests: all passed ($SECONDS s)"
