#!/usr/bin/env bash
# Builds the benchmarks (own build dir, Release) and measures reading and
# writing of generated "year" and "decade" projects against their baselines.
# Arguments go to the benchmark program (e.g. --sizes=year, or Google
# Benchmark's own --benchmark_repetitions=N, or --free-timed to free what a
# reading case made inside the timing). Then it times an import of a
# 50,000-row Strong CSV export and one of 100,000 workouts with a name each
# (bench_import). The figures are bench_project's last eleven lines, the
# medians for the decade project
#   read/floor, read+file/floor, read/pugixml, write/floor, read decade ms,
#   peak MB per file MB, history all exercises ms, calendar month marks ms,
#   open to tabs filled / read, calendar click ms,
#   day coaching, histories not kept ms
# and the imports' best of five, "import strong 50k rows ms" and
# "import distinct 100k workouts ms". bench/start.sh times the start with a
# large catalogue.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_BENCH_BUILD_DIR:-$root/build-bench}"

ATHLODEX_EXTRA_PACKAGES="libbenchmark-dev libpugixml-dev" "$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DATHLODEX_BUILD_TESTS=OFF -DATHLODEX_BUILD_BENCH=ON
fi
cmake --build "$build" --parallel "$(nproc)" --target bench_project bench_peakread bench_undomemory \
    bench_import qxgenerate
cd "$build"
"$build/bin/bench_project" "$@"
exec "$build/bin/bench_import"
