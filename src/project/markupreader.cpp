#include "markupreader.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QByteArrayView Cut(QByteArrayView bytes)
{
    return bytes.size() > MarkupReader::MaxLength ? bytes.first(MarkupReader::MaxLength) : bytes;
}

// A value is a zero-terminated text: a NUL byte ends it.
QByteArrayView UpToNul(QByteArrayView bytes)
{
    const auto* nul =
        static_cast<const char*>(std::memchr(bytes.data(), '\0', size_t(bytes.size())));
    return nul ? bytes.first(nul - bytes.data()) : bytes;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

MarkupReader::MarkupReader(QByteArrayView image) : m_image(image)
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
    const qsizetype limit = qMax(kAlwaysIndexed, m_image.size() / 32);
    qsizetype from = 0;
    Tag tag;
    while (ScanTag(from, m_image.size(), tag)) {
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
        return ScanTag(from, end, tag);
    // A tag whose '>' lies at or past `end` is not found within it.
    if (i == kNoTag || m_tags[size_t(i)].close >= end)
        return false;
    tag = m_tags[size_t(i)];
    return true;
}

MarkupElement MarkupReader::OpenMarkup() const
{
    MarkupElement root;
    root.Reset({}, 0, m_image.size());
    return root;
}

// The first '<' and, independently, the first '>' at or after `from` and before
// `end`; a tag only when both exist and the '>' comes after the '<'.
bool MarkupReader::ScanTag(qsizetype from, qsizetype end, Tag& tag) const
{
    if (from >= end)
        return false;
    const char* base = m_image.data();
    const auto* lt = static_cast<const char*>(std::memchr(base + from, '<', end - from));
    const auto* gt = static_cast<const char*>(std::memchr(base + from, '>', end - from));
    if (!lt || !gt || gt < lt)
        return false;
    tag = {lt - base, gt - base};
    return true;
}

// The tag word: after leading spaces, every byte up to the next space or the '>'.
// Only the space separates, so a tab or line break becomes part of the word.
QByteArrayView MarkupReader::TagWord(const Tag& tag) const
{
    qsizetype p = tag.open + 1;
    while (p < tag.close && m_image[p] == ' ')
        ++p;
    const char* start = m_image.data() + p;
    const auto* space = static_cast<const char*>(std::memchr(start, ' ', tag.close - p));
    const qsizetype length = space ? space - start : tag.close - p;
    return Cut(QByteArrayView(start, length));
}

bool MarkupReader::IsEmptyElement(const Tag& tag, QByteArrayView word) const
{
    const char last = m_image[tag.close - 1]; // the '<' at worst
    if (last == '/')
        return true;
    if (word.startsWith('?') && last == '?')
        return true;
    return word.startsWith('!');
}

// Whether the tag's word is "/" followed by `word`, compared in place. The tag
// word would be cut to MaxLength bytes: a cut word equals "/" + `word` exactly
// when its first MaxLength bytes do. Every tag inside an element is asked
// this once per level it is nested in, so the cheap tests come first: most
// tags open, and the closing tags of other elements mostly differ in the byte
// after the word.
bool MarkupReader::ClosesWord(const Tag& tag, QByteArrayView word) const
{
    const char* image = m_image.data();
    qsizetype p = tag.open + 1;
    while (p < tag.close && image[p] == ' ')
        ++p;
    const qsizetype end = p + 1 + word.size();
    if (end > tag.close || image[p] != '/')
        return false;
    if (end != tag.close && image[end] != ' ' && end - p != MaxLength)
        return false;
    return std::memcmp(image + p + 1, word.data(), size_t(word.size())) == 0;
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
            if (ClosesWord(m_tags[i], word)) {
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
        if (ClosesWord(closing, word))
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
    const QByteArrayView word = TagWord(open);
    const qsizetype contentStart = open.close + 1;

    if (IsEmptyElement(open, word)) {
        child.Reset(word, contentStart, contentStart);
        ParseAttributes(open, child);
        parent.m_cursor = contentStart;
        return true;
    }

    Tag closing;
    if (!FindClosingTag(contentStart, end, word, closing))
        return false;
    child.Reset(word, contentStart, closing.open);
    ParseAttributes(open, child);
    parent.m_cursor = closing.close + 1;
    return true;
}

bool MarkupReader::UnclosedElement(const MarkupElement& parent, MarkupElement& child) const
{
    Tag open;
    if (!FindTag(parent.m_cursor, parent.m_contentEnd, open))
        return false;
    const QByteArrayView word = TagWord(open);
    if (word.startsWith('/') || IsEmptyElement(open, word))
        return false;
    child.Reset(word, open.close + 1, parent.m_contentEnd);
    ParseAttributes(open, child);
    return true;
}

void MarkupReader::ParseAttributes(const Tag& tag, MarkupElement& element) const
{
    const qsizetype end = tag.close;
    qsizetype p = tag.open + 1;
    while (p < end && IsWhite(m_image[p]))
        ++p;
    while (p < end && !IsWhite(m_image[p]))
        ++p; // the element name

    while (p < end) {
        while (p < end && IsWhite(m_image[p]))
            ++p;
        if (p >= end)
            return;
        const qsizetype nameStart = p;
        while (p < end && !IsWhite(m_image[p]) && m_image[p] != '=' && m_image[p] != '>')
            ++p;
        const QByteArrayView name = Cut(m_image.sliced(nameStart, p - nameStart));
        while (p < end && (IsWhite(m_image[p]) || m_image[p] == '='))
            ++p;
        if (p >= end)
            return;

        if (m_image[p] == '"') {
            p = ParseQuotedValue(p + 1, end, element, name);
            if (p < 0)
                return; // no closing quote: this pair and the rest of the tag are dropped
            continue;
        }
        // Unquoted: every byte up to the next space, taken as is (up to a NUL).
        const char* start = m_image.data() + p;
        const auto* space = static_cast<const char*>(std::memchr(start, ' ', end - p));
        const qsizetype length = space ? space - start : end - p;
        const QByteArrayView value = UpToNul(QByteArrayView(start, length));
        element.m_attributes.append({name, start, 0, qMin(value.size(), MaxLength)});
        p += length + 1;
    }
}

// Reads a quoted value starting after its opening quote; returns the position
// after the closing quote, or -1 when the tag ends first. A NUL byte, raw or
// from an entity, ends the value; the tag is still read on after the quote.
qsizetype MarkupReader::ParseQuotedValue(qsizetype from, qsizetype end, MarkupElement& element,
                                         QByteArrayView name) const
{
    const char* base = m_image.data();
    const auto* quote = static_cast<const char*>(std::memchr(base + from, '"', end - from));
    if (!quote)
        return -1;
    const qsizetype valueEnd = quote - base;
    const QByteArrayView raw = UpToNul(m_image.sliced(from, valueEnd - from));
    if (!raw.contains('&')) {
        element.m_attributes.append({name, raw.data(), 0, qMin(raw.size(), MaxLength)});
        return valueEnd + 1;
    }

    // Entities need decoding; the decoded value is kept in the element. An
    // entity never spans a quote, so the closing quote found above stands.
    QByteArray& out = element.m_decoded;
    const qsizetype offset = out.size();
    const qsizetype rawEnd = from + raw.size();
    qsizetype p = from;
    while (p < rawEnd && out.size() - offset < MaxLength) {
        char byte = m_image[p];
        p = byte == '&' ? DecodeEntity(p + 1, end, byte) : p + 1;
        if (byte == '\0')
            break; // "&0;", "&256;", "&x100;" or "&x" without digits
        out.append(byte);
    }
    element.m_attributes.append({name, nullptr, offset, out.size() - offset});
    return valueEnd + 1;
}

// Decodes the entity after an '&' (already consumed): the four named ones, a
// hexadecimal "x41" or decimal "65" byte value (the byte ending the digits is
// not consumed), or else the '&' itself. Returns where reading goes on.
qsizetype MarkupReader::DecodeEntity(qsizetype from, qsizetype end, char& byte) const
{
    static constexpr struct
    {
        QByteArrayView text;
        char byte;
    } named[] = {{"gt;", '>'}, {"lt;", '<'}, {"amp;", '&'}, {"quot;", '"'}};

    const QByteArrayView rest = m_image.sliced(from, end - from);
    for (const auto& entity : named) {
        if (rest.startsWith(entity.text)) {
            byte = entity.byte;
            return from + entity.text.size();
        }
    }
    qsizetype p = from;
    unsigned value = 0;
    if (p < end && (m_image[p] == 'x' || m_image[p] == 'X')) {
        for (++p; p < end && HexDigit(m_image[p]) >= 0; ++p)
            value = (value * 16 + unsigned(HexDigit(m_image[p]))) & 0xffu;
    } else if (p < end && m_image[p] >= '0' && m_image[p] <= '9') {
        for (; p < end && m_image[p] >= '0' && m_image[p] <= '9'; ++p)
            value = (value * 10 + unsigned(m_image[p] - '0')) & 0xffu;
    } else {
        byte = '&';
        return from;
    }
    byte = static_cast<char>(value);
    return p;
}
