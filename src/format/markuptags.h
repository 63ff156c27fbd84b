#pragma once

#include "markupelement.h"

// The tags of a tag-and-attribute text held whole in memory, one at a time:
// where a tag lies, its word (an element's name, or "/" and the name in a
// closing tag) and its attributes. White space (space, tab, CR, LF) separates
// the parts of a tag. MarkupReader walks elements with it; the project reader
// walks the tags in file order. Every scan stays inside the image.
// Attribute values are zero-terminated texts: a NUL byte in a value, raw or
// from a byte entity of value 0 modulo 256, ends the value there.
class MarkupTags
{
public:
    // Names and values longer than this are cut to it.
    static constexpr qsizetype MaxLength = 2047;

    // A tag: its '<' and the first '>' after it.
    struct Tag
    {
        qsizetype open;
        qsizetype close;
    };

    explicit MarkupTags(QByteArrayView image) : m_image(image) {}

    QByteArrayView Image() const { return m_image; }

    static bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // The first '<' and, independently, the first '>' at or after `from` and
    // before `end`; a tag only when both exist and the '>' comes after the '<'.
    bool ScanTag(qsizetype from, qsizetype end, Tag& tag) const;
    // After leading white space, every byte up to the next white space or the
    // '>', cut to MaxLength bytes.
    QByteArrayView TagWord(const Tag& tag) const;
    // An element without content or closing tag: the tag ends in "/>", or is
    // a declaration "<?...?>", or a comment or other "<!...>".
    bool IsEmptyElement(const Tag& tag, QByteArrayView word) const;
    // Whether the tag's word is "/" followed by `word` (see the definition).
    bool ClosesWord(const Tag& tag, QByteArrayView word) const;
    // Fills `element` with the tag: named `word`, its content empty just
    // after the tag, its attributes in the order of the tag.
    void ReadTag(const Tag& tag, QByteArrayView word, MarkupElement& element) const;
    // Adds the attributes of the opening tag to `element`.
    void ParseAttributes(const Tag& tag, MarkupElement& element) const;

private:
    qsizetype ParseQuotedValue(qsizetype from, qsizetype end, MarkupElement& element,
                               QByteArrayView name) const;
    qsizetype DecodeEntity(qsizetype from, qsizetype end, char& byte) const;

    QByteArrayView m_image;
};
