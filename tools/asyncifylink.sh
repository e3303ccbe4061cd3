#!/usr/bin/env bash
# The link of a browser program built with Asyncify, run as its linker
# launcher (cmake/webpage.cmake):
#   tools/asyncifylink.sh STRICT LINK-COMMAND...
# The build names the functions that never wait on a message box, which
# Asyncify then leaves as they are. Emscripten's optimizer only warns when a
# name is not in the program (a function renamed or gone). With STRICT ON,
# as in the checks' builds, that warning fails the link and the program's
# files are removed, so the list cannot go stale unseen.
set -uo pipefail
strict=$1
shift
said=$(mktemp)
trap 'rm -f "$said"' EXIT
"$@" 2>"$said"
status=$?
cat "$said" >&2
if [ "$status" = 0 ] && [ "$strict" = ON ] &&
  grep -q "list contained a non-existing function name" "$said"; then
  echo "error: a function named as never waiting is not in the program:" \
    "see the list in cmake/webpage.cmake" >&2
  status=1
fi
if [ "$status" != 0 ]; then
  # What a failed link leaves is no program: the next build links again.
  while [ $# -gt 0 ]; do
    if [ "$1" = -o ] && [ $# -gt 1 ]; then
      rm -f "$2" "${2%.*}.js" "${2%.*}.wasm"
    fi
    shift
  done
fi
exit "$status"
