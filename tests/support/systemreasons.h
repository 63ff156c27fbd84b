#pragma once

#include <QString>
#include <QtGlobal>

// The system's own words for the errors the tests bring about, as the
// messages quote them (on Windows, those of Wine, which the tests run under).
class SystemReasons
{
public:
    // Writing into a folder that does not exist.
    static QString NoSuchFolder()
    {
#ifdef Q_OS_WIN
        return QStringLiteral("Path not found");
#else
        return QStringLiteral("No such file or directory");
#endif
    }

    // Reading a file that does not exist.
    static QString NoSuchFile()
    {
#ifdef Q_OS_WIN
        return QStringLiteral("File not found.");
#else
        return QStringLiteral("No such file or directory");
#endif
    }
};
