#pragma once

#include <QByteArray>

// Damage done to a project file the ways disks, copies and hand edits do it,
// for the tests that read damaged files. A marker that is not found leaves
// the bytes as they are, so that the test reading them fails.
namespace DamagedProject {

// The first `marker` with its byte at `offset` replaced by `to`.
inline QByteArray Flipped(QByteArray bytes, const QByteArray& marker, qsizetype offset, char to)
{
    const qsizetype at = bytes.indexOf(marker);
    if (at >= 0)
        bytes[at + offset] = to;
    return bytes;
}

// `count` zero bytes written from `offset` bytes into the first `marker` on.
inline QByteArray Zeroed(QByteArray bytes, const QByteArray& marker, qsizetype offset,
                         qsizetype count)
{
    const qsizetype at = bytes.indexOf(marker);
    if (at >= 0)
        bytes.replace(at + offset, count, QByteArray(count, '\0'));
    return bytes;
}

// The first `what` replaced by `with`.
inline QByteArray Replaced(QByteArray bytes, const QByteArray& what, const QByteArray& with)
{
    const qsizetype at = bytes.indexOf(what);
    if (at >= 0)
        bytes.replace(at, what.size(), with);
    return bytes;
}

// As an editor reformats it: every space between the parts of a tag becomes a
// line break and a tab, and every line ends in CR LF; quoted values keep
// their bytes.
inline QByteArray Reformatted(const QByteArray& bytes)
{
    QByteArray out;
    bool inTag = false;
    bool inQuote = false;
    for (char c : bytes) {
        if (inQuote) {
            inQuote = c != '"';
            out += c;
        } else if (inTag && c == '"') {
            inQuote = true;
            out += c;
        } else if (inTag && c == ' ') {
            out += "\r\n\t";
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            inTag = c == '<' || (inTag && c != '>');
            out += c;
        }
    }
    return out;
}

} // namespace DamagedProject
