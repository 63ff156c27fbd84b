#pragma once

#include "langinfo.h"

#include <QList>
#include <QString>

// The language files live in the folder "lang" beside the executable (the
// build folder, a portable copy) or, installed, in the data folder
// (<prefix>/share/athlodex/lang beside <prefix>/bin).

// The language folder, without a trailing slash.
QString LangFolder();

// The language folder of an executable in `executableFolder`: "lang" beside
// it when that is a folder, else the installed data folder when that is one,
// else "lang" beside it.
QString LangFolderOf(const QString& executableFolder);

// Points the language folder elsewhere (tests, portable set-ups); an empty
// folder restores the executable's own.
void SetLangFolder(const QString& folder);

// The full path of `fileName` in the language folder.
QString MakeLangPath(const QString& fileName);

// Fills `list` with the language files of the folder, sorted by file name so
// that the menu reads the same on every system. Directories and files without
// a LANGUAGE entry are left out. `position` receives the 1-based place of the
// file named `storedFile` (exact, case-sensitive match), or 0 when it is not
// listed.
void EnumLanguages(QList<CLangInfo>& list, const QString& storedFile, int& position);
