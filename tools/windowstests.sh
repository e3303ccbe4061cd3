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

tools/build.sh windows-ci

# The private X server and the temporary folder ($work), stopped and removed
# on exit (e2e/xsession.sh); the tests' windows appear there. Wine with a
# prefix and a server of its own (startwinesession, in the same file).
# shellcheck source=SCRIPTDIR/../e2e/xsession.sh
source e2e/xsession.sh none none
startwinesession
# No window manager runs in that X server, so none confirms a window's
# state. Wine, left to expect one, waits 2 s for it at every window hidden or
# destroyed: 2 s a test that shows a window, 2 s a row of the tests that make
# a fresh window a row. Told there is none, it handles the windows itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    >"$work/managed.log" 2>&1 ||
    fail "Wine could not be told that no window manager runs: $(cat "$work/managed.log")"

ctest --preset windows-ci "$@"
