#!/usr/bin/env bash
# Installs the Debian packages the build needs, but only those that are missing,
# so that a second run costs nothing. Uses sudo only when not already root.
set -euo pipefail

# The desktop tools check and register the installed files (tests run them);
# dpkg-dev lets CPack find the package's dependencies; rsvg-convert makes the
# icon's pictures from its SVG. Qt's own translations put its buttons and
# dialogs in the chosen language. poppler-utils: pdftotext, with which the
# print tests read the PDF they print. QCustomPlot draws the progress window.
packages=(g++ cmake ninja-build qt6-base-dev libqcustomplot-dev librsvg2-bin
    desktop-file-utils appstream shared-mime-info xdg-utils dpkg-dev
    qt6-translations-l10n poppler-utils)
if [ "${ATHLODEX_EXTRA_PACKAGES:-}" != "" ]; then
    read -r -a extra <<<"$ATHLODEX_EXTRA_PACKAGES"
    packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
