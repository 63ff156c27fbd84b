#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (own build dir, sanitizers on) and
# runs each for the given number of seconds:
#   fuzz/run.sh [SECONDS] [markupreader|projectreader|langfile|csvimport ...]
# Inputs reach 1 MB (ATHLODEX_FUZZ_MAX_LEN sets another largest size in
# bytes); the regression inputs of about that size are among the seeds.
# Every input that crashes, hangs or runs out of memory is kept in
# fuzz/regressions/<target>/, which the normal test suite replays. The growing
# corpus lives in the build dir (corpus/<target>), seeded from the test files.
# ATHLODEX_JOBS sets the number of build jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
max_len="${ATHLODEX_FUZZ_MAX_LEN:-1048576}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(markupreader projectreader langfile csvimport)

ATHLODEX_EXTRA_PACKAGES="clang libclang-rt-14-dev" "$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DATHLODEX_BUILD_TESTS=OFF -DATHLODEX_BUILD_FUZZ=ON
fi
cmake --build "$build" --parallel "${ATHLODEX_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

seeds_of() {
    case "$1" in
    langfile) find "$root/lang" -name '*.lng' ;;
    csvimport) find "$root/tests/data/import" -name '*.csv' ;;
    # The project reader's regressions give the markup reader large inputs too.
    *) find "$root/tests/data" "$root/fuzz/regressions/projectreader" -name '*.qx' ;;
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
    echo "== $target for ${seconds}s, inputs up to $max_len bytes"
    # Failing inputs go straight into the regressions folder (crash-*, timeout-*, oom-*).
    "$build/bin/fuzz_$target" "$corpus" "$regressions" "${dict[@]}" \
        -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$regressions/" 2>&1 | tee "$build/fuzz-$target.log" |
        grep -E '^(stat::number_of_executed_units|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)' || true
done
