#!/usr/bin/env bash
# Builds Athlodex for 64-bit Windows on a Debian machine, cross-compiled with
# MinGW-w64:
#     ./scripts/windows.sh          the installer build-windows/Athlodex-<version>-setup.exe
#                                   and the portable build-windows/Athlodex-<version>-windows.zip
#     ./scripts/windows.sh test     builds the test suite too and runs it under Wine
#     ./scripts/windows.sh qt       only builds (once) the Qt for Windows the others use
#
# Qt for MinGW is built once from Debian's own qt6-base source package into
# ${XDG_CACHE_HOME:-$HOME/.cache}/athlodex/ and reused on later runs; QCustomPlot,
# which draws the progress charts, comes from Debian's qcustomplot source
# package. Both need a deb-src line for the installed Debian suite, which this
# script adds to the apt sources when there is none.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ATHLODEX_WINDOWS_BUILD_DIR:-$root/build-windows}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/athlodex"
jobs="${ATHLODEX_JOBS:-$(nproc)}"
triplet=x86_64-w64-mingw32
toolchain="$root/windows/mingw-w64-x86_64.cmake"
# Qt's host tools (moc, rcc, uic) of the installed qt6-base-dev-tools, the
# same Qt version as the one built for Windows.
qt_host=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

log() { echo "windows.sh: $*" >&2; }

# The Linux packages the Windows build runs on, besides those of the Linux
# build (the same Qt's host tools: moc, rcc, uic; rsvg-convert; Qt's own
# translations, which are the same files on every system): the cross
# compiler, NSIS, Wine to run the tests and icotool for the .ico.
install_packages() {
    ATHLODEX_EXTRA_PACKAGES="g++-mingw-w64-x86-64-posix qt6-base-dev-tools xz-utils nsis wine64 icoutils zip unzip locales" \
        "$root/scripts/setup.sh"
}

# apt-get source needs a deb-src line; add one for the installed suite (the
# suite of the first deb line) when apt knows no source package of Qt yet.
ensure_deb_src() {
    if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
        return
    fi
    local suite
    suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    log "adding a deb-src line for Debian $suite"
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/athlodex-deb-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    "${sudo_cmd[@]}" apt-get update -qq
}

# Unpacks a Debian source package into $cache/src (once) and prints its folder.
source_package() {
    local name="$1" dir
    mkdir -p "$cache/src"
    dir="$(find "$cache/src" -maxdepth 1 -type d -name "$name-*" | sort | tail -n 1)"
    if [ -z "$dir" ]; then
        ensure_deb_src
        (cd "$cache/src" && apt-get source -qq "$name" >&2)
        dir="$(find "$cache/src" -maxdepth 1 -type d -name "$name-*" | sort | tail -n 1)"
    fi
    [ -n "$dir" ] || { log "could not unpack the source package $name"; exit 1; }
    echo "$dir"
}

qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+-].*//'; }

# Qt for Windows, built from the same version as the host tools it uses.
# The whole configured Qt is built, so that its install step finds every
# library it installs (the entry point and device-discovery libraries among
# them); what Athlodex does not load is switched off in configure_qt instead.
build_qt() {
    qt_prefix="$cache/qt-$(qt_version)-mingw"
    if [ -f "$qt_prefix/.complete" ]; then
        return
    fi
    local src qt_build
    src="$(source_package qt6-base)"
    qt_build="$cache/qt-$(qt_version)-mingw-build"
    log "building Qt $(qt_version) for Windows into $qt_prefix (once; this takes long)"
    # A build that was interrupted goes on where it stopped, as configured,
    # unless the toolchain file it was configured with has gone (a cache made
    # by an older script from a clone since deleted): then it is configured
    # again with the cache's own copy, and ninja keeps what was compiled.
    if [ ! -f "$qt_build/build.ninja" ] || ! configured_toolchain_exists "$qt_build"; then
        rm -f "$qt_build/CMakeCache.txt"
        configure_qt "$src" "$qt_build"
    fi
    nice -n 10 cmake --build "$qt_build" --parallel "$jobs"
    cmake --install "$qt_build" >"$cache/qt-install.log" 2>&1 ||
        { tail -n 20 "$cache/qt-install.log"; log "Qt's install failed (whole log: $cache/qt-install.log)"; exit 1; }
    touch "$qt_prefix/.complete"
}

# The toolchain file Qt's build folder was configured with still exists.
configured_toolchain_exists() { # BUILD
    local file
    file="$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$1/CMakeCache.txt" 2>/dev/null)"
    [ -n "$file" ] && [ -f "$file" ]
}

# The toolchain file of Qt's build lives in the cache beside it, so that a
# cached Qt outlives the clone that built it and serves every other one.
cached_toolchain() {
    mkdir -p "$cache"
    cp -u "$toolchain" "$cache/mingw-w64-x86_64.cmake"
    echo "$cache/mingw-w64-x86_64.cmake"
}

# Debian's tarball has no Wintab headers (tablet events), and the Windows
# platform plugin of this version needs OpenGL (opengl32 comes with MinGW).
configure_qt() { # SOURCE BUILD
    cmake -S "$1" -B "$2" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$(cached_toolchain)" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qt_host[@]}" \
        -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF \
        -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF >"$cache/qt-configure.log" 2>&1 ||
        { tail -n 40 "$cache/qt-configure.log"; log "Qt's configure failed (whole log: $cache/qt-configure.log)"; exit 1; }
}

# Debian's QCustomPlot source: the one widget file the progress charts use.
qcustomplot_source() { source_package qcustomplot; }

version() { sed -n 's/^project(Athlodex VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"; }

# Configures (first time only) and builds Athlodex, qxtool and, with "test",
# the tests for Windows into $build. Qt's toolchain file wraps ours with the
# host tools and the Qt for Windows.
build_athlodex() {
    local tests="$1"
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" -B "$build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
            -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
            "${qt_host[@]}" \
            -DCMAKE_BUILD_TYPE=Release \
            -DATHLODEX_QCUSTOMPLOT_SOURCE_DIR="$(qcustomplot_source)" \
            -DCMAKE_CROSSCOMPILING_EMULATOR="$root/windows/wine-run.sh" \
            -DATHLODEX_BUILD_TESTS="$tests"
    else
        cmake -S "$root" -B "$build" -DATHLODEX_BUILD_TESTS="$tests" >/dev/null
    fi
    cmake --build "$build" --parallel "$jobs"
    deploy_runtime "$build/bin"
}

# What a Windows program of ours needs beside it: the MinGW runtime, the Qt
# libraries and the plugins Qt loads (the Windows and offscreen platforms,
# the Windows style, the picture formats), and Qt's own translations.
deploy_runtime() {
    local bin="$1" dll plugin
    mkdir -p "$bin/translations"
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        cp -u "$($triplet-g++-posix -print-file-name="$dll")" "$bin/"
    done
    for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6Test; do
        cp -u "$qt_prefix/bin/$dll.dll" "$bin/"
    done
    for plugin in platforms/qwindows platforms/qoffscreen styles/qwindowsvistastyle \
        imageformats/qjpeg imageformats/qgif imageformats/qico; do
        mkdir -p "$bin/$(dirname "$plugin")"
        cp -u "$qt_prefix/plugins/$plugin.dll" "$bin/$plugin.dll"
    done
    cp -u /usr/share/qt6/translations/qtbase_*.qm "$bin/translations/"
}

# The program as it is installed, in $build/Athlodex-<version>: everything of
# bin/ but the tests, and the licences of the libraries it ships.
stage() {
    stage_dir="$build/Athlodex-$(version)"
    rm -rf "$stage_dir"
    mkdir -p "$stage_dir/licenses"
    (cd "$build/bin" && cp -r athlodex.exe qxtool.exe lang help starter translations platforms styles \
        imageformats libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
        Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll "$stage_dir/")
    local qt_src
    qt_src="$(source_package qt6-base)"
    cp "$qt_src/LICENSES/LGPL-3.0-only.txt" "$stage_dir/licenses/Qt-LGPL-3.0.txt"
    cp "$(qcustomplot_source)/GPL.txt" "$stage_dir/licenses/QCustomPlot-GPL-3.0.txt"
}

# The portable zip: the staged folder as it is, to run from anywhere.
make_zip() {
    local zip="$build/Athlodex-$(version)-windows.zip"
    rm -f "$zip"
    (cd "$build" && zip -q -r -X "$zip" "$(basename "$stage_dir")")
    log "portable: $zip"
}

# The installer. It installs and removes the staged files one by one, from
# two lists made here (NSIS paths use backslashes).
make_installer() {
    local setup="$build/Athlodex-$(version)-setup.exe" path
    {
        (cd "$stage_dir" && find . -mindepth 1 -type d | sort) | while read -r path; do
            path="${path#./}"
            echo "CreateDirectory \"\$INSTDIR\\${path//\//\\}\""
        done
        (cd "$stage_dir" && find . -type f | sort) | while read -r path; do
            path="${path#./}"
            echo "File \"/oname=${path//\//\\}\" \"$stage_dir/$path\""
        done
    } >"$build/files.nsh"
    {
        (cd "$stage_dir" && find . -type f | sort) | while read -r path; do
            path="${path#./}"
            echo "Delete \"\$INSTDIR\\${path//\//\\}\""
        done
        (cd "$stage_dir" && find . -mindepth 1 -type d | sort -r) | while read -r path; do
            path="${path#./}"
            echo "RMDir \"\$INSTDIR\\${path//\//\\}\""
        done
    } >"$build/unfiles.nsh"
    makensis -V2 -DVERSION="$(version)" -DFILES="$build/files.nsh" \
        -DUNFILES="$build/unfiles.nsh" -DICON="$build/icons/athlodex.ico" \
        -DOUTFILE="$setup" "$root/windows/athlodex.nsi"
    log "installer: $setup"
}

main() {
    local what="${1:-package}"
    install_packages
    build_qt
    case "$what" in
    qt) ;;
    package)
        build_athlodex OFF
        stage
        make_zip
        make_installer
        ;;
    test)
        build_athlodex ON
        stage
        make_installer
        # CTest boots the Wine prefixes itself, each in the zone of its tests
        # (tests/CMakeLists.txt); a Wine program started here, without a zone,
        # would leave services behind that start in UTC while the tests run.
        cd "$build"
        ctest --output-on-failure --parallel "$jobs" "${@:2}"
        ;;
    *)
        log "unknown command: $what (none, test or qt)"
        exit 2
        ;;
    esac
}

main "$@"
