#pragma once

// The journal tab: a tab page and its controller, not a dialog.

#include "history/historycache.h"
#include "tabs/pattern/tabcontroller.h"

#include <QDate>

class CJournalApproach;
class CJournalDay;
class CJournalLeftPaneDlg;
class CJournalRightDownPaneDlg;
class CJournalRightUpPaneDlg;
class CProgramElement;

// The journals on the left with the details of the selected one; on the right a
// month calendar above the day pane, which shows the sets of every journal with
// a day on the calendar's date and takes the repetitions and weights actually
// done. Add starts a journal from a program through the create-journal dialog;
// Del deletes the selected journal with everything entered in it, which frees
// its program, complexes and exercises for changes again. The calendar marks
// the training of the page it shows. The histories of the exercises shown are
// kept (for the records a day set) until the journals change.
class CJournalDlg : public CTabController
{
    Q_OBJECT

public:
    // `listWidth` and `calendarHeight` are the stored settings of the
    // journal list's width and the calendar pane's height.
    CJournalDlg(CAthlodexDoc& doc, const CAppSettings& settings, CPaneSplitter::Setting listWidth,
                CPaneSplitter::Setting calendarHeight, QWidget* parent = nullptr);

    // Every journal on a row, the last of the array on top, and the day pane
    // for the calendar's date. A journal whose program is not in the project
    // empties the list, after a message that names it.
    void FillList() override;
    void ApplyLanguage() override;
    void RefreshPanes() override;
    // Ends a cell edit that is open and stores the note being typed, before
    // a command.
    bool CommitPending() override;
    // Print prints the calendar's date as a workout sheet, when a journal
    // has a day on it.
    bool CanPrint() const override;
    void BuildPrintDocument(QTextDocument& document) const override;

    void AddRecord() override;
    void DeleteRecord() override;
    // A journal came or went (its row, the day pane, the marks), or results
    // were stored (the day pane's results, the marks).
    void RecordsChanged(const ProjectChange& change) override;
    // A journal come back is selected, the calendar kept on its date when
    // the journal has a day there; results go to their date and set.
    void Reveal(const ProjectChange& change) override;

    // The calendar's date at local midnight.
    qint64 GetCalendarDate() const;
    // Selects `date` in the calendar; the day pane follows.
    void SelectDate(QDate date);
    // Fills the day pane with the journal days that fall on `date`.
    void ShowDate(qint64 date);
    // The date the day pane shows.
    qint64 ShownDate() const { return m_nShownDate; }

    // The journal set with this identifier on the date the day pane shows, or null.
    const CJournalApproach* FindShownApproach(qint32 setId) const;
    // The calendar's marks of its page, computed from the journals again.
    void RefreshMarks();

    CJournalLeftPaneDlg* LeftPane() const { return m_pLeftPane; }
    CJournalRightUpPaneDlg* CalendarPane() const { return m_pCalendarPane; }
    CJournalRightDownPaneDlg* DayPane() const { return m_pDayPane; }

Q_SIGNALS:
    // The progress window of an exercise was asked for (in the day pane).
    void progressRequested(qint32 exerciseId);

protected:
    // The details of the selected journal.
    void SelectionChanged() override;
    // The day's line at a glance, when it was left while hidden.
    void showEvent(QShowEvent* event) override;

private:
    // Shows the chosen journal's day to look at: today's while it runs, the
    // last recorded one once it is finished, else its first.
    void OnJournalChosen();
    // The journal's row at `row` (the list shows the last journal on top).
    bool InsertRow(const CProgramElement& journal, int row = 0);
    // The start date and the state in the language in force, in the list
    // row of `journal`.
    void SetLanguageCells(int row, const CProgramElement& journal);
    void ShowCalendarDate() { ShowDate(GetCalendarDate()); }
    // The journal days on the shown date and their journals' names; returns
    // how many there are.
    qint32 CollectShownDays(QList<const CJournalDay*>& days, QStringList& names) const;
    // The shown days' line at a glance, from the records as they are now.
    void ShowGlance();
    // Results of `change` were stored: the kept histories of the exercises
    // of its day take that date's work again.
    void RefreshHistoryOf(const ProjectChange& change);

    CJournalLeftPaneDlg* m_pLeftPane;
    CJournalRightUpPaneDlg* m_pCalendarPane;
    CJournalRightDownPaneDlg* m_pDayPane;
    qint64 m_nShownDate = 0;
    HistoryCache m_histories;
    bool m_bGlancePending = false;
};
