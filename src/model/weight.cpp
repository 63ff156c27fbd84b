/*
 * Converts between hundredths and decimal text using integers alone, so nothing is rounded. Both
 * writers share one composer and differ only in the separator. The reader scans once, moving from
 * whole to fraction digits at the first separator.
 */
#include "weight.h"

namespace {

// The whole part, the separator and the hundredths without trailing zeros.
QString Compose(qint64 hundredths, QStringView separator)
{
    // The sign is split off first, since -50 / 100 is 0 and would lose it: "-0.5".
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    QString text = hundredths < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 100);
    const qint64 fraction = magnitude % 100;
    if (fraction == 0)
        return text;
    text += separator;
    // The tens digit is written even when zero: 105 gives "1.05", 150 gives "1.5".
    text += QLatin1Char(char('0' + fraction / 10));
    if (fraction % 10 != 0)
        text += QLatin1Char(char('0' + fraction % 10));
    return text;
}

} // namespace

QByteArray Weight::ToText() const
{
    return Compose(m_hundredths, u".").toLatin1();
}

QString Weight::Text(const QLocale& locale) const
{
    return Compose(m_hundredths, locale.decimalPoint());
}

std::optional<Weight> Weight::FromUserText(const QString& text, const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = -1; // -1: no separator seen
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // isDigit() also accepts other scripts' digits, for which subtracting '0' would give wrong
        // values.
        if (c.isDigit() && c.unicode() < 0x80) {
            if (fractionDigits < 0) {
                whole = whole * 10 + (c.unicode() - '0');
            } else if (fractionDigits < 2) {
                fraction = fraction * 10 + (c.unicode() - '0');
                ++fractionDigits;
            } else {
                return std::nullopt; // a third decimal
            }
        } else if (fractionDigits < 0 &&
                   (c == u'.' || c == u',' || QStringView(text).sliced(i).startsWith(separator))) {
            fractionDigits = 0;
            i += c == u'.' || c == u',' ? 0 : separator.size() - 1;
        } else {
            return std::nullopt;
        }
        // Checked per character, so a long run of digits cannot overflow `whole`.
        if (whole > 999999)
            return std::nullopt;
    }
    // A lone decimal counts tenths: "8.5" gives 800 + 50.
    if (fractionDigits == 1)
        fraction *= 10;
    return FromHundredths(whole * 100 + fraction);
}
