#!/usr/bin/env bash
# Times the application's start with a large catalogue: for each count (by
# default 30000 100000 300000) a project of that many exercises and nothing
# else (qxgenerate exercises N), opened from the command line on the
# offscreen platform until the main window is shown and pictured
# (--screenshot), then closed; the best of three runs, with settings of its
# own in a temporary folder. Prints "start N exercises s X" per count.
#   bench/start.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_BENCH_BUILD_DIR:-$root/build-bench}"
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(30000 100000 300000)

ATHLODEX_EXTRA_PACKAGES="libbenchmark-dev libpugixml-dev" "$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DATHLODEX_BUILD_TESTS=OFF -DATHLODEX_BUILD_BENCH=ON
fi
cmake --build "$build" --parallel "${ATHLODEX_JOBS:-$(nproc)}" --target athlodex qxgenerate

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

for n in "${counts[@]}"; do
    project="$work/catalogue-$n.qx"
    "$build/bin/qxgenerate" exercises "$n" "$project"
    best=""
    for run in 1 2 3; do
        rm -f "$work/shot.png"
        start=$(date +%s.%N)
        "$build/bin/athlodex" --screenshot "$work/shot.png" "$project"
        end=$(date +%s.%N)
        [ -s "$work/shot.png" ] || { echo "start.sh: no picture of the window for $n" >&2; exit 1; }
        best=$(awk -v s="$start" -v e="$end" -v b="$best" \
            'BEGIN { t = e - s; if (b == "" || t < b) b = t; print b }')
    done
    printf 'start %s exercises s %.2f\n' "$n" "$best"
done
