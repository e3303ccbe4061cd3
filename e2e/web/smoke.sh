#!/usr/bin/env bash
# Serves the browser build's folder on 127.0.0.1 with a plain static server
# and plays it in headless Chromium (smoke.py); the screenshots go to OUTDIR.
# With --settings, only the settings screen is checked (smoke.py --settings).
#   smoke.sh BUILDDIR [OUTDIR [--settings]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "${2:-$build/smoke}" && cd "${2:-$build/smoke}" && pwd)
port=$((20000 + RANDOM % 20000))
python3 -m http.server --bind 127.0.0.1 --directory "$build" "$port" >"$out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
# Up to 30 s: three engines play side by side, and under that load the
# server may take seconds to answer. It must be this server that answers.
served=0
for _ in $(seq 300); do
    if curl -sf -o /dev/null "http://127.0.0.1:$port/quorvex.html"; then served=1; break; fi
    sleep 0.1
done
if [ "$served" = 0 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "smoke.sh: the page is not served on port $port:" >&2
    tail -n 5 "$out/server.log" >&2
    exit 1
fi
# Debian's python3, which has Debian's selenium; the first on the PATH may not.
/usr/bin/python3 "$here/smoke.py" "http://127.0.0.1:$port/quorvex.html" "$out" "${@:3}"
