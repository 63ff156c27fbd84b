#!/usr/bin/env bash
# Installs the build into a fresh prefix, with a home folder of its own, and
# checks what a user of that install gets: every file in its place (the
# language files, the user guide and the starter projects too), .qx files
# known as Athlodex projects and opened by Athlodex, and the installed program
# running in Russian from its installed language files.
#     installtest.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "installtest: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in \
    bin/athlodex bin/qxtool \
    share/athlodex/lang/German.lng share/athlodex/lang/Russian.lng \
    share/athlodex/help/en.html share/athlodex/help/de.html share/athlodex/help/ru.html \
    share/athlodex/help/guide.css \
    share/athlodex/starter/en.qx share/athlodex/starter/de.qx share/athlodex/starter/ru.qx \
    share/applications/org.athlodex.Athlodex.desktop \
    share/mime/packages/org.athlodex.Athlodex.xml \
    share/icons/hicolor/scalable/apps/org.athlodex.Athlodex.svg \
    share/metainfo/org.athlodex.Athlodex.metainfo.xml; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for folder in lang help starter; do
    [ ! -e "$prefix/bin/$folder" ] || fail "$folder/ is installed beside the program"
done

# The user's own folders, as for an install with --prefix ~/.local.
export HOME="$work/home"
export XDG_DATA_HOME="$prefix/share"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_DIRS="$prefix/share:/usr/share"
mkdir -p "$XDG_CONFIG_HOME"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

# The type of .qx files, and the program that opens them.
update-mime-database "$prefix/share/mime"
grep -qx 'application/x-athlodex-project:\*\.qx' "$prefix/share/mime/globs" ||
    fail "the mime database does not map *.qx to application/x-athlodex-project"
update-desktop-database "$prefix/share/applications"
opener="$(xdg-mime query default application/x-athlodex-project)"
[ "$opener" = "org.athlodex.Athlodex.desktop" ] ||
    fail "xdg-mime names \"$opener\" as the program for .qx files"

# A screenshot in Russian from the installed program equals one from the
# build folder, and differs from one in English: the installed program found
# its language files.
settings="$XDG_CONFIG_HOME/Athlodex/Athlodex.ini"
shot() { # PROGRAM LANGUAGE_FILE PNG
    mkdir -p "$(dirname "$settings")"
    printf '[General]\nlanguage=%s\nruns=0\n' "$2" >"$settings"
    "$1" --screenshot "$3" >/dev/null 2>&1 || fail "$1 --screenshot failed"
}
shot "$prefix/bin/athlodex" Russian.lng "$work/installed.png"
shot "$build/bin/athlodex" Russian.lng "$work/built.png"
shot "$prefix/bin/athlodex" "" "$work/english.png"
cmp -s "$work/installed.png" "$work/built.png" ||
    fail "the installed program in Russian does not look as the one built"
! cmp -s "$work/installed.png" "$work/english.png" ||
    fail "the installed program in Russian looks as in English"
"$prefix/bin/qxtool" lang "$prefix/share/athlodex/lang/Russian.lng" >/dev/null ||
    fail "the installed qxtool does not run"
echo "installtest: all in place"
