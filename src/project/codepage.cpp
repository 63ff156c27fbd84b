#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

std::optional<CodePage> CodePage::FromName(const QString& name)
{
    const QByteArray latin = name.toLatin1();
    const std::optional<QStringConverter::Encoding> builtin =
        QStringConverter::encodingForName(latin.constData());
    if (builtin == QStringConverter::Utf8)
        return CodePage(name, true);
    if (name.isEmpty() || !QStringEncoder(latin.constData()).isValid())
        return std::nullopt;
    return CodePage(name, false);
}

CodePage::CodePage(const QString& name, bool utf8) : m_name(name), m_utf8(utf8)
{
    if (!utf8) {
        const QByteArray latin = name.toLatin1();
        // Stateless: every text is converted on its own, nothing carries over.
        const auto flags =
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInvalidToNull;
        m_encoder = std::make_shared<QStringEncoder>(latin.constData(), flags);
        m_decoder =
            std::make_shared<QStringDecoder>(latin.constData(), QStringConverter::Flag::Stateless);
    }
}

CodePage CodePage::Utf8()
{
    return CodePage(QStringLiteral("UTF-8"), true);
}

// A NUL character does not fit either: a value ends at a NUL byte, so one
// written would cut the text short when it is read again. It becomes '?'.
QByteArray CodePage::Encode(QStringView text) const
{
    if (m_utf8) {
        QByteArray bytes = text.toUtf8(); // a lone surrogate becomes '?'
        return bytes.contains('\0') ? bytes.replace('\0', '?') : bytes;
    }
    // The converter puts a NUL byte where a character does not fit (or for a
    // NUL); only then is the text encoded again character by character to put
    // '?' there.
    QByteArray bytes = m_encoder->encode(text);
    if (bytes.contains('\0'))
        return EncodeEachCharacter(text);
    return bytes;
}

qsizetype CodePage::CharacterLength(QStringView text, qsizetype i)
{
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

QByteArray CodePage::EncodeEachCharacter(QStringView text) const
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = CharacterLength(text, i);
        const QStringView character = text.sliced(i, width);
        const QByteArray one = m_encoder->encode(character);
        if (one.contains('\0'))
            bytes.append('?');
        else
            bytes.append(one);
        i += width;
    }
    return bytes;
}

QString CodePage::Decode(QByteArrayView bytes) const
{
    if (m_utf8)
        return QString::fromUtf8(bytes);
    return m_decoder->decode(bytes);
}
