#pragma once

#include "markuptags.h"

#include <span>
#include <vector>

// Walks the tags of a markup image once, in file order, against a known tree
// of element names, for a reader of records that must lose none in silence.
// Every element that fits the tree reaches the Handler: Begin with its tag,
// then its children, then End at its closing tag. What does not fit is
// skipped and counted, and the walk picks up at the next tag that fits:
// - a stretch of damage: bytes other than white space between tags, a tag of
//   a name not expected where it stands, a stray closing tag or one with more
//   than white space after its name, a '<' without its '>'. It counts once,
//   however long it is. A tag that does not fit is read again from its second
//   byte, so that a tag it swallowed (its '>' lost) is found.
// - an element whose closing tag is missing: the next element of its name (or
//   of a name expected higher up), or the closing tag of an element it lies
//   in, comes first. It is dropped, what lies in it with it, and counts once.
// - an element whose tag is damaged (MarkupElement::IsDamaged): dropped whole,
//   what lies in it with it; the handler hears nothing of it. It counts once.
//   A top-level element carries nothing of its own: its damaged tag counts,
//   and what lies in it is read.
// Damage inside an element that is dropped counts with it. Comments "<!...>"
// and declarations "<?...>" are passed over; so is a UTF-8 byte order mark at
// the start. When the image ends inside an element, the file was cut off:
// the elements still open are dropped without counting, and CutInside() names
// the top-level one. The walk is linear in the size of the image.
class MarkupWalk
{
public:
    // A kind of element: its name and the index of the kind it lies in, or
    // -1 at the top level. Each name is expected in one place only.
    struct Kind
    {
        QByteArrayView name;
        int parent;
    };

    class Handler
    {
    public:
        virtual ~Handler() = default;
        // An element of kind `kind` begins; `element` holds its tag's attributes.
        virtual void Begin(int kind, const MarkupElement& element) = 0;
        // The element of kind `kind` that began last is complete. An element
        // that is dropped never gets here: what Begin started is discarded
        // at the next Begin of its kind.
        virtual void End(int kind) = 0;
    };

    MarkupWalk(std::span<const Kind> kinds, Handler& handler);

    void Run(QByteArrayView image);

    // An element of a top-level kind was found (whole or not).
    bool FoundTopLevel() const { return m_foundTopLevel; }
    // Elements dropped and stretches of damage skipped.
    int SkippedCount() const { return m_skipped; }
    // The line (from 1) where the first of them begins, or 0 when none.
    int FirstSkippedLine() const;
    // The top-level kind the image ends inside, or -1.
    int CutInside() const { return m_cutInside; }

private:
    enum class Fit
    {
        Fits,    // the tag took its place in the tree
        Neutral, // a comment or declaration
        Misfit,  // damage
    };

    struct Frame
    {
        int kind;              // -1 for the top level itself
        bool muted = false;    // its own tag is damaged
        qsizetype damage = -1; // where its first damage lies (a muted one: its tag)
        int stretches = 0;     // stretches of damage directly inside it
    };

    bool NextTag(qsizetype pos, MarkupTags::Tag& tag);
    QByteArrayView Word(const MarkupTags::Tag& tag) const;
    Fit Step(const MarkupTags::Tag& tag);
    Fit StepClosing(const MarkupTags::Tag& tag, QByteArrayView name);
    int ChildNamed(int parent, QByteArrayView word) const;
    void Open(int kind, const MarkupTags::Tag& tag, QByteArrayView word);
    void CloseTop();
    void DropAbove(qsizetype depth, qsizetype at);
    void MarkDamage(qsizetype at);
    void Settle(const Frame& frame);
    void Skip(qsizetype at);
    void Finish();

    std::span<const Kind> m_kinds;
    std::vector<std::vector<int>> m_children; // the kinds in each kind, the top level's first
    Handler& m_handler;
    qsizetype m_longestName = 0;
    QByteArrayView m_image;
    MarkupTags m_tags{{}};
    MarkupElement m_element;
    std::vector<Frame> m_stack;
    int m_muted = 0;         // muted frames on the stack
    bool m_inDamage = false; // a stretch of damage goes on
    bool m_foundTopLevel = false;
    int m_skipped = 0;
    qsizetype m_firstSkipped = -1;
    int m_cutInside = -1;
    qsizetype m_lastClose = -1; // the '>' found last
};
