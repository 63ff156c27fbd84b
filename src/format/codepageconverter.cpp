/*
 * Converts between QString and the bytes of a named code page. Qt's converter does the work where
 * it knows the name; on Windows a page Qt does not know is looked up by number and converted by
 * the system instead. Both ways report a character that does not fit as a NUL byte, which
 * CodePage::Encode looks for and turns into '?'.
 */
#include "codepageconverter.h"

#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// Stateless, so that no call depends on what an earlier one left behind: KeepsMarkup decodes
// single bytes one after another and compares them with all of them decoded at once.
constexpr auto kEncoderFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInvalidToNull;

#ifdef Q_OS_WIN

// The Windows number of a code page named as the converters on Linux name
// it, or 0: windows-1251 / cp1251 / ibm-866 / IBM037 are 1251, 1251, 866, 37;
// ISO-8859-n is 28590 + n (13 and 15 are 28603 and 28605); and a few names
// of their own.
unsigned WindowsCodePageNumber(const QString& name)
{
    const QString lower = name.trimmed().toLower();
    static const QRegularExpression numbered(
        QStringLiteral("^(?:windows|cp|ibm)[-_]?0*(\\d{2,5})$"));
    if (const QRegularExpressionMatch match = numbered.match(lower); match.hasMatch())
        return match.captured(1).toUInt();
    static const QRegularExpression iso(QStringLiteral("^iso[-_]?8859[-_](\\d{1,2})$"));
    if (const QRegularExpressionMatch match = iso.match(lower); match.hasMatch()) {
        const unsigned part = match.captured(1).toUInt();
        if (part >= 1 && part <= 9)
            return 28590 + part;
        // For example iso-8859-5 gives 28595 and iso-8859-15 gives 28605; part 10 gives 0 and so
        // stays unknown here.
        if (part == 13 || part == 15)
            return 28590 + part;
        return 0;
    }
    static const struct
    {
        const char* name;
        unsigned number;
    } kNamed[] = {
        {"koi8-r", 20866},      {"koi8-u", 21866}, {"us-ascii", 20127}, {"shift_jis", 932},
        {"gbk", 936},           {"big5", 950},     {"euc-kr", 51949},   {"euc-jp", 51932},
        {"iso-2022-jp", 50220}, {"utf-7", 65000},
    };
    for (const auto& named : kNamed) {
        if (lower == QLatin1String(named.name))
            return named.number;
    }
    return 0;
}

#endif

} // namespace

CodePageConverter::CodePageConverter(const QString& name)
    : m_encoder(name.toLatin1().constData(), kEncoderFlags),
      m_decoder(name.toLatin1().constData(), QStringConverter::Flag::Stateless)
{
#ifdef Q_OS_WIN
    // The system's tables are a fallback: the number is set only when Qt lacks a direction and
    // Windows has the page installed. Once set, it decides the path in both Encode and Decode.
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        const unsigned number = WindowsCodePageNumber(name);
        if (number != 0 && IsValidCodePage(number))
            m_windowsCodePage = number;
    }
#endif
}

bool CodePageConverter::IsValid() const
{
    return m_windowsCodePage || (m_encoder.isValid() && m_decoder.isValid());
}

QByteArray CodePageConverter::Encode(QStringView text)
{
#ifdef Q_OS_WIN
    if (m_windowsCodePage) {
        // The system call fails on a length of zero, so empty text is answered here; a size of 0
        // further down then always means failure.
        if (text.isEmpty())
            return {};
        const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
        const int length = int(text.size());
        // No "best fit" (an 'a' for an 'ā'): what does not fit is a NUL.
        const char notFit = '\0';
        // The first call has no buffer and only measures; the second fills exactly that many
        // bytes.
        const int size = WideCharToMultiByte(*m_windowsCodePage, WC_NO_BEST_FIT_CHARS, wide, length,
                                             nullptr, 0, &notFit, nullptr);
        QByteArray bytes(size, Qt::Uninitialized);
        // The empty result differs from the ASCII text KeepsMarkup encodes, so CodePage::Classify
        // refuses such a page.
        if (size == 0 || WideCharToMultiByte(*m_windowsCodePage, WC_NO_BEST_FIT_CHARS, wide, length,
                                             bytes.data(), size, &notFit, nullptr) != size)
            return {}; // a page the system converts only without these flags
        return bytes;
    }
#endif
    return m_encoder.encode(text);
}

QString CodePageConverter::Decode(QByteArrayView bytes)
{
#ifdef Q_OS_WIN
    if (m_windowsCodePage) {
        if (bytes.isEmpty())
            return {};
        // With the length given, no terminator is needed or added, and NUL bytes inside the data
        // are converted like others.
        const int length = int(bytes.size());
        const int size =
            MultiByteToWideChar(*m_windowsCodePage, 0, bytes.data(), length, nullptr, 0);
        QString text(size, Qt::Uninitialized);
        MultiByteToWideChar(*m_windowsCodePage, 0, bytes.data(), length,
                            reinterpret_cast<wchar_t*>(text.data()), size);
        return text;
    }
#endif
    return m_decoder.decode(bytes);
}

QString CodePageConverter::SystemAnsiName()
{
#ifdef Q_OS_WIN
    const unsigned number = GetACP();
    // CodePage recognises UTF-8 by its name and then needs no converter. Another page is named by
    // its number, 1252 giving windows-1252, a form WindowsCodePageNumber can read back.
    if (number == CP_UTF8)
        return QStringLiteral("UTF-8");
    return QStringLiteral("windows-%1").arg(number);
#else
    return {};
#endif
}
