#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and runs the engine beside libical, then
# prints the side-by-side table (engine ns/event, libical ns/event, ratio).
#   scripts/bench.sh [benchmark options; default: the median of 3 repetitions]
# JOBS limits the parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=build-bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORB_BUILD_BENCH=ON \
  -DBUILD_TESTING=OFF -DORB_BUILD_GUI=OFF >/dev/null
cmake --build "$dir" --target engine_bench alloc_bench -j "${JOBS:-$(nproc)}"
"$dir/bench/alloc/alloc_bench" --benchmark_min_time=0.05
[ $# -gt 0 ] || set -- --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
"$dir/bench/engine/engine_bench" "$@"
