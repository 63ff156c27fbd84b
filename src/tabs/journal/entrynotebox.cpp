#include "entrynotebox.h"

#include "commands/projectedits.h"
#include "controls/myricheditctrl.h"
#include "document/athlodexdoc.h"
#include "lang/langdictionary.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A few lines: a note is short, and the day list keeps the room.
constexpr int kShownLines = 3;

} // namespace

CEntryNoteBox::CEntryNoteBox(QWidget* parent)
    : QWidget(parent), m_pLabel(new QLabel), m_pBox(new CMyRichEditCtrl(this, FIELD_ENTRY_NOTE))
{
    setObjectName(QStringLiteral("entryNoteBox"));
    m_pLabel->setObjectName(QStringLiteral("entryNoteLabel"));
    m_pBox->setObjectName(QStringLiteral("entryNoteEdit"));
    m_pLabel->setBuddy(m_pBox);
    const QMargins margins = m_pBox->contentsMargins();
    m_pBox->setFixedHeight(m_pBox->fontMetrics().lineSpacing() * kShownLines +
                           int(m_pBox->document()->documentMargin() * 2) + margins.top() +
                           margins.bottom() + m_pBox->frameWidth() * 2);
    m_pBox->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pBox);
    connect(m_pBox, &CMyRichEditCtrl::focusEntered, this, &CEntryNoteBox::Begin);
    ApplyLanguage();
}

void CEntryNoteBox::Begin()
{
    if (!m_shown.IsNone())
        m_pending = m_shown;
}

void CEntryNoteBox::Show(const Entry& entry, const QString& note)
{
    if (!entry.IsSame(m_shown))
        Commit();
    m_shown = entry;
    m_pending.reset();
    m_pBox->setEnabled(!entry.IsNone());
    // Every command stored what was typed before it ran, so the box shows
    // what the entry holds now: after an undo, the note as it was.
    if (m_pBox->toPlainText() != note)
        m_pBox->setPlainText(note);
    if (m_pBox->hasFocus())
        Begin();
    ApplyLanguage();
}

void CEntryNoteBox::Commit()
{
    if (!m_pending)
        return;
    const Entry entry = *m_pending;
    m_pending.reset();
    QString note = m_pBox->toPlainText();
    if (note.trimmed().isEmpty())
        note.clear();
    // The entry is there: every change of the journals stored this first.
    if (m_pDoc)
        ProjectEdits(*m_pDoc).StoreNote(entry.journalId, entry.date, entry.position, note);
    if (m_pBox->hasFocus())
        Begin();
}

void CEntryNoteBox::Notify(int /*field*/)
{
    Commit();
}

void CEntryNoteBox::ApplyLanguage()
{
    m_pLabel->setText(m_shown.IsNone() ? LangText("JOURNAL_DAY_NOTE_NONE")
                                       : LangText("JOURNAL_DAY_NOTE").arg(m_shown.exercise));
}
