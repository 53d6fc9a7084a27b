#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them on a generated shop. The data file is made on the first
# run at each scale and kept in bench-data/; delete it after a change to db/schema.sql.
#   bench/run.sh [SCALE] [Google Benchmark flags]      SCALE 1 = full size (the default), 0.01 = quick
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scale=${1:-1}
[ $# -gt 0 ] && shift
build="$root/build-bench"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVROL_BENCH=ON -DKAVROL_TESTS=OFF
fi
cmake --build "$build" --parallel "$(nproc)"
exec "$build/bin/kavrol_bench" --data="$root/bench-data/scale-$scale/Kavrol.db" --scale="$scale" "$@"
