#pragma once

#include "markupelement.h"

#include <vector>

// Walks the tag-and-attribute text of a project file held whole in memory.
// It is not an XML parser: there is no single root, values may be unquoted,
// character data between tags is skipped, and an element ends at the first later
// tag whose word is "/" and its name. It never reports an error; what it cannot
// parse ends the walk of that parent. Every scan stays inside the image.
// Attribute values are zero-terminated texts: a NUL byte in a value, raw or
// from a byte entity of value 0 modulo 256, ends the value there.
class MarkupReader
{
public:
    // Names and values longer than this are cut to it.
    static constexpr qsizetype MaxLength = 2047;

    // Finds the image's tags once (see IndexTags).
    explicit MarkupReader(QByteArrayView image);

    // The root: spans the whole image, with no name and no attributes.
    MarkupElement OpenMarkup() const;

    // Fills `child` with the next element inside `parent`'s content, searching
    // from `parent`'s cursor, and moves the cursor past the child's closing tag.
    // Returns false (cursor unchanged) when no further element can be parsed.
    bool NextElement(MarkupElement& parent, MarkupElement& child) const;

    // After NextElement returned false for `parent`: when the walk stopped at
    // an opening tag whose closing tag is missing, fills `child` with that
    // element as if its content ran to the end of the parent's content (as in
    // a file cut off inside it) and returns true. False when the walk ended
    // otherwise: no further tag, a stray '>' or a stray closing tag.
    bool UnclosedElement(const MarkupElement& parent, MarkupElement& child) const;

private:
    struct Tag
    {
        qsizetype open;  // the '<'
        qsizetype close; // the '>'
    };

    void IndexTags();
    qsizetype IndexedTagFrom(qsizetype from) const;
    bool FindTag(qsizetype from, qsizetype end, Tag& tag) const;
    bool ScanTag(qsizetype from, qsizetype end, Tag& tag) const;
    QByteArrayView TagWord(const Tag& tag) const;
    bool IsEmptyElement(const Tag& tag, QByteArrayView word) const;
    bool ClosesWord(const Tag& tag, QByteArrayView word) const;
    bool FindClosingTag(qsizetype from, qsizetype end, QByteArrayView word, Tag& closing) const;
    void ParseAttributes(const Tag& tag, MarkupElement& element) const;
    qsizetype ParseQuotedValue(qsizetype from, qsizetype end, MarkupElement& element,
                               QByteArrayView name) const;
    qsizetype DecodeEntity(qsizetype from, qsizetype end, char& byte) const;

    QByteArrayView m_image;
    // The chain of tags from the start of the image (see IndexTags), or
    // nothing when the image has too many tags to index.
    std::vector<Tag> m_tags;
    bool m_indexed = false;
    qsizetype m_chainEnd = 0;  // where the chain ends: no tag follows from there
    mutable size_t m_hint = 0; // the tag the next search most likely finds
};
