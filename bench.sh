#!/usr/bin/env bash
# Builds the benchmarks in the release preset, the game built as ./play.sh
# builds it (Release), and runs them all, printing one table: each figure as a ratio to
# its floor, median and p10–p90 over the repetitions. Extra arguments go to
# the benchmark program (e.g. --benchmark_filter=frame). With --check the
# exit status says whether every row that ran met its goal (bench/README.md).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorvex_bench -j"$(nproc)" >/dev/null
exec build/release/bench/quorvex_bench "$@"
