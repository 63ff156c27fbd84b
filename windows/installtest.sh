#!/usr/bin/env bash
# Installs Athlodex with its installer into a fresh Wine prefix, silently,
# for the user alone and then for everyone, and checks what a user of each
# install gets: the files, the Start-menu entry, .qx files opening in
# Athlodex with its icon, the installed program starting from its folder and
# finding its language files; then uninstalls and checks that what was
# installed is gone while the user's project, backup and settings stay.
#     installtest.sh SETUP.exe [PROJECT.qx]
set -euo pipefail
setup="$1"
project="${2:-}"
check=installtest
. "$(dirname "$0")/testprefix.sh"
# The program opens a copy: opening writes a lock beside the project.
if [ -n "$project" ]; then
    cp "$project" "$work/$(basename "$project")"
    project="$work/$(basename "$project")"
fi
wine() { "$here/wine-run.sh" "$@"; }
# Every program of the prefix has ended (the uninstaller goes on in a copy
# of itself after the first one returns).
wine_wait() { WINEPREFIX="$ATHLODEX_WINEPREFIX" /usr/lib/wine/wineserver -w; }

wine wineboot --init >/dev/null 2>&1
wine_wait
drive_c="$ATHLODEX_WINEPREFIX/drive_c"
user_dir="$drive_c/users/$(id -un)"
[ -d "$user_dir" ] || fail "the Wine prefix has no user folder $user_dir"

# A value of a registry key ("" when there is none).
reg_value() { # KEY [VALUE]
    local args=("$1")
    if [ -n "${2:-}" ]; then args+=(/v "$2"); else args+=(/ve); fi
    wine reg query "${args[@]}" 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *[^ ]* *REG_[A-Z_]* *//p' | head -n 1
}

# The user's own files, which no uninstall touches.
documents="$user_dir/Documents/Тренировки"
mkdir -p "$documents" "$user_dir/AppData/Roaming/Athlodex/backups/old-1"
printf 'project\n' >"$documents/my.qx"
printf 'backup\n' >"$user_dir/AppData/Roaming/Athlodex/backups/old-1/000001.qx"
wine reg add 'HKCU\Software\Athlodex' /v language /t REG_SZ /d Russian.lng /f >/dev/null

check_install() { # MODE FOLDER CLASSES_ROOT START_MENU
    local mode="$1" folder="$2" classes="$3" start_menu="$4" file
    for file in athlodex.exe qxtool.exe uninstall.exe Qt6Core.dll Qt6Widgets.dll \
        platforms/qwindows.dll imageformats/qjpeg.dll lang/German.lng lang/Russian.lng \
        help/en.html help/de.html help/ru.html starter/en.qx \
        translations/qtbase_ru.qm licenses/QCustomPlot-GPL-3.0.txt; do
        [ -f "$folder/$file" ] || fail "$mode: $file is not installed in $folder"
    done
    [ ! -e "$folder/Qt6Test.dll" ] || fail "$mode: the test library is installed"
    [ -f "$start_menu/Athlodex.lnk" ] || fail "$mode: no Start-menu entry in $start_menu"
    [ "$(reg_value "$classes\\.qx")" = "Athlodex.Project" ] ||
        fail "$mode: .qx files are not Athlodex projects"
    local command
    command="$(reg_value "$classes\\Athlodex.Project\\shell\\open\\command")"
    [[ "$command" == *'\athlodex.exe" "%1"' ]] || fail "$mode: .qx files open with: $command"
    [[ "$(reg_value "$classes\\Athlodex.Project\\DefaultIcon")" == *'\athlodex.exe",0' ]] ||
        fail "$mode: .qx files have no icon of ours"

    # The installed program starts (in Russian: it found its language
    # files) and writes a picture of its window; qxtool reads a project.
    local windows_folder
    windows_folder="$(wine winepath -w "$folder" 2>/dev/null | tr -d '\r')"
    local shot="$work/$mode.png"
    wine "$folder/athlodex.exe" --screenshot "$(wine winepath -w "$shot" | tr -d '\r')" \
        ${project:+"$(wine winepath -w "$project" | tr -d '\r')"} >/dev/null 2>&1 ||
        fail "$mode: the installed athlodex.exe in $windows_folder did not start"
    [ "$(head -c 4 "$shot" | tail -c 3)" = "PNG" ] || fail "$mode: no picture of the window"
    if [ -n "$project" ]; then
        wine "$folder/qxtool.exe" export-json "$(wine winepath -w "$project" | tr -d '\r')" \
            >"$work/$mode.json" 2>/dev/null || fail "$mode: qxtool.exe export-json failed"
        grep -q '"codePage"' "$work/$mode.json" || fail "$mode: qxtool.exe wrote no project"
    fi
}

# KEPT: a file of the user's in the program's folder, which stays with it.
check_uninstall() { # MODE FOLDER CLASSES_ROOT START_MENU [KEPT]
    local mode="$1" folder="$2" classes="$3" start_menu="$4" kept="${5:-}"
    wine "$folder/uninstall.exe" /S "/$mode" >/dev/null 2>&1 || fail "$mode: the uninstaller failed"
    wine_wait
    if [ -n "$kept" ]; then
        [ "$(cd "$folder" && find . -mindepth 1)" = "./$kept" ] ||
            fail "$mode: the folder holds: $(cd "$folder" && find . -mindepth 1 | head)"
    else
        [ ! -e "$folder" ] || fail "$mode: left behind: $(cd "$folder" && find . | head)"
    fi
    [ ! -e "$start_menu/Athlodex.lnk" ] || fail "$mode: the Start-menu entry stays"
    [ -z "$(reg_value "$classes\\.qx")" ] || fail "$mode: .qx files still open with Athlodex"
    [ -z "$(reg_value "$classes\\Athlodex.Project\\shell\\open\\command")" ] ||
        fail "$mode: the file type stays"
    [ -z "$(reg_value "${classes%%\\*}\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Athlodex" DisplayName)" ] ||
        fail "$mode: the uninstall entry stays"
    [ -f "$documents/my.qx" ] || fail "$mode: the user's project is gone"
    [ -f "$user_dir/AppData/Roaming/Athlodex/backups/old-1/000001.qx" ] ||
        fail "$mode: the user's backup is gone"
    [ "$(reg_value 'HKCU\Software\Athlodex' language)" = "Russian.lng" ] ||
        fail "$mode: the settings are gone"
}

# For the user alone: no administrator rights needed.
folder="$user_dir/AppData/Local/Programs/Athlodex"
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
wine "$setup" /S /CurrentUser >/dev/null 2>&1 || fail "CurrentUser: the installer failed"
wine_wait
check_install CurrentUser "$folder" 'HKCU\Software\Classes' "$start_menu"
# A project the user saved in the program's folder stays there.
printf 'mine\n' >"$folder/saved-here.qx"
check_uninstall CurrentUser "$folder" 'HKCU\Software\Classes' "$start_menu" saved-here.qx
rm -r "$folder"

# For everyone (Wine's user is an administrator).
folder="$drive_c/Program Files/Athlodex"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
wine "$setup" /S /AllUsers >/dev/null 2>&1 || fail "AllUsers: the installer failed"
wine_wait
check_install AllUsers "$folder" 'HKLM\Software\Classes' "$start_menu"
check_uninstall AllUsers "$folder" 'HKLM\Software\Classes' "$start_menu"
echo "installtest: installed, started and removed for the user alone and for everyone"
