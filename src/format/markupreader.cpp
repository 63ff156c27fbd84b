#include "markupreader.h"

#include <algorithm>
#include <cstring>

MarkupReader::MarkupReader(QByteArrayView image) : m_markup(image)
{
    IndexTags();
}

// A search for a tag starts at the start of the image or just past a tag,
// and from such a place the tags follow one another as a chain: each is the
// first '<' and the first '>' after the previous one. Found once, the chain
// turns every later search into a look-up, where otherwise each element's
// content was scanned again for every level it is nested in. A hostile image
// of little more than tags would make the index several times its size: past
// one tag per 32 bytes (and the first 1024, always indexed) the image is
// searched byte by byte instead, as are places off the chain.
void MarkupReader::IndexTags()
{
    constexpr qsizetype kAlwaysIndexed = 1024;
    const qsizetype limit = qMax(kAlwaysIndexed, m_markup.Image().size() / 32);
    qsizetype from = 0;
    Tag tag;
    while (m_markup.ScanTag(from, m_markup.Image().size(), tag)) {
        if (qsizetype(m_tags.size()) == limit) {
            m_tags = {};
            return;
        }
        m_tags.push_back(tag);
        from = tag.close + 1;
    }
    m_chainEnd = from;
    m_indexed = true;
}

namespace {

constexpr qsizetype kNoTag = -1;      // the chain ends at the place searched from
constexpr qsizetype kNotIndexed = -2; // the index cannot tell: scan

} // namespace

// The index of the chain's tag that a search from `from` finds (when nothing
// bounds it): the one with no '<' or '>' between `from` and its '<'.
qsizetype MarkupReader::IndexedTagFrom(qsizetype from) const
{
    if (!m_indexed)
        return kNotIndexed;
    const auto after = [this](size_t i) { return i == 0 ? 0 : m_tags[i - 1].close + 1; };
    size_t i = m_hint;
    if (i >= m_tags.size() || from < after(i) || from > m_tags[i].open) {
        i = size_t(std::lower_bound(m_tags.begin(), m_tags.end(), from,
                                    [](const Tag& tag, qsizetype at) { return tag.open < at; }) -
                   m_tags.begin());
        if (i == m_tags.size())
            return from == m_chainEnd ? kNoTag : kNotIndexed;
        if (from < after(i))
            return kNotIndexed; // inside the tag before
    }
    // A walk goes on from just past the tag found.
    m_hint = i + 1;
    return qsizetype(i);
}

bool MarkupReader::FindTag(qsizetype from, qsizetype end, Tag& tag) const
{
    if (from >= end)
        return false;
    const qsizetype i = IndexedTagFrom(from);
    if (i == kNotIndexed)
        return m_markup.ScanTag(from, end, tag);
    // A tag whose '>' lies at or past `end` is not found within it.
    if (i == kNoTag || m_tags[size_t(i)].close >= end)
        return false;
    tag = m_tags[size_t(i)];
    return true;
}

MarkupElement MarkupReader::OpenMarkup() const
{
    MarkupElement root;
    root.Reset({}, 0, m_markup.Image().size());
    return root;
}

bool MarkupReader::FindClosingTag(qsizetype from, qsizetype end, QByteArrayView word,
                                  Tag& closing) const
{
    // A closing word would be longer than a tag word can be: nothing closes.
    if (word.size() >= MaxLength || from >= end)
        return false;
    const qsizetype first = IndexedTagFrom(from);
    if (first == kNoTag)
        return false;
    // On the chain the tags follow one another in the index.
    if (first != kNotIndexed) {
        for (size_t i = size_t(first); i < m_tags.size() && m_tags[i].close < end; ++i) {
            if (m_markup.ClosesWord(m_tags[i], word)) {
                closing = m_tags[i];
                m_hint = i + 1;
                return true;
            }
        }
        return false;
    }
    for (qsizetype q = from; q < end; q = closing.close + 1) {
        if (!FindTag(q, end, closing))
            return false;
        if (m_markup.ClosesWord(closing, word))
            return true;
    }
    return false;
}

bool MarkupReader::NextElement(MarkupElement& parent, MarkupElement& child) const
{
    const qsizetype end = parent.m_contentEnd;
    Tag open;
    if (!FindTag(parent.m_cursor, end, open))
        return false;
    const QByteArrayView word = m_markup.TagWord(open);
    const qsizetype contentStart = open.close + 1;

    if (m_markup.IsEmptyElement(open, word)) {
        m_markup.ReadTag(open, word, child);
        parent.m_cursor = contentStart;
        return true;
    }

    Tag closing;
    if (!FindClosingTag(contentStart, end, word, closing))
        return false;
    child.Reset(word, contentStart, closing.open);
    m_markup.ParseAttributes(open, child);
    parent.m_cursor = closing.close + 1;
    return true;
}

bool MarkupReader::UnclosedElement(const MarkupElement& parent, MarkupElement& child) const
{
    Tag open;
    if (!FindTag(parent.m_cursor, parent.m_contentEnd, open))
        return false;
    const QByteArrayView word = m_markup.TagWord(open);
    if (word.startsWith('/') || m_markup.IsEmptyElement(open, word))
        return false;
    child.Reset(word, open.close + 1, parent.m_contentEnd);
    m_markup.ParseAttributes(open, child);
    return true;
}
