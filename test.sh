#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests and
# the end-to-end tests in the release build with warnings as errors, then the
# unit tests again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

tools/build.sh ci
ctest --preset ci
tools/goldenfigures.sh build/ci

tools/build.sh sanitize
ctest --preset sanitize
robust/strtointfuzz.sh 30 && robust/figures.sh
