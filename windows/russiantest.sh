#!/usr/bin/env bash
# Athlodex on a Russian Windows (Wine with LANG=ru_RU.UTF-8, whose ANSI code
# page is windows-1251): a project of the original program, in windows-1251
# with Cyrillic names, in a folder with a Cyrillic name, opens with the names
# right and is written back byte for byte; the program keeps its settings in
# the registry, under HKEY_CURRENT_USER\Software\Athlodex, the project's
# Windows path among them.
#     russiantest.sh BIN_DIR SAMPLE_DIR
set -euo pipefail
bin="$1"
sample="$2"
check=russiantest
. "$(dirname "$0")/testprefix.sh"

# The Russian locale of the C library, made here so that the machine's own
# locales stay as they are.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" 2>/dev/null ||
    [ -d "$work/locale/ru_RU.UTF-8" ] || fail "could not make the ru_RU.UTF-8 locale"
export LOCPATH="$work/locale" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
wine() { "$here/wine-run.sh" "$@"; }
winpath() { wine winepath -w "$1" 2>/dev/null | tr -d '\r'; }

wine wineboot --init >/dev/null 2>&1
WINEPREFIX="$ATHLODEX_WINEPREFIX" /usr/lib/wine/wineserver -w
folder="$ATHLODEX_WINEPREFIX/drive_c/users/$(id -un)/Documents/Тренировки"
mkdir -p "$folder"
# The sample project with Cyrillic names, in windows-1251.
sed -e 's/"Exercise name"/"Приседания со штангой"/g' -e 's/"Complex"/"Ноги"/' \
    -e 's/"Journal"/"Осень"/' "$sample/sample.qx" | iconv -f UTF-8 -t WINDOWS-1251 >"$folder/дневник.qx"
cp "$sample/4711.jpg" "$folder/"
project="$(winpath "$folder/дневник.qx")"
[[ "$project" == 'C:\users\'*'\Documents\Тренировки\дневник.qx' ]] || fail "the project is at $project"

# The names read right, in the code page of the system.
wine "$bin/qxtool.exe" export-json "$project" >"$work/project.json" 2>"$work/stderr" ||
    fail "qxtool.exe export-json: $(cat "$work/stderr")"
grep -q '"codePage": *"windows-1251"' "$work/project.json" ||
    fail "not read in windows-1251: $(grep codePage "$work/project.json")"
grep -q '"Приседания со штангой"' "$work/project.json" || fail "the exercise's name is not right"
grep -q '"Осень"' "$work/project.json" || fail "the journal's name is not right"

# Written back as the application saves: byte for byte.
wine "$bin/qxtool.exe" roundtrip "$project" "$(winpath "$folder")\\копия.qx" 2>"$work/stderr" ||
    fail "qxtool.exe roundtrip: $(cat "$work/stderr")"
cmp "$folder/дневник.qx" "$folder/копия.qx" || fail "the project written back differs"

# The program opens it and, on its way out, keeps its settings in the registry.
wine "$bin/athlodex.exe" --screenshot "$(winpath "$work/shot.png")" "$project" >/dev/null 2>&1 ||
    fail "athlodex.exe did not run"
[ "$(head -c 4 "$work/shot.png" | tail -c 3)" = "PNG" ] || fail "no picture of the window"
# reg writes in the console's code page (866 on a Russian system).
wine reg query 'HKCU\Software\Athlodex' | iconv -f CP866 -t UTF-8 | tr -d '\r' >"$work/registry.txt"
cat "$work/registry.txt"
grep -q "^ *project *REG_SZ *${project//\\/\\\\}\$" "$work/registry.txt" ||
    fail "the registry holds no project $project"
grep -q '^ *FrameW *REG_DWORD *0x' "$work/registry.txt" || fail "no window placement in the registry"
echo "russiantest: windows-1251 read and written back, settings in the registry"
