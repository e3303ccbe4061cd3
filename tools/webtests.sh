#!/usr/bin/env bash
# The browser build and its checks: builds the web-ci preset (Emscripten,
# warnings as errors, the page and its ZIP), then plays the page in headless
# Chromium (e2e/web/smoke.sh), sees its view match the Linux program's pixel
# for pixel (e2e/web/samepicture.sh, beside LINUX_QUORVEX), and unpacks the
# ZIP into a fresh folder, serves that and sees the settings screen there.
# Each stage's time is printed; the first check that fails ends the script
# with its failure.
#   tools/webtests.sh [LINUX_QUORVEX]      (build/ci/quorvex unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build/ci/quorvex}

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
stage "smoke check in Chromium" e2e/web/smoke.sh build/web-ci
stage "same picture as the Linux program" bash e2e/web/samepicture.sh build/web-ci "$linux"
stage "the ZIP, unpacked and served" zipped
echo "webtests: all passed ($SECONDS s)"
