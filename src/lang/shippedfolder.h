#pragma once

#include <QString>

// What ships with the program besides its executables lies in folders named
// after what they hold: "lang" (the language files), "help" (the user guide)
// and "starter" (the starter projects). Each is found beside the executable
// (the build folder, a portable copy) or, installed, in the data folder
// (<prefix>/share/athlodex/<name> beside <prefix>/bin).

// The shipped folder `name`, without a trailing slash.
QString ShippedFolder(const QString& name);

// The shipped folder `name` of an executable in `executableFolder`: `name`
// beside it when that is a folder, else the installed data folder when that
// is one, else `name` beside it.
QString ShippedFolderOf(const QString& executableFolder, const QString& name);

// Points the shipped folder `name` elsewhere (tests, portable set-ups); an
// empty folder restores the executable's own.
void SetShippedFolder(const QString& name, const QString& folder);
