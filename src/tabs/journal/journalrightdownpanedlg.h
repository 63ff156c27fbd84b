#pragma once

// The journal tab's day pane: a widget, not a dialog.

#include "controls/notifyerendedititem.h"
#include "model/complex.h"
#include "model/journalday.h"
#include "model/platecalculator.h"

#include <QStringList>
#include <QWidget>

class CEditColumnListCtrl;
class CEntryNoteBox;
class CJournalApproach;
class CJournalDlg;
class CRestTimerBar;
class CTextLine;
class DayGlance;
class LastSession;
class LastSessions;
class QAction;
class QMenu;

// The training of the date selected in the calendar, one row per set of every
// journal with a day on that date, the plan next to what the same exercise
// came to last time and what was done. "Reps done", "With weight" and "RPE"
// are edited in place; a value is written into its journal set, as a command
// of the document's history, when the edit ends. Below the list, the note on
// the current row's exercise entry, then the day at a glance. Each row carries
// its set's identifier, or -1 for a row without a set (a rest day, an entry
// without sets), which is never edited. A "Reps done" value above 0 starts the
// countdown of the set's rest in the bar above the list; beside it, the plates
// a side for the current set's weight. The progress of a row's exercise is
// asked for from the row's context menu or with Ctrl+G.
class CJournalRightDownPaneDlg : public QWidget, public NotifyerEndEditItem
{
    Q_OBJECT

public:
    enum Column
    {
        ColJournal,
        ColComplex,
        ColPraxis,
        ColSetNumber,
        ColReps,
        ColWeight,
        ColLastTime,
        ColRepsDone,
        ColWeightDone,
        ColRpe,
        ColumnCount
    };

    explicit CJournalRightDownPaneDlg(QWidget* parent = nullptr);
    ~CJournalRightDownPaneDlg() override;

    void SetController(CJournalDlg* controller);
    CEditColumnListCtrl* List() const { return m_pList; }
    CRestTimerBar* RestBar() const { return m_pRestBar; }
    CEntryNoteBox* NoteBox() const { return m_pNoteBox; }
    CTextLine* PlatesLabel() const { return m_pPlates; }
    CTextLine* GlanceLabel() const { return m_pGlance; }
    QAction* ProgressAction() const { return m_pProgressAction; }
    QMenu* RowMenu() const { return m_pRowMenu; }

    // The exercise of a row, or -1 (a rest day, a day whose complex is gone).
    qint32 ExerciseOfRow(int row) const { return m_rows.value(row).exerciseId; }

    // Which sets "done as planned" stores into, seen from one row.
    enum class Scope
    {
        Set,
        Entry,
        Day
    };
    // Stores the plan as done in every set of `scope` around `row` that has
    // no result yet (reps and weight done both 0), as one command. True when
    // one was stored.
    bool DoneAsPlanned(int row, Scope scope);
    // The results of every row's set, and the current row's note, as the
    // records hold them now.
    void ShowAllResults();
    // Stores what is being typed: a cell, the note.
    void CommitPending();
    // Makes the row of the set current (after an undo of its result).
    void SelectSet(qint32 setId);

    // The rows of `days` (with their journals' names, in the same order);
    // the complexes give the days' complex names, `last` what each exercise
    // came to last time. The list is disabled when there is no day.
    void ShowDays(const QStringList& journalNames, const QList<const CJournalDay*>& days,
                  const CComplexArray& complexes, const LastSessions& last);
    // The line below the list; nothing when the days plan no set.
    void ShowGlance(const DayGlance& glance);
    // The bar and plates the plate calculator loads with.
    void SetPlates(const PlateCalculator& plates);
    const PlateCalculator& Plates() const { return m_plates; }

    // Column headers from the dictionary.
    void ApplyLanguage();

    bool CanEditItem(int row, int column, qint64 itemData) override;
    void EndEditItem(int row, int column, qint64 itemData, QString& text) override;
    bool IsEditableRow(int row, qint64 itemData) const override;

Q_SIGNALS:
    // The progress window of an exercise was asked for.
    void progressRequested(qint32 exerciseId);

private:
    // What a row shows: its exercise, and which entry and day it belongs to
    // (numbered over the whole list; -1 for a row of neither).
    struct RowInfo
    {
        qint32 exerciseId = -1;
        int entry = -1;
        int day = -1;
        int shownDay = -1;       // the day's place among the days shown
        qsizetype position = -1; // the entry's place in its day
    };

    void AddProgressCommand();
    void AddDoneCommands();
    QAction* AddDoneAction(const char* objectName, Scope scope);
    // Space on a set: done as planned, then on to the next set.
    void DoneWithKey(int row);
    bool InScope(int row, int around, Scope scope) const;
    // Writes a set's results into its row.
    void ShowResults(int row, const CJournalApproach& set);
    // A set has just been done: its rest begins.
    void SetDone(const CJournalApproach& set);
    // The idle rest bar shows the current set's planned rest, the plates
    // label its plates.
    void ShowCurrentSet();
    // The plates a side for the weight of `set` (none: nothing).
    void ShowPlates(const CJournalApproach* set);
    // The note box shows the note on the current row's entry.
    void ShowCurrentNote();
    // An RPE typed into a set's cell: stored, or refused with a message.
    void StoreRpe(const CJournalApproach& set, const QString& text);
    void ShowRowMenu(const QPoint& position);
    // The selected row's exercise, else that of the row whose value was
    // entered last (an edit leaves no row selected).
    void RequestProgress();
    void AddDayRows(const QString& journalName, const CJournalDay& day,
                    const CComplexArray& complexes, int shownDay, const LastSessions& last);
    void AddSetRow(const QString& journalText, const QString& complexText, const QString& entryText,
                   int position, const CJournalApproach* set, const RowInfo& info,
                   const LastSession& last);
    // "8 × 62.5" of the set last time, the date in its tooltip; "–" for none.
    void ShowLastTime(int row, int position, const LastSession& last);
    void AddTextRow(const QString& journalName, const QString& complexText);

    CJournalDlg* m_pController = nullptr;
    CRestTimerBar* m_pRestBar;
    CTextLine* m_pPlates;
    CEditColumnListCtrl* m_pList;
    CEntryNoteBox* m_pNoteBox;
    CTextLine* m_pGlance;
    PlateCalculator m_plates;
    QList<RowInfo> m_rows; // one per row
    int m_nEntries = 0;    // entries and days numbered so far while filling
    int m_nDays = 0;
    int m_nLastEditedRow = -1;
    QAction* m_pProgressAction;
    QAction* m_pDoneSetAction;
    QAction* m_pDoneEntryAction;
    QAction* m_pDoneDayAction;
    QMenu* m_pRowMenu;
};
