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
shellcheck -x "${scripts[@]}"
echo "lint: ${#sources[@]} C++ files formatted, ${#scripts[@]} shell scripts clean"
