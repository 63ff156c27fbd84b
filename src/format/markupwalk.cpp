#include "markupwalk.h"

#include <algorithm>
#include <cstring>

MarkupWalk::MarkupWalk(std::span<const Kind> kinds, Handler& handler)
    : m_kinds(kinds), m_handler(handler)
{
    m_children.resize(m_kinds.size() + 1);
    for (size_t kind = 0; kind < m_kinds.size(); ++kind) {
        m_longestName = qMax(m_longestName, m_kinds[kind].name.size());
        m_children[size_t(m_kinds[kind].parent + 1)].push_back(int(kind));
    }
}

void MarkupWalk::Run(QByteArrayView image)
{
    m_image = image;
    m_tags = MarkupTags(image);
    m_stack = {Frame{-1}};
    m_muted = 0;
    m_inDamage = false;
    m_foundTopLevel = false;
    m_skipped = 0;
    m_firstSkipped = -1;
    m_cutInside = -1;
    m_lastClose = -1;

    qsizetype pos = image.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    MarkupTags::Tag tag;
    while (NextTag(pos, tag)) {
        switch (Step(tag)) {
        case Fit::Fits:
            m_inDamage = false;
            pos = tag.close + 1;
            break;
        case Fit::Neutral:
            pos = tag.close + 1;
            break;
        case Fit::Misfit:
            MarkDamage(tag.open);
            pos = tag.open + 1; // a tag may lie inside it
            break;
        }
    }
    Finish();
}

// The next tag at or after `pos`: its '<' and the first '>' after it. What
// lies before it other than white space is damage, and so is a '<' without
// a '>'. The '>' found last is the '>' of every '<' before it, so each byte
// is searched for a '>' once, however often a walk reads a tag again.
bool MarkupWalk::NextTag(qsizetype pos, MarkupTags::Tag& tag)
{
    const char* base = m_image.data();
    const qsizetype size = m_image.size();
    const auto* lt =
        pos < size ? static_cast<const char*>(std::memchr(base + pos, '<', size_t(size - pos)))
                   : nullptr;
    const qsizetype open = lt ? lt - base : size;
    if (!m_inDamage) {
        const auto* other =
            std::find_if(base + pos, base + open, [](char c) { return !MarkupTags::IsWhite(c); });
        if (other != base + open)
            MarkDamage(other - base);
    }
    if (open == size)
        return false;
    if (m_lastClose <= open) {
        const auto* gt =
            static_cast<const char*>(std::memchr(base + open + 1, '>', size_t(size - open - 1)));
        if (!gt) {
            MarkDamage(open);
            return false;
        }
        m_lastClose = gt - base;
    }
    tag = {open, m_lastClose};
    return true;
}

int MarkupWalk::FirstSkippedLine() const
{
    if (m_firstSkipped < 0)
        return 0;
    return 1 + int(std::count(m_image.begin(), m_image.begin() + m_firstSkipped, '\n'));
}

// The tag's word, looked at only as far as the longest name: a longer word
// fits nowhere, whatever follows.
QByteArrayView MarkupWalk::Word(const MarkupTags::Tag& tag) const
{
    qsizetype p = tag.open + 1;
    while (p < tag.close && MarkupTags::IsWhite(m_image[p]))
        ++p;
    const qsizetype end = qMin(tag.close, p + m_longestName + 2);
    qsizetype q = p;
    while (q < end && !MarkupTags::IsWhite(m_image[q]))
        ++q;
    return m_image.sliced(p, q - p);
}

MarkupWalk::Fit MarkupWalk::Step(const MarkupTags::Tag& tag)
{
    const QByteArrayView word = Word(tag);
    if (word.startsWith('!') || word.startsWith('?'))
        return Fit::Neutral;
    if (word.startsWith('/'))
        return StepClosing(tag, word.sliced(1));
    // The element expected here, or one expected further up: then the
    // elements open above that place lack their closing tags.
    for (qsizetype depth = qsizetype(m_stack.size()) - 1; depth >= 0; --depth) {
        const int kind = ChildNamed(m_stack[size_t(depth)].kind, word);
        if (kind >= 0) {
            DropAbove(depth, tag.open);
            Open(kind, tag, word);
            return Fit::Fits;
        }
    }
    return Fit::Misfit;
}

// A closing tag is its word and nothing but white space: one with more in it
// may have swallowed the tag after it.
MarkupWalk::Fit MarkupWalk::StepClosing(const MarkupTags::Tag& tag, QByteArrayView name)
{
    const qsizetype after = name.data() + name.size() - m_image.data();
    for (qsizetype p = after; p < tag.close; ++p) {
        if (!MarkupTags::IsWhite(m_image[p]))
            return Fit::Misfit;
    }
    for (qsizetype depth = qsizetype(m_stack.size()) - 1; depth > 0; --depth) {
        if (m_kinds[size_t(m_stack[size_t(depth)].kind)].name == name) {
            DropAbove(depth, tag.open);
            CloseTop();
            return Fit::Fits;
        }
    }
    return Fit::Misfit;
}

int MarkupWalk::ChildNamed(int parent, QByteArrayView word) const
{
    for (int kind : m_children[size_t(parent + 1)]) {
        if (m_kinds[size_t(kind)].name == word)
            return kind;
    }
    return -1;
}

void MarkupWalk::Open(int kind, const MarkupTags::Tag& tag, QByteArrayView word)
{
    const bool topLevel = m_kinds[size_t(kind)].parent < 0;
    m_foundTopLevel = m_foundTopLevel || topLevel;
    const bool selfClosing = m_image[tag.close - 1] == '/';
    if (m_muted > 0) {
        // Inside an element that is dropped: only its shape matters.
        if (!selfClosing)
            m_stack.push_back(Frame{kind});
        return;
    }
    m_tags.ReadTag(tag, word, m_element);
    if (m_element.IsDamaged() && !topLevel) {
        if (selfClosing) {
            Skip(tag.open);
        } else {
            m_stack.push_back(Frame{kind, true, tag.open});
            ++m_muted;
        }
        return;
    }
    if (m_element.IsDamaged())
        Skip(tag.open);
    m_handler.Begin(kind, m_element);
    if (selfClosing)
        m_handler.End(kind);
    else
        m_stack.push_back(Frame{kind});
}

void MarkupWalk::CloseTop()
{
    const Frame frame = m_stack.back();
    m_stack.pop_back();
    if (frame.muted) {
        if (--m_muted == 0)
            Skip(frame.damage);
        return;
    }
    if (m_muted > 0)
        return; // counts with the element it lies in
    Settle(frame);
    m_handler.End(frame.kind);
}

// Drops the elements open above `depth`, whose closing tags are missing: the
// tag at `at` belongs further up. They count once, where their first damage
// lies, else at `at`.
void MarkupWalk::DropAbove(qsizetype depth, qsizetype at)
{
    if (qsizetype(m_stack.size()) <= depth + 1)
        return;
    qsizetype where = -1;
    while (qsizetype(m_stack.size()) > depth + 1) {
        const Frame& frame = m_stack.back();
        if (frame.damage >= 0 && (where < 0 || frame.damage < where))
            where = frame.damage;
        if (frame.muted)
            --m_muted;
        m_stack.pop_back();
    }
    if (m_muted == 0)
        Skip(where >= 0 ? where : at);
}

void MarkupWalk::MarkDamage(qsizetype at)
{
    if (m_inDamage)
        return;
    m_inDamage = true;
    Frame& top = m_stack.back();
    if (top.damage < 0)
        top.damage = at;
    ++top.stretches;
}

// An element read whole: the stretches of damage inside it count.
void MarkupWalk::Settle(const Frame& frame)
{
    if (frame.stretches == 0)
        return;
    m_skipped += frame.stretches - 1;
    Skip(frame.damage);
}

void MarkupWalk::Skip(qsizetype at)
{
    ++m_skipped;
    if (m_firstSkipped < 0 || at < m_firstSkipped)
        m_firstSkipped = at;
}

// At the end of the image: elements still open were cut off. What they hold
// is dropped without counting, and so is the damage the cut itself left (a
// tag cut in two); damage found between the complete records of the
// top-level element still counts.
void MarkupWalk::Finish()
{
    if (m_stack.size() == 1) {
        Settle(m_stack.back());
        return;
    }
    m_cutInside = m_stack[1].kind;
    if (m_inDamage && --m_stack.back().stretches == 0)
        m_stack.back().damage = -1;
    const Frame top = m_stack[1];
    m_stack.resize(1);
    m_muted = 0;
    Settle(top);
}
