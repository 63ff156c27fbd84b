#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (own build dir, sanitizers on) and
# runs each for the given number of seconds:
#   fuzz/run.sh [SECONDS] [markupreader|projectreader|langfile|csvimport ...]
# Every input that crashes, hangs or runs out of memory is kept in
# fuzz/regressions/<target>/, which the normal test suite replays. The growing
# corpus lives in the build dir (corpus/<target>), seeded from the test files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(markupreader projectreader langfile csvimport)

ATHLODEX_EXTRA_PACKAGES="clang libclang-rt-14-dev" "$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DATHLODEX_BUILD_TESTS=OFF -DATHLODEX_BUILD_FUZZ=ON
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

seeds_of() {
    case "$1" in
    langfile) find "$root/lang" -name '*.lng' ;;
    csvimport) find "$root/tests/data/import" -name '*.csv' ;;
    *) find "$root/tests/data" -name '*.qx' ;;
    esac
}

for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    regressions="$root/fuzz/regressions/$target"
    mkdir -p "$corpus" "$regressions"
    seeds_of "$target" | xargs -r cp -n -t "$corpus"
    dict=()
    case "$target" in
    langfile) ;;
    csvimport) dict=(-dict="$root/fuzz/csv.dict") ;;
    *) dict=(-dict="$root/fuzz/qx.dict") ;;
    esac
    echo "== $target for ${seconds}s"
    # Failing inputs go straight into the regressions folder (crash-*, timeout-*, oom-*).
    "$build/bin/fuzz_$target" "$corpus" "$regressions" "${dict[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$regressions/" 2>&1 | tee "$build/fuzz-$target.log" |
        grep -E '^(stat::number_of_executed_units|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)' || true
done
