#!/usr/bin/env bash
# Installs what is missing, builds the game as players get it (Release), and
# starts it. Without a display the game runs in a virtual X server (Xvfb),
# where nobody sees it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh play
# The game alone, in a folder of its own (build/play): its tests and
# benchmarks need packages that ./test.sh and ./bench.sh install.
cmake --preset play >/dev/null
cmake --build --preset play -j"$(nproc)" >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running the game under Xvfb."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/play/quorvex
fi
exec build/play/quorvex
