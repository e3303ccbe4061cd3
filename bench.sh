#!/usr/bin/env bash
# Builds the game as ./play.sh does (Release) and runs every benchmark,
# printing one table: each figure as a ratio to its floor, median and
# p10–p90 over the repetitions. Extra arguments go to the benchmark program
# (e.g. --benchmark_filter=frame).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
tools/build.sh release >/dev/null
exec build/release/bench/quorvex_bench "$@"
