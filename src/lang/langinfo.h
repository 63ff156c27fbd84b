#pragma once

#include <QString>

// One language the user can choose.
struct CLangInfo
{
    // The file's name within the language folder; empty for the built-in texts.
    QString fileName;
    // The name shown in the language menu: the file's LANGUAGE entry.
    QString displayName;
};
