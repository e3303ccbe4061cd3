#!/usr/bin/env bash
# The house style, checked rather than hoped for: every C++ file exactly as
# clang-format (.clang-format) writes it, and every shell script clean under
# the shell linter. With --fix it rewrites the C++ files in place.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.inc')
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
clang-format --dry-run -Werror "${sources[@]}"

# Each desktop toolkit's headers stay in its own backend of the platform
# (and in the test code that drives that backend); the game and the shared
# platform code see neither. The build keeps the toolkits' libraries private
# to the platform target, but a cross build sees <windows.h> everywhere.
walls=0
wall() { # CASE PATTERN WHAT PATHSPEC…: the includes outside the allowed folders
    local case=$1 pattern=$2 what=$3
    shift 3
    local found
    found=$(git grep -n "$case" -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" \
        -- '*.cpp' '*.h' '*.inc' "$@" || true)
    if [ -n "$found" ]; then
        echo "lint: $what included outside its backend:" >&2
        echo "$found" >&2
        walls=1
    fi
}
wall --no-ignore-case 'Q[A-Za-z]*[/>"]' 'a Qt header' \
    ':!platform/qt/' ':!testsupport/qt/' ':!tests/' ':!bench/' ':!robust/' ':!e2e/' \
    ':!packaging/icontool.cpp'
wall --ignore-case '(windows|commctrl|winuser|wingdi|winbase|windef|shellapi|shellscalingapi)\.h' \
    'a Windows header' ':!platform/win32/' ':!testsupport/win32/' ':!bench/win32/'
[ "$walls" = 0 ] || exit 1
shellcheck -x "${scripts[@]}"
echo "lint: ${#sources[@]} C++ files formatted, ${#scripts[@]} shell scripts clean"
