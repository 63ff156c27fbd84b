#!/usr/bin/env bash
# Runs a Windows program under Wine: the tests' runner (CMake's
# CMAKE_CROSSCOMPILING_EMULATOR) and scripts/windows.sh's. The Wine prefix is
# the build's own (ATHLODEX_WINEPREFIX, else build-windows/wine), not the
# user's ~/.wine. Without a display Qt draws offscreen with the DejaVu fonts
# Linux uses, so pictures of windows look as they do there.
#     wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${ATHLODEX_WINEPREFIX:-${ATHLODEX_WINDOWS_BUILD_DIR:-$root/build-windows}/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-Z:/usr/share/fonts/truetype/dejavu}"
if [ -z "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi
# Wine keeps variables beginning with QT_ for Qt programs of Linux and hands
# them to Windows programs only when they are named WINEQT_...
for name in $(compgen -e); do
    if [[ "$name" == QT_* ]]; then
        export "WINE$name=${!name}"
    fi
done
exec /usr/lib/wine/wine64 "$@"
