#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests and
# the end-to-end test in a plain build, then the unit tests again built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

tools/build.sh release
(cd build/release && ctest --output-on-failure --timeout 300)
tools/goldenfigures.sh build/release

tools/build.sh sanitize
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
(cd build/sanitize && ctest --output-on-failure --timeout 600)
