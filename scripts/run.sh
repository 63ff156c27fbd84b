#!/usr/bin/env bash
# Builds what changed and starts the application; arguments are passed on:
#     ./scripts/run.sh [PROJECT]                      open PROJECT instead of the last one
#     ./scripts/run.sh --screenshot FILE [PROJECT]    write a PNG of the main window and quit
#     ./scripts/run.sh --screenshot FILE --screenshot-progress EXERCISE [PROJECT]
#                                                     the same of EXERCISE's progress window
# The window opens on the X11 desktop (on Wayland through XWayland) with the
# xcb platform plugin that comes with qt6-base-dev; setup.sh installs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no desktop to open the window on (DISPLAY is not set)." >&2
    echo "Without one, a picture of the window: QT_QPA_PLATFORM=offscreen $0 --screenshot shot.png" >&2
    exit 1
fi
exec "$build/bin/athlodex" "$@"
