#!/usr/bin/env bash
# Installs the Debian packages the build needs, but only those that are missing,
# so that a second run costs nothing. Uses sudo only when not already root.
set -euo pipefail

# Qt Charts draws the progress window; its CMake files need those of Qt OpenGL,
# which the Debian package does not pull in.
packages=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev)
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
