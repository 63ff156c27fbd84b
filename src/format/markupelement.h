#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVarLengthArray>
#include <optional>

// One element handed out by MarkupReader (or read from one tag by
// MarkupTags): where its content lies in the file
// image, where the walk over its children stands, and its attributes in the
// order of the tag. Names and undecoded values point into the file image, which
// must outlive the element; decoded values live in the element itself.
class MarkupElement
{
public:
    QByteArrayView Name() const { return m_name; }
    qsizetype ContentStart() const { return m_contentStart; }
    qsizetype ContentEnd() const { return m_contentEnd; }

    // Sets the cursor back to the content start, so the children can be walked again.
    void RewindElement() { m_cursor = m_contentStart; }

    // The value of the first attribute with this name (byte for byte), if any.
    // A value never holds a NUL byte: the reader ends it at the first one.
    std::optional<QByteArrayView> GetAttrText(QByteArrayView attrName) const;
    // The value read as the C library's atoi reads it, clamped to 32 bits; 0 when absent.
    qint32 GetAttrInt(QByteArrayView attrName) const;

    // Its tag could not be read whole as it was written: a raw NUL byte in
    // it, an attribute name that is no name or has no value, an unquoted
    // value holding a '=' or a quote, a quoted value without its closing
    // quote. What could be read is there all the same.
    bool IsDamaged() const { return m_damaged; }

    qsizetype AttributeCount() const { return m_attributes.size(); }
    QByteArrayView AttributeName(qsizetype i) const { return m_attributes.at(i).name; }
    QByteArrayView AttributeValue(qsizetype i) const;

    // atoi's reading of a number: leading white space, a sign, decimal digits.
    static qint32 ParseInt(QByteArrayView text);

private:
    friend class MarkupReader;
    friend class MarkupTags;

    struct Attribute
    {
        QByteArrayView name;
        const char* raw;  // value in the image, or null when decoded
        qsizetype offset; // into m_decoded when raw is null
        qsizetype length;
    };

    void Reset(QByteArrayView name, qsizetype contentStart, qsizetype contentEnd);

    QByteArrayView m_name;
    qsizetype m_contentStart = 0;
    qsizetype m_contentEnd = 0;
    qsizetype m_cursor = 0;
    // Held inline for the few attributes a project element has, so walking
    // a file allocates nothing per element.
    QVarLengthArray<Attribute, 8> m_attributes;
    QByteArray m_decoded;
    bool m_damaged = false;
};
