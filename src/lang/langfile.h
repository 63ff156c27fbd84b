#pragma once

#include "boundedfileread.h"

#include <QString>
#include <QStringView>
#include <functional>

class CLangEntries;

// A language file: 16-bit little-endian text whose lines of the form
//     "KEY" = "text"
// set texts; every other line is a comment. Keys are stored upper-cased
// (ASCII letters only). Quoted strings know the escapes \n, \r, \t and \x for
// any other character x; a string without a closing quote runs to the line end.
// Only a regular file of at most MaxFileSize bytes is read (BoundedFileRead):
// a pipe, a device or a folder is refused without waiting, and no file costs
// more than that much memory and one pass over its bytes.
class CLangFile
{
public:
    // Far above any real language file (the shipped ones have about 40 KB).
    static constexpr qint64 MaxFileSize = 8 << 20;

    // How far a file that could be read was whole.
    enum class Damage
    {
        None,
        OddLength,       // a single last byte was dropped
        BrokenSurrogate, // reading ended at an unpaired surrogate
        NotUtf16,        // nothing was read: the file is 8-bit text (UTF-8, a code page)
    };

    // The key whose value names the language ("LANGUAGE").
    static QString LanguageKey();

    // The key and value of an entry line; false for a comment, a malformed
    // line, or an entry whose key or value is empty.
    static bool ParseLine(QStringView line, QString& key, QString& value);

    // Adds every entry of the file at `path` to `entries`; of two lines with
    // the same key the later wins. False, with `entries` untouched, when the
    // file is refused, cannot be read or is not UTF-16 (`damage` NotUtf16);
    // `outcome` then says why it was refused.
    static bool ReadEntries(const QString& path, CLangEntries& entries, Damage* damage = nullptr,
                            BoundedFileRead::Outcome* outcome = nullptr);

    // The value of the first LANGUAGE entry: the name the language goes by in
    // the menu. False when the file cannot be read or has no such entry.
    static bool ReadLanguageName(const QString& path, QString& name);

private:
    // Called for each entry in file order; returning false stops the reading.
    using Visitor = std::function<bool(const QString& key, const QString& value)>;
    static bool Visit(const QString& path, const Visitor& visitor, Damage* damage,
                      BoundedFileRead::Outcome* outcome);
};
