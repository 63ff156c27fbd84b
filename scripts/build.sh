#!/usr/bin/env bash
# Configures (first time only) and builds the tree incrementally into build/,
# with as many jobs as there are cores (ATHLODEX_JOBS sets another number).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" --parallel "${ATHLODEX_JOBS:-$(nproc)}"
