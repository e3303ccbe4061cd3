#!/usr/bin/env bash
# Installs what is missing, builds the game as players get it (Release), and
# starts it. Without a display the game runs in a virtual X server (Xvfb),
# where nobody sees it.
#   ./play.sh --web   builds the browser build instead and serves it on this
#                     computer alone (127.0.0.1) until Ctrl+C; opens it in
#                     the browser when there is one and a display.
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = "--web" ]; then
  tools/setup.sh web
  cmake --preset web >/dev/null
  cmake --build --preset web -j"$(nproc)" >/dev/null
  # The first free port from 8000 on.
  port=$(python3 -c '
import socket
for port in range(8000, 8100):
    with socket.socket() as s:
        try:
            s.bind(("127.0.0.1", port))
        except OSError:
            continue
        print(port)
        break')
  address="http://127.0.0.1:$port/quorvex.html"
  echo "The game is served at $address (Ctrl+C stops it)."
  if { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } &&
    command -v xdg-open >/dev/null && command -v x-www-browser >/dev/null; then
    # A moment later, when the server below listens.
    (sleep 1 && xdg-open "$address" >/dev/null 2>&1) &
  fi
  exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
fi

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
