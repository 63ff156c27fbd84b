#include "codepage.h"

#include "codepageconverter.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether a project written through this converter reads back: ASCII goes
// both ways unchanged, every byte stands for one character on its own, and no
// other character is written with ASCII bytes (as the 7-bit pages with shift
// sequences do).
bool KeepsMarkup(CodePageConverter& converter)
{
    QByteArray ascii = "\t\r\n";
    for (char c = ' '; c < 0x7f; ++c)
        ascii.append(c);
    const QString text = QString::fromLatin1(ascii);
    if (converter.Encode(text) != ascii || converter.Decode(ascii) != text)
        return false;

    // One byte, one character: each byte decodes on its own to at most one
    // character, and decoding all of them at once joins none to its neighbour.
    QByteArray every;
    QString oneByOne;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString one = converter.Decode(QByteArrayView(&byte, 1));
        if (one.size() > 1)
            return false;
        every.append(byte);
        oneByOne.append(one);
    }
    if (converter.Decode(every) != oneByOne)
        return false;

    // Characters no single-byte page holds come out as the converter's mark
    // for "does not fit" (NUL, '?' or SUB), never as other ASCII bytes.
    const QByteArray beyond = converter.Encode(QStringLiteral("\u65e5\ud55c"));
    return std::all_of(beyond.begin(), beyond.end(), [](char c) {
        return c == '\0' || c == '?' || c == '\x1a' || quint8(c) >= 0x80;
    });
}

} // namespace

CodePage::Check CodePage::Classify(const QString& name)
{
    const QByteArray latin = name.toLatin1();
    if (name.isEmpty() || QString::fromLatin1(latin) != name)
        return Check::Unknown;
    if (QStringConverter::encodingForName(latin.constData()) == QStringConverter::Utf8)
        return Check::Usable;
    CodePageConverter converter(name);
    if (!converter.IsValid())
        return Check::Unknown;
    return KeepsMarkup(converter) ? Check::Usable : Check::Refused;
}

std::optional<CodePage> CodePage::FromName(const QString& name)
{
    if (Classify(name) != Check::Usable)
        return std::nullopt;
    const bool utf8 =
        QStringConverter::encodingForName(name.toLatin1().constData()) == QStringConverter::Utf8;
    return CodePage(name, utf8);
}

QStringList CodePage::Choices()
{
    QStringList candidates{QStringLiteral("UTF-8")};
    for (int n = 1250; n <= 1258; ++n)
        candidates << QStringLiteral("windows-%1").arg(n);
    for (int n = 1; n <= 16; ++n)
        candidates << QStringLiteral("ISO-8859-%1").arg(n);
    candidates << QStringLiteral("KOI8-R") << QStringLiteral("KOI8-U");
    QStringList choices;
    for (const QString& name : std::as_const(candidates)) {
        if (Classify(name) == Check::Usable)
            choices << name;
    }
    return choices;
}

bool CodePage::IsValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const quint8*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        // Most of a project file is ASCII: skip it eight bytes at a time.
        quint64 eight;
        while (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080u) == 0))
            p += 8;
        if (p == end)
            break;
        const quint8 lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // The lead byte gives the length and the range of the second byte.
        qsizetype length = 0;
        quint8 low = 0x80;
        quint8 high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            low = lead == 0xe0 ? 0xa0 : 0x80;  // no overlong forms
            high = lead == 0xed ? 0x9f : 0xbf; // no surrogates
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            low = lead == 0xf0 ? 0x90 : 0x80;  // no overlong forms
            high = lead == 0xf4 ? 0x8f : 0xbf; // nothing past U+10FFFF
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (qsizetype i = 2; i < length; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
        }
        p += length;
    }
    return true;
}

bool CodePage::LooksLikeUtf16(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\xFE", 2)) ||
        bytes.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return true;
    // The first 256 code units tell: in a text of markup most characters are
    // printable ASCII, whose other byte is zero. Characters such as U+0100
    // have their zero on the other side, so a few of those are allowed.
    const auto ascii = [](char c) {
        return (c >= 0x20 && c < 0x7f) || c == '\t' || c == '\n' || c == '\r';
    };
    const qsizetype units = std::min<qsizetype>(bytes.size() / 2, 256);
    qsizetype littleEndian = 0;
    qsizetype bigEndian = 0;
    for (qsizetype i = 0; i < units; ++i) {
        const char first = bytes[2 * i];
        const char second = bytes[2 * i + 1];
        if (second == 0 && ascii(first))
            ++littleEndian;
        else if (first == 0 && ascii(second))
            ++bigEndian;
    }
    const auto mostly = [units](qsizetype one, qsizetype other) {
        return one * 2 >= units && other * 8 <= units;
    };
    return units >= 4 && (mostly(littleEndian, bigEndian) || mostly(bigEndian, littleEndian));
}

CodePage::CodePage(const QString& name, bool utf8) : m_name(name), m_utf8(utf8)
{
    if (!utf8)
        m_converter = std::make_shared<CodePageConverter>(name);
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
    QByteArray bytes = m_converter->Encode(text);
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
        const QByteArray one = m_converter->Encode(character);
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
    return m_converter->Decode(bytes);
}
