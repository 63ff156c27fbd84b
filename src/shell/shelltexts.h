#pragma once

#include "lang/langdictionary.h"

#include <QString>

// The application's name: the caption of every message box and the end of the
// main window's title. Not a dictionary text, so it never changes with the
// language.
inline QString AppName()
{
    return QStringLiteral("Athlodex");
}
