#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QStringDecoder;
class QStringEncoder;

// The code page of project files: texts are converted to it on writing and
// from it on reading. A character the code page cannot hold is written as '?',
// and so is a NUL, which would end the value it stands in.
class CodePage
{
public:
    // The code page named (any name the converter knows, e.g. "UTF-8",
    // "windows-1251"), or nothing for an unknown name.
    static std::optional<CodePage> FromName(const QString& name);
    static CodePage Utf8();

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
    std::shared_ptr<QStringEncoder> m_encoder;
    std::shared_ptr<QStringDecoder> m_decoder;
};
