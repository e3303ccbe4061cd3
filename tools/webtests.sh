#!/usr/bin/env bash
# The browser build and its checks: builds the web-ci preset (Emscripten,
# warnings as errors, the page, its ZIP and the checks' pages), runs the
# unit tests in headless Chromium (ctest), plays the same fuzzed missions as
# the Linux program and sees the same summary (e2e/web/samefuzz.sh), plays
# the page as a player (e2e/web/smoke.sh), from the keyboard alone and
# through a screen reader's tree (e2e/web/access.py), at six zooms
# (e2e/web/zoom.py), by touch on a phone and a tablet (e2e/web/touch.py), sees its view match the Linux
# program's pixel for pixel (e2e/web/samepicture.sh), and unpacks the ZIP
# into a fresh folder, serves that and sees the settings screen there.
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

# (The stages run as the condition of an if, where set -e does not hold:
# each joins its steps with &&.)
build() {
  cmake --preset web-ci && cmake --build --preset web-ci -j"$(nproc)"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zipped() {
  unzip -q build/web-ci/quorvex-*-web.zip -d "$work/page" &&
    e2e/web/smoke.sh "$work/page" "$work/shots" --settings
}

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
stage "web-ci build" build
stage "unit tests in Chromium" ctest --preset web-ci
stage "fuzzed missions, as on Linux" e2e/web/samefuzz.sh build/web-ci "$linux/robust/missionfuzz"
stage "smoke check in Chromium" e2e/web/smoke.sh build/web-ci
stage "keyboard alone and a screen reader's tree in Chromium" /usr/bin/python3 e2e/web/access.py build/web-ci
stage "zoom and density in Chromium" /usr/bin/python3 e2e/web/zoom.py build/web-ci "$work/zoom"
stage "a phone and a tablet in Chromium, by touch" /usr/bin/python3 e2e/web/touch.py build/web-ci "$work/touch"
stage "same picture as the Linux program" bash e2e/web/samepicture.sh build/web-ci "$linux/quorvex"
stage "the ZIP, unpacked and served" zipped
echo "webtests: all passed ($SECONDS s)"
