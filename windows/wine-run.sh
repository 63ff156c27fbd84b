#!/usr/bin/env bash
# Runs a Windows program under Wine: the tests' runner (CMake's
# CMAKE_CROSSCOMPILING_EMULATOR) and scripts/windows.sh's. The Wine prefix is
# the build's own (ATHLODEX_WINEPREFIX, else build-windows/wine), not the
# user's ~/.wine. Without a display Qt draws offscreen with the DejaVu Sans
# font Linux uses, so pictures of windows look as they do there.
#     wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${ATHLODEX_WINEPREFIX:-${ATHLODEX_WINDOWS_BUILD_DIR:-$root/build-windows}/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Qt's offscreen platform draws with the fonts of one folder and, finding no
# family by the name it asks for, falls back to one of them (DejaVu Serif of
# Debian's DejaVu folder): a folder of DejaVu Sans alone, the family Linux
# draws with, makes the pictures the same.
if [ -z "${QT_QPA_FONTDIR:-}" ]; then
    fonts="${ATHLODEX_WINDOWS_BUILD_DIR:-$root/build-windows}/fonts"
    if [ ! -f "$fonts/DejaVuSans.ttf" ]; then
        mkdir -p "$fonts"
        for face in DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique; do
            ln -sf "/usr/share/fonts/truetype/dejavu/$face.ttf" "$fonts/$face.ttf"
        done
    fi
    export QT_QPA_FONTDIR="Z:$fonts"
fi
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
