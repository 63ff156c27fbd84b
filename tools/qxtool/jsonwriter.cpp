/*
 * Writes JSON to a text stream piece by piece, without building a document in memory. Values, keys
 * and opening brackets all pass through BeforeValue, which places commas and line breaks from the
 * counts in m_counts, one count for each open container. Calls must be properly nested: each Begin
 * needs its End, and inside an object each Key needs one value.
 */
#include "jsonwriter.h"

void JsonWriter::NewLine()
{
    m_out << '\n' << QString(m_counts.size() * 2, u' ');
}

void JsonWriter::BeforeValue()
{
    // The key has already placed the comma and the line break and was counted, so its value
    // follows on the same line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_counts.isEmpty())
        return;
    // The count is tested before it goes up: the first item sees 0 and gets no comma, the second
    // sees 1 and gets one.
    if (m_counts.last()++ > 0)
        m_out << ',';
    NewLine();
}

void JsonWriter::Open(QChar bracket)
{
    BeforeValue();
    m_out << bracket;
    // Appended only after BeforeValue, so that the new container is counted in its parent and not
    // in itself.
    m_counts.append(0);
}

void JsonWriter::Close(QChar bracket)
{
    // Taken off before NewLine, so the closing bracket is indented like the line that opened it.
    // An empty container skips the line break and is written as [] or {}.
    const int count = m_counts.takeLast();
    if (count > 0)
        NewLine();
    m_out << bracket;
    if (m_counts.isEmpty())
        m_out << '\n';
}

void JsonWriter::BeginObject()
{
    Open(u'{');
}

void JsonWriter::EndObject()
{
    Close(u'}');
}

void JsonWriter::BeginArray()
{
    Open(u'[');
}

void JsonWriter::EndArray()
{
    Close(u']');
}

void JsonWriter::Key(const QString& key)
{
    BeforeValue();
    m_out << Quote(key) << ": ";
    m_afterKey = true;
}

void JsonWriter::Value(qint64 number)
{
    BeforeValue();
    m_out << number;
}

void JsonWriter::Value(const QString& text)
{
    BeforeValue();
    m_out << Quote(text);
}

void JsonWriter::Fixed(double number, int decimals)
{
    BeforeValue();
    m_out << QString::number(number, 'f', decimals);
}

void JsonWriter::Value(Weight weight)
{
    BeforeValue();
    m_out << weight.ToText();
}

void JsonWriter::Decimal(double number, int decimals)
{
    BeforeValue();
    QString text = QString::number(number, 'f', decimals);
    // Zeros are cut only behind a point; without this test 1200 written with no decimals would
    // shrink to 12. With two decimals, 562.50 becomes 562.5 and 1200.00 becomes 1200.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    m_out << text;
}

void JsonWriter::Null()
{
    BeforeValue();
    m_out << "null";
}

QString JsonWriter::Quote(const QString& text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            quoted += QLatin1String("\\\"");
            break;
        case '\\':
            quoted += QLatin1String("\\\\");
            break;
        case '\n':
            quoted += QLatin1String("\\n");
            break;
        case '\r':
            quoted += QLatin1String("\\r");
            break;
        case '\t':
            quoted += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    quoted += u'"';
    return quoted;
}
