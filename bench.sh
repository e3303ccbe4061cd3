#!/usr/bin/env bash
# Builds the benchmarks and runs them, printing one table: each figure as a
# ratio to its floor, median and p10–p90 over the repetitions.
#   ./bench.sh [--windows | --web] [--check] [--benchmark_filter=REGEX]
# By default the Linux build: the release preset, the game built as
# ./play.sh builds it (Release). --windows: the Windows build (MinGW-w64,
# Release) under Wine in a private X server. --web: the browser build
# (Emscripten, Release) in headless Chromium. With --check the exit status
# says whether every row that ran met its goal (bench/README.md).
set -euo pipefail
cd "$(dirname "$0")"
build=linux
case "${1:-}" in
  --windows) build=windows; shift ;;
  --web) build=web; shift ;;
esac
tools/setup.sh
jobs=$(nproc)

# The load of the machine as the run starts: the Linux runner prints its
# own; the others cannot read it from where they run.
load() {
  local one five fifteen
  read -r one five fifteen _ </proc/loadavg
  echo "Load average as the run starts: $one $five $fifteen"
}

case $build in
  linux)
    cmake --preset release >/dev/null
    cmake --build --preset release --target quorvex_bench -j"$jobs" >/dev/null
    exec build/release/bench/quorvex_bench "$@"
    ;;
  windows)
    cmake --preset windows-bench >/dev/null
    cmake --build --preset windows-bench -j"$jobs" >/dev/null
    # shellcheck source=e2e/xsession.sh
    source e2e/xsession.sh none none
    startwinesession
    # No window manager runs there: Wine is told so, or it waits 2 s for
    # one at every window hidden or destroyed (tools/windowstests.sh).
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    load
    status=0
    wine build/windows-bench/bench/quorvex_bench.exe "$@" || status=$?
    exit "$status"
    ;;
  web)
    cmake --preset web-bench >/dev/null
    cmake --build --preset web-bench -j"$jobs" >/dev/null
    load
    exec /usr/bin/python3 testsupport/web/run.py build/web-bench/bench/quorvex_bench.html "$@"
    ;;
esac
