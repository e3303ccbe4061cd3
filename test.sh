#!/usr/bin/env bash
# Installs what is missing, checks the house style (clang-format, shellcheck),
# builds, and runs every test: the unit tests, the robustness checks, the
# end-to-end and packaging tests in the release build with warnings as
# errors, then the unit tests and the fuzzed missions again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzer of the
# text-to-number conversion. Between them, the Windows program, built with
# MinGW-w64: its tests and fuzzed missions, its end-to-end run (beside the
# Linux program) and its packages' install round trip, all under Wine in a
# private X server; then the browser build, built with Emscripten: its unit
# tests and fuzzed missions run in headless Chromium (the missions summed up
# as the Linux program sums them up), played there as a player plays it,
# its view matched pixel for pixel with the Linux program's, its ZIP
# unpacked, served and loaded; at the end, the robustness figures of both
# desktop programs.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
tools/lint.sh

tools/build.sh ci
ctest --preset ci
tools/goldenfigures.sh build/ci

tools/windowstests.sh -j2
bash e2e/windows/run.sh build/windows-ci/quorvex.exe build/ci/quorvex
bash packaging/windows/checkinstall.sh build/windows-ci
tools/recordingchecks.sh build/ci build/windows-ci/quorvex.exe
tools/webtests.sh build/ci

tools/build.sh sanitize
ctest --preset sanitize
robust/strtointfuzz.sh 30
robust/recordingfuzz.sh 30
robust/figures.sh
