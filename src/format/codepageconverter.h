#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

// Converts texts to and from one code page, named as on Linux ("UTF-8",
// "windows-1251", "cp1251", "ISO-8859-5", "KOI8-R"). Qt converts what it
// knows; on Windows, where Qt knows only UTF-8, UTF-16, UTF-32, Latin-1 and
// the system's ANSI code page, the system converts the other code pages,
// found by their number. Every text is converted on its own: nothing carries
// over from one call to the next.
class CodePageConverter
{
public:
    explicit CodePageConverter(const QString& name);

    // Whether the code page is known here.
    bool IsValid() const;
    // A character the code page cannot hold becomes a NUL byte.
    QByteArray Encode(QStringView text);
    QString Decode(QByteArrayView bytes);

    // The name of the system's ANSI code page on Windows ("windows-1251",
    // or "UTF-8" where the system writes UTF-8); empty elsewhere.
    static QString SystemAnsiName();

private:
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
    // The Windows code page number where the system converts.
    std::optional<unsigned> m_windowsCodePage;
};
