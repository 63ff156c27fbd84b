#pragma once

// The note on an exercise entry of a journal day: a label and a text box.

#include "controls/notifyserver.h"

#include <QWidget>
#include <optional>

class CAthlodexDoc;
class CMyRichEditCtrl;
class QLabel;

// Below the day list, the note on the entry of the list's current row. It
// commits as every text box does: what is typed belongs to the entry shown
// when the box got the focus, and is stored as a command of the document's
// history when the box loses the focus, before any command (Commit) and
// before the box shows another entry. A note of white space only is none.
class CEntryNoteBox : public QWidget, public NotifyServer
{
    Q_OBJECT

public:
    // An entry of a journal's day on a date, by its position on that day.
    struct Entry
    {
        qint32 journalId = -1;
        qint64 date = 0;
        qsizetype position = -1;
        QString exercise; // its name, for the label

        bool IsNone() const { return journalId == -1; }
        bool IsSame(const Entry& other) const
        {
            return journalId == other.journalId && date == other.date && position == other.position;
        }
    };

    explicit CEntryNoteBox(QWidget* parent = nullptr);

    void SetDocument(CAthlodexDoc* doc) { m_pDoc = doc; }
    CMyRichEditCtrl* Box() const { return m_pBox; }
    QLabel* Label() const { return m_pLabel; }

    // Shows the note of `entry` (none: an empty box that takes nothing),
    // storing first what was typed for another entry.
    void Show(const Entry& entry, const QString& note);
    // Stores what was typed, if anything; a box that keeps the focus goes
    // on editing the same entry.
    void Commit();

    // The label's text from the dictionary.
    void ApplyLanguage();

    // The box lost the focus.
    void Notify(int field) override;

private:
    void Begin();

    CAthlodexDoc* m_pDoc = nullptr;
    QLabel* m_pLabel;
    CMyRichEditCtrl* m_pBox;
    Entry m_shown;
    std::optional<Entry> m_pending; // whose note is being typed
};
