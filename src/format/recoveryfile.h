#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// What a window had not saved when it last wrote it down, in one file that a
// later start can offer to restore: the project's text exactly as a save
// would write it, the pictures that differ from the files in the picture
// folder, and what the project's file held when the window last read or
// wrote it, so that a file changed since can be told.
//
//     "ATHLODEX RECOVERY\n", then a QDataStream (Qt 6.0 format, version 1):
//     project path, picture path, code page, read in fallback, base size,
//     base modification time, project text, picture count, (id, JPEG bytes)...
//
// The file is written through CheckedSaveFile, so it is there whole or not
// at all; one that does not read back to its end is no recovery.
struct RecoveryFile
{
    // A picture changed since the last save: the exercise and its JPEG bytes.
    struct Picture
    {
        qint32 praxisId = 0;
        QByteArray jpeg;
    };

    QString projectPath; // empty for a project never saved
    QString picturePath; // the path whose folder holds the pictures not listed
    QString codePage;    // the name of the code page the text is in
    bool readInFallback = false;
    // The project's file when the window last read or wrote it (-1: none).
    qint64 baseSize = -1;
    QDateTime baseModified;
    QByteArray projectText;
    QList<Picture> pictures;

    // Replaces the file at `path` with these contents; false, with the
    // system's reason in `reason`, when it could not.
    bool Write(const QString& path, QString& reason) const;
    // The contents of the file at `path`; none when it cannot be read or is
    // not a whole recovery file.
    static std::optional<RecoveryFile> Read(const QString& path);
};
