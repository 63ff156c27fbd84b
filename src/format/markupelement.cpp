/*
 * Holds one element's attributes and looks them up by name, as text or as a number. Reset readies
 * the same object for another tag, after which views of its earlier decoded values must not be
 * used.
 */
#include "markupelement.h"

#include <cstring>
#include <limits>

void MarkupElement::Reset(QByteArrayView name, qsizetype contentStart, qsizetype contentEnd)
{
    m_name = name;
    m_contentStart = contentStart;
    m_contentEnd = contentEnd;
    m_cursor = contentStart;
    m_attributes.clear();
    m_decoded.resize(0); // keeps the capacity for the next element
    m_damaged = false;
}

QByteArrayView MarkupElement::AttributeValue(qsizetype i) const
{
    const Attribute& a = m_attributes.at(i);
    // Decoded values are kept by offset because m_decoded may move its bytes as more values are
    // appended.
    const char* data = a.raw ? a.raw : m_decoded.constData() + a.offset;
    return QByteArrayView(data, a.length);
}

std::optional<QByteArrayView> MarkupElement::GetAttrText(QByteArrayView attrName) const
{
    // Sizes first: most names differ in length, and equal ones are short.
    for (qsizetype i = 0; i < m_attributes.size(); ++i) {
        const QByteArrayView name = m_attributes.at(i).name;
        if (name.size() == attrName.size() &&
            (name.isEmpty() || std::memcmp(name.data(), attrName.data(), size_t(name.size())) == 0))
            return AttributeValue(i);
    }
    return std::nullopt;
}

qint32 MarkupElement::GetAttrInt(QByteArrayView attrName) const
{
    const std::optional<QByteArrayView> value = GetAttrText(attrName);
    return value ? ParseInt(*value) : 0;
}

qint32 MarkupElement::ParseInt(QByteArrayView text)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    // Accumulate past the 32-bit range without overflowing, then clamp.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    // Stops at the first byte that is no digit: "12px" gives 12, while "px" or an empty text gives
    // 0.
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // The limit is 2147483648, one past the largest qint32, so "-2147483648" comes out exact
        // and "2147483648" is lowered to 2147483647 below.
        if (value > limit)
            value = limit;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(value);
}
