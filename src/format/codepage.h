#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CodePageConverter;

// The code page of project files: texts are converted to it on writing and
// from it on reading. A character the code page cannot hold is written as '?',
// and so is a NUL, which would end the value it stands in.
class CodePage
{
public:
    // What a code page name is good for.
    enum class Check
    {
        Usable,
        Unknown, // the converter knows no code page of that name
        Refused, // known, but a project written in it could not be read again
    };

    // Only UTF-8 and the code pages of one byte per character that write
    // ASCII as ASCII (windows-125x, ISO-8859-x, KOI8-R, ...) are usable: in
    // them the bytes of '<', '>', '"', '&', '=' and the space always stand for
    // themselves. UTF-16, UTF-32, EBCDIC and multi-byte code pages are refused.
    static Check Classify(const QString& name);
    // The code page named (e.g. "UTF-8", "windows-1251") when it is usable,
    // else nothing.
    static std::optional<CodePage> FromName(const QString& name);
    static CodePage Utf8();
    // The code pages offered for reading a file in another one, in the order
    // shown: UTF-8, windows-1250 to 1258, the ISO-8859 pages, KOI8-R, KOI8-U.
    // Only those the converter knows are listed.
    static QStringList Choices();
    // Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates
    // or values past U+10FFFF). Files of the original program are in a
    // Windows ANSI code page and are almost never valid UTF-8.
    static bool IsValidUtf8(QByteArrayView bytes);
    // Whether the bytes look like UTF-16 text (either byte order): a
    // byte-order mark, or a start in which most code units are printable
    // ASCII characters, a zero byte always on the same side. No code page a
    // project is written in has zero bytes in its text.
    static bool LooksLikeUtf16(QByteArrayView bytes);

    QString Name() const { return m_name; }
    bool IsUtf8() const { return m_utf8; }

    QByteArray Encode(QStringView text) const;
    // UTF-16 units of the character starting at `i`: 2 for a surrogate pair, else 1.
    static qsizetype CharacterLength(QStringView text, qsizetype i);
    QString Decode(QByteArrayView bytes) const;

private:
    CodePage(const QString& name, bool utf8);

    QByteArray EncodeEachCharacter(QStringView text) const;

    QString m_name;
    bool m_utf8 = false;
    // Opening a converter is costly; copies of a code page share theirs.
    std::shared_ptr<CodePageConverter> m_converter;
};
