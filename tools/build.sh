#!/usr/bin/env bash
# Configures and builds one preset of CMakePresets.json (release unless
# named: ci, sanitize, windows-ci, web-ci…), on every core. Where ccache is
# installed it keeps the compiler's work, with paths taken from the
# checkout, so another checkout of the same sources finds it too.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
cmake --preset "${1:-release}" >/dev/null
cmake --build --preset "${1:-release}" -j"$(nproc)"
