#pragma once

#include "filebytes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Fixture files for the language tests, written into temporary folders.

// `text` as UTF-16LE bytes, with a byte-order mark in front when `bom` is set.
inline QByteArray Utf16Bytes(const QString& text, bool bom = true)
{
    QByteArray bytes;
    if (bom)
        bytes.append("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

inline bool WriteLangFile(const QString& path, const QString& text, bool bom = true)
{
    return WriteBytes(path, Utf16Bytes(text, bom));
}
