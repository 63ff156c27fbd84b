#include "markuptags.h"

#include <array>
#include <cstring>

namespace {

// What a byte is to the parts of a tag, looked up once per byte.
enum ByteClass : quint8
{
    kWhite = 1,    // space, tab, CR, LF: separates
    kNameByte = 2, // letters, digits and "_-.:": what an attribute name is made of
    kEquals = 4,   // '=': ends a name
    kSuspect = 8,  // NUL, '=' or '"' in an unquoted value: it was damaged
};

constexpr std::array<quint8, 256> ByteClasses()
{
    std::array<quint8, 256> classes{};
    for (char c : {' ', '\t', '\r', '\n'})
        classes[quint8(c)] = kWhite;
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-' || c == '.' || c == ':')
            classes[size_t(c)] = kNameByte;
    }
    classes[quint8('=')] = kEquals | kSuspect;
    classes[quint8('"')] = kSuspect;
    classes[0] = kSuspect;
    return classes;
}

constexpr std::array<quint8, 256> kClasses = ByteClasses();

quint8 ClassOf(char c)
{
    return kClasses[quint8(c)];
}

QByteArrayView Cut(QByteArrayView bytes)
{
    return bytes.size() > MarkupTags::MaxLength ? bytes.first(MarkupTags::MaxLength) : bytes;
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

bool MarkupTags::ScanTag(qsizetype from, qsizetype end, Tag& tag) const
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

QByteArrayView MarkupTags::TagWord(const Tag& tag) const
{
    qsizetype p = tag.open + 1;
    while (p < tag.close && IsWhite(m_image[p]))
        ++p;
    // Bytes past the cut are not looked at: the word is the same.
    const qsizetype end = qMin(tag.close, p + MaxLength);
    qsizetype q = p;
    while (q < end && !IsWhite(m_image[q]))
        ++q;
    return QByteArrayView(m_image.data() + p, q - p);
}

bool MarkupTags::IsEmptyElement(const Tag& tag, QByteArrayView word) const
{
    const char last = m_image[tag.close - 1]; // the '<' at worst
    if (last == '/')
        return true;
    if (word.startsWith('?') && last == '?')
        return true;
    return word.startsWith('!');
}

// Compared in place. The tag word would be cut to MaxLength bytes: a cut word
// equals "/" + `word` exactly when its first MaxLength bytes do. Every tag
// inside an element is asked this once per level it is nested in, so the
// cheap tests come first: most tags open, and the closing tags of other
// elements mostly differ in the byte after the word.
bool MarkupTags::ClosesWord(const Tag& tag, QByteArrayView word) const
{
    const char* image = m_image.data();
    qsizetype p = tag.open + 1;
    while (p < tag.close && IsWhite(image[p]))
        ++p;
    const qsizetype end = p + 1 + word.size();
    if (end > tag.close || image[p] != '/')
        return false;
    if (end != tag.close && !IsWhite(image[end]) && end - p != MaxLength)
        return false;
    return std::memcmp(image + p + 1, word.data(), size_t(word.size())) == 0;
}

void MarkupTags::ReadTag(const Tag& tag, QByteArrayView word, MarkupElement& element) const
{
    element.Reset(word, tag.close + 1, tag.close + 1);
    ParseAttributes(tag, element);
}

// What cannot be read as it was written marks the element damaged: a raw NUL
// byte, a name that is no name, a name without a value, an unquoted value
// holding a '=' or a quote, a quoted value without its closing quote. What
// can be read is still read.
void MarkupTags::ParseAttributes(const Tag& tag, MarkupElement& element) const
{
    const char* image = m_image.data();
    const qsizetype end = tag.close;
    qsizetype p = tag.open + 1;
    while (p < end && (ClassOf(image[p]) & kWhite))
        ++p;
    while (p < end && !(ClassOf(image[p]) & kWhite))
        ++p; // the element name

    while (p < end) {
        while (p < end && (ClassOf(image[p]) & kWhite))
            ++p;
        if (p >= end)
            return;
        const qsizetype nameStart = p;
        quint8 nameBytes = kNameByte;
        for (; p < end; ++p) {
            const quint8 byteClass = ClassOf(image[p]);
            if (byteClass & (kWhite | kEquals))
                break;
            nameBytes &= byteClass;
        }
        const QByteArrayView name = Cut(m_image.sliced(nameStart, p - nameStart));
        while (p < end && (ClassOf(image[p]) & (kWhite | kEquals)))
            ++p;
        if (p >= end) {
            // A lone '/' ends a self-closing tag; any other name lacks its value.
            if (name != QByteArrayView("/") || nameStart + 1 != end)
                element.m_damaged = true;
            return;
        }
        if (!nameBytes || name.isEmpty())
            element.m_damaged = true;

        if (m_image[p] == '"') {
            p = ParseQuotedValue(p + 1, end, element, name);
            if (p < 0) {
                element.m_damaged = true;
                return; // no closing quote: this pair and the rest of the tag are dropped
            }
            continue;
        }
        // Unquoted: every byte up to the next white space, taken as is (up to a
        // NUL). A '=' or a quote in it: the value was lost and the next
        // attribute or a quoted text taken for it.
        const qsizetype start = p;
        quint8 suspect = 0;
        for (; p < end; ++p) {
            const quint8 byteClass = ClassOf(image[p]);
            if (byteClass & kWhite)
                break;
            suspect |= byteClass;
        }
        QByteArrayView value = m_image.sliced(start, p - start);
        if (suspect & kSuspect) {
            element.m_damaged = true;
            value = UpToNul(value);
        }
        element.m_attributes.append({name, value.data(), 0, qMin(value.size(), MaxLength)});
    }
}

// Reads a quoted value starting after its opening quote; returns the position
// after the closing quote, or -1 when the tag ends first. A NUL byte, raw or
// from an entity, ends the value; the tag is still read on after the quote.
qsizetype MarkupTags::ParseQuotedValue(qsizetype from, qsizetype end, MarkupElement& element,
                                       QByteArrayView name) const
{
    const char* base = m_image.data();
    const auto* quote = static_cast<const char*>(std::memchr(base + from, '"', end - from));
    if (!quote)
        return -1;
    const qsizetype valueEnd = quote - base;
    const QByteArrayView raw = UpToNul(m_image.sliced(from, valueEnd - from));
    if (raw.size() != valueEnd - from)
        element.m_damaged = true; // a raw NUL: no writer puts one there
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
qsizetype MarkupTags::DecodeEntity(qsizetype from, qsizetype end, char& byte) const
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
