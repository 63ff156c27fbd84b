#pragma once

#include "markuptags.h"

#include <vector>

// Walks the elements of a tag-and-attribute text held whole in memory, parent
// by parent. It is not an XML parser: there is no single root, values may be
// unquoted, character data between tags is skipped, and an element ends at the
// first later tag whose word is "/" and its name. It never reports an error;
// what it cannot parse ends the walk of that parent. Tags are read by
// MarkupTags (white space separates their parts; values end at a NUL byte).
class MarkupReader
{
public:
    // Names and values longer than this are cut to it.
    static constexpr qsizetype MaxLength = MarkupTags::MaxLength;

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
    using Tag = MarkupTags::Tag;

    void IndexTags();
    qsizetype IndexedTagFrom(qsizetype from) const;
    bool FindTag(qsizetype from, qsizetype end, Tag& tag) const;
    bool FindClosingTag(qsizetype from, qsizetype end, QByteArrayView word, Tag& closing) const;

    MarkupTags m_markup;
    // The chain of tags from the start of the image (see IndexTags), or
    // nothing when the image has too many tags to index.
    std::vector<Tag> m_tags;
    bool m_indexed = false;
    qsizetype m_chainEnd = 0;  // where the chain ends: no tag follows from there
    mutable size_t m_hint = 0; // the tag the next search most likely finds
};
