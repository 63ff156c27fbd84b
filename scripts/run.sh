#!/usr/bin/env bash
# Builds what changed and starts the application; arguments are passed on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
exec "$build/bin/qxtool" --help "$@"
