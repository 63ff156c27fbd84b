#!/usr/bin/env bash
# Builds everything and runs every test. Tests run on Qt's offscreen platform
# with isolated settings, so they never touch a display or the user's own files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
