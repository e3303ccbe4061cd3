#!/usr/bin/env bash
# Configures and builds one preset of CMakePresets.json: release, ci or sanitize.
set -euo pipefail
cd "$(dirname "$0")/.." && cmake --preset "${1:-release}" >/dev/null && cmake --build --preset "${1:-release}" -j"$(nproc)"
