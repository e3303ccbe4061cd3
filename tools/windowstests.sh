#!/usr/bin/env bash
# The unit tests and the fuzzed missions of the Windows build, under Wine in
# a private X server: builds the windows-ci preset (MinGW-w64, warnings as
# errors, the tests), then runs them with ctest. Wine gets a prefix of its
# own in a temporary folder, writes nothing into the desktop's folders, and
# keeps one server running for the whole run (each test would otherwise
# start one); the server and the X server are stopped at the end, and the
# folder removed.
#   tools/windowstests.sh [CTEST ARGUMENTS…]
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
cmake --preset windows-ci
cmake --build --preset windows-ci -j"${QUORVEX_JOBS:-2}"

# The private X server and the temporary folder ($work), stopped and removed
# on exit (e2e/xsession.sh); the tests' windows appear there. Wine with a
# prefix and a server of its own (startwinesession, in the same file).
# shellcheck source=SCRIPTDIR/../e2e/xsession.sh
source e2e/xsession.sh none none
startwinesession

ctest --preset windows-ci "$@"
