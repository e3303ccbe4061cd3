#!/usr/bin/env bash
# Builds one configuration: tools/build.sh release | sanitize
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DQUORVEX_WERROR=ON) ;;
  sanitize) flags=(-DCMAKE_BUILD_TYPE=Debug -DQUORVEX_SANITIZE=ON -DQUORVEX_WERROR=ON) ;;
  *) echo "usage: tools/build.sh release|sanitize" >&2; exit 2 ;;
esac
cmake -S . -B "build/$kind" "${flags[@]}" >/dev/null
cmake --build "build/$kind" -j"$(nproc)"
