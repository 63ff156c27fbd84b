/*
 * Ties the journal list, the calendar and the day pane to the project's journals. A chosen journal
 * moves the calendar, and the calendar's date goes through ShowDate, which collects the journal
 * days on it and hands them to the day pane. Edits go out as ProjectEdits commands and come back
 * through RecordsChanged, which updates the rows, the results and the marks. The date in
 * m_nShownDate is what set lookups, the glance line and printing work from, and m_histories holds
 * the exercise histories behind the records.
 */
#include "journaldlg.h"

#include "commands/projectedits.h"
#include "controls/dialogrunner.h"
#include "controls/editcolumnlistctrl.h"
#include "document/athlodexdoc.h"
#include "document/prompts.h"
#include "history/dayglance.h"
#include "history/lastsessions.h"
#include "history/trainingmarks.h"
#include "journalleftpanedlg.h"
#include "journalrightdownpanedlg.h"
#include "journalrightuppanedlg.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "model/buildjournaldays.h"
#include "model/clock.h"
#include "model/localdates.h"
#include "model/platecalculator.h"
#include "modifyprogelemdlg.h"
#include "print/printsheets.h"
#include "resttimerbar.h"
#include "settings/appsettings.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>

CJournalDlg::CJournalDlg(CAthlodexDoc& doc, const CAppSettings& settings,
                         CPaneSplitter::Setting listWidth, CPaneSplitter::Setting calendarHeight,
                         QWidget* parent)
    : CTabController(doc, settings, listWidth, parent), m_pLeftPane(new CJournalLeftPaneDlg),
      m_pCalendarPane(new CJournalRightUpPaneDlg(LocalDates::DateOf(Clock::Now()))),
      m_pDayPane(new CJournalRightDownPaneDlg)
{
    setObjectName(QStringLiteral("journalTab"));
    // Nothing in this tab is a text field that commits on leaving it.
    SetPanes(m_pLeftPane, NestedSplitter(calendarHeight, m_pCalendarPane, m_pDayPane), nullptr);
    // The day pane looks up and stores sets through this controller; without it, its edits and
    // done commands return early.
    m_pDayPane->SetController(this);
    m_pDayPane->SetPlates(PlateCalculator::FromSettings(settings.barWeight, settings.plates));
    connect(m_pCalendarPane, &CJournalRightUpPaneDlg::dateSelected, this,
            &CJournalDlg::ShowCalendarDate);
    // Marks are computed for one calendar page at a time, so turning the page needs a new
    // computation.
    connect(m_pCalendarPane, &CJournalRightUpPaneDlg::pageShown, this, &CJournalDlg::RefreshMarks);
    connect(m_pDayPane, &CJournalRightDownPaneDlg::progressRequested, this,
            &CJournalDlg::progressRequested);
    // The calendar goes to the day of the journal the user picks.
    connect(List(), &QTreeWidget::itemSelectionChanged, this, &CJournalDlg::OnJournalChosen);
    RefreshPanes();
}

qint64 CJournalDlg::GetCalendarDate() const
{
    const QDate date = m_pCalendarPane->SelectedDate();
    // An invalid QDate reports year 0, so it ends up as 0 here just as a date before 1900 does.
    return date.year() < 1900 ? 0 : LocalDates::Midnight(date);
}

void CJournalDlg::SelectDate(QDate date)
{
    m_pCalendarPane->SelectDate(date);
}

void CJournalDlg::RefreshMarks()
{
    m_pCalendarPane->ShowMarks(TrainingMarks::Compute(m_doc.ProgramElemArray(),
                                                      m_pCalendarPane->PageFirstDate(),
                                                      m_pCalendarPane->PageLastDate()));
}

void CJournalDlg::FillList()
{
    // Another project (or none): the rest of the last one's set is no more,
    // nor are its histories.
    m_pDayPane->RestBar()->Stop();
    m_histories.Clear();
    {
        // Emptying and filling the list would otherwise emit selection changes, and
        // OnJournalChosen would move the calendar on each. As the signals are held back,
        // SelectionChanged is called by hand further down.
        const QSignalBlocker blocker(List());
        List()->DeleteAllRows();
        for (const CProgramElement& journal : m_doc.ProgramElemArray()) {
            // Without a position the row goes in at 0, so journals A, B, C end up listed as C, B,
            // A.
            if (!InsertRow(journal)) {
                // All or nothing: the rows already inserted go too, and the loop stops at the
                // first journal without its program.
                List()->DeleteAllRows();
                Prompts::ShowMessage(
                    LangText("JOURNAL_ERROR_PROGRAM_MISSING").arg(journal.GetName()));
                break;
            }
        }
    }
    // The day pane shows the project's journals even when the list cannot:
    // rows left from the project shown before would be wrong.
    ShowCalendarDate();
    RefreshMarks();
    SelectionChanged();
    RefreshPanes();
}

// Looks for the program before touching the list, so a false return leaves no half-filled row
// behind.
bool CJournalDlg::InsertRow(const CProgramElement& journal, int position)
{
    const CProgram* program = m_doc.ProgramArray().FindById(journal.programId);
    if (!program)
        return false;
    const int row = List()->InsertRow(position, journal.GetName(), journal.id);
    List()->SetCellText(row, 1, program->GetName());
    List()->SetCellText(row, 3, QString::number(program->days.size()));
    SetLanguageCells(row, journal);
    return true;
}

void CJournalDlg::SetLanguageCells(int row, const CProgramElement& journal)
{
    List()->SetCellText(row, 2, journal.GetStartDateText(LangLocale::Current()));
    List()->SetCellText(row, 4, journal.GetStateText());
    // Sorting goes by the date's number, since the displayed text, with its month name, would not
    // sort in order of time.
    List()->SetCellSortKey(row, 2, journal.startDate);
}

void CJournalDlg::ShowDate(qint64 date)
{
    // A value still being typed belongs to the date it was typed on.
    m_pDayPane->List()->EndEdit();
    // Set only after EndEdit: the day pane's EndEditItem stores under ShownDate(), which must
    // still be the old date at that moment.
    m_nShownDate = date;
    QList<const CJournalDay*> days;
    QStringList names;
    CollectShownDays(days, names);
    const QList<const CJournalDay*> shown(days.begin(), days.end());
    const LastSessions last = LastSessions::Before(
        m_doc.ProgramElemArray(), LocalDates::DateOf(date), DayGlance::ExercisesOf(shown));
    m_pDayPane->ShowDays(names, days, m_doc.ComplexArray(), last);
    ShowGlance();
    Q_EMIT printableChanged();
}

void CJournalDlg::ShowGlance()
{
    // Hidden (another tab in front, the project just opened), the records'
    // histories wait until the tab is shown.
    m_bGlancePending = !isVisible();
    if (m_bGlancePending)
        return;
    // The days are collected afresh, not handed over by ShowDate, because showEvent and
    // RecordsChanged also lead here, possibly after the journals have changed.
    QList<const CJournalDay*> days;
    QStringList names;
    CollectShownDays(days, names);
    const QList<const CJournalDay*>& shown = days;
    m_histories.Prepare(m_doc.ProgramElemArray(), DayGlance::ExercisesOf(shown));
    m_pDayPane->ShowGlance(DayGlance::Of(shown, LocalDates::DateOf(m_nShownDate), m_histories));
}

void CJournalDlg::RefreshHistoryOf(const ProjectChange& change)
{
    const CProgramElement* journal = m_doc.ProgramElemArray().FindById(change.id);
    // k stays -1 when the journal is gone, the change has no date, or the journal has no day on
    // that date. What is affected cannot be narrowed down then, so all histories are dropped.
    const qsizetype k = journal && change.date != 0 ? journal->DayIndexOn(change.date) : -1;
    if (k < 0) {
        m_histories.Clear();
        return;
    }
    m_histories.Refresh(m_doc.ProgramElemArray(), LocalDates::DateOf(change.date),
                        DayGlance::ExercisesOf({&journal->days.at(k)}));
}

void CJournalDlg::showEvent(QShowEvent* event)
{
    CTabController::showEvent(event);
    // Qt marks a widget visible before sending the show event, so ShowGlance does its work here
    // and clears the flag itself.
    if (m_bGlancePending)
        ShowGlance();
}

qint32 CJournalDlg::CollectShownDays(QList<const CJournalDay*>& days, QStringList& names) const
{
    // Both lists run in parallel: names.at(i) is the journal that days.at(i) belongs to.
    return m_doc.ProgramElemArray().CollectDaysForDate(m_nShownDate, days, names);
}

bool CJournalDlg::CanPrint() const
{
    QList<const CJournalDay*> days;
    QStringList names;
    return CollectShownDays(days, names) > 0;
}

void CJournalDlg::BuildPrintDocument(QTextDocument& document) const
{
    QList<const CJournalDay*> days;
    QStringList names;
    CollectShownDays(days, names);
    const QList<const CJournalDay*>& shown = days;
    const LastSessions last = LastSessions::Before(
        m_doc.ProgramElemArray(), LocalDates::DateOf(m_nShownDate), DayGlance::ExercisesOf(shown));
    document.setHtml(PrintSheets::WorkoutSheet(m_nShownDate, names, shown, m_doc.ComplexArray(),
                                               last, m_pDayPane->Plates()));
}

const CJournalApproach* CJournalDlg::FindShownApproach(qint32 setId) const
{
    return m_doc.ProgramElemArray().FindApproachOnDate(setId, m_nShownDate);
}

bool CJournalDlg::CommitPending()
{
    m_pDayPane->CommitPending();
    return CTabController::CommitPending();
}

void CJournalDlg::RefreshPanes()
{
    m_pLeftPane->DelButton()->setEnabled(List()->SelectedRow() >= 0);
}

void CJournalDlg::SelectionChanged()
{
    const qint32 id = GetSelectedId();
    const CProgramElement* journal = id == -1 ? nullptr : m_doc.ProgramElemArray().FindById(id);
    if (!journal) {
        m_pLeftPane->ShowDetails({});
        return;
    }
    // In the order of Details; program and duration stay empty if the journal's program is not
    // found below.
    CJournalLeftPaneDlg::Details details{journal->GetName(),
                                         {},
                                         journal->GetStartDateText(LangLocale::Current()),
                                         {},
                                         journal->GetStateText()};
    if (const CProgram* program = m_doc.ProgramArray().FindById(journal->programId)) {
        details.program = program->GetName();
        details.duration = QString::number(program->days.size());
    }
    m_pLeftPane->ShowDetails(details);
}

void CJournalDlg::OnJournalChosen()
{
    const qint32 id = GetSelectedId();
    if (const CProgramElement* journal = id == -1 ? nullptr : m_doc.ProgramElemArray().FindById(id))
        SelectDate(journal->DateToShow());
}

void CJournalDlg::AddRecord()
{
    if (m_doc.ProgramArray().isEmpty()) {
        Prompts::ShowMessage(LangText("JOURNAL_ERROR_NOT_PROGRAM"));
        return;
    }
    // A local record until the Add at the end, so a cancelled dialog or a failed build leaves the
    // project as it was.
    CProgramElement journal;
    m_doc.Records().Link(journal);
    {
        CModifyProgElemDlg dialog(&journal, m_doc, window());
        if (DialogRunner::Exec(dialog) != QDialog::Accepted)
            return;
    }
    // Ids in use by the existing journals are passed along because the day pane finds a set by id
    // and date alone; two journals sharing an id on one date could not be told apart.
    QSet<qint32> takenSetIds = m_doc.ProgramElemArray().SetIds();
    if (!BuildJournalDays(journal, m_doc.ComplexArray(), takenSetIds))
        return; // the dialog accepts only a program of the project
    ProjectEdits(m_doc).Add(journal);
}

void CJournalDlg::DeleteRecord()
{
    const qint32 id = GetSelectedId();
    if (id != -1)
        ProjectEdits(m_doc).Delete<CProgramElement>(id);
}

void CJournalDlg::RecordsChanged(const ProjectChange& change)
{
    if (change.record != ProjectChange::Record::Journal)
        return;
    // The histories are brought up to date before the switch, since ShowDate and ShowGlance below
    // read them.
    if (change.kind == ProjectChange::Kind::Changed)
        RefreshHistoryOf(change);
    else
        m_histories.Clear();
    switch (change.kind) {
    case ProjectChange::Kind::Added:
        RowAdded(m_doc.ProgramElemArray(), change.id,
                 [this](const CProgramElement& journal, int row) {
                     const QSignalBlocker blocker(List());
                     InsertRow(journal, row);
                 });
        ShowCalendarDate();
        break;
    case ProjectChange::Kind::Removed:
        RowRemoved(change.id);
        ShowCalendarDate();
        break;
    case ProjectChange::Kind::Changed:
        // Stored results add or remove no rows, so the cells are rewritten in place and the
        // current row is kept.
        m_pDayPane->ShowAllResults();
        ShowGlance();
        break;
    }
    RefreshMarks();
}

void CJournalDlg::Reveal(const ProjectChange& change)
{
    if (change.record != ProjectChange::Record::Journal)
        return;
    if (change.kind == ProjectChange::Kind::Changed) {
        // The date comes first: SelectSet searches the rows of the day shown and does nothing if
        // the set is not among them.
        SelectDate(LocalDates::DateOf(change.date));
        m_pDayPane->SelectSet(change.detail);
        return;
    }
    // Remembered before SelectRow, whose selection change runs OnJournalChosen and moves the
    // calendar. With the 10th shown and a journal whose DateToShow is the 3rd, the calendar jumps
    // to the 3rd, then returns to the 10th if the journal has a day there, else stays.
    const qint64 shown = m_nShownDate;
    const CProgramElement* journal = m_doc.ProgramElemArray().FindById(change.id);
    if (!journal || SelectRow(change.id) < 0)
        return;
    if (journal->DayIndexOn(shown) >= 0)
        SelectDate(LocalDates::DateOf(shown));
}

void CJournalDlg::ApplyLanguage()
{
    m_pDayPane->ApplyLanguage();
    ShowCalendarDate(); // weights are written the language's way
    // The start dates name their months in the language, the states are its
    // words, in the list and in the details.
    for (int row = 0; row < List()->RowCount(); ++row) {
        // Rows are matched to journals by the id they carry, not by position, as the list runs
        // opposite to the array and can be sorted.
        if (const CProgramElement* journal =
                m_doc.ProgramElemArray().FindById(List()->ItemData(row)))
            SetLanguageCells(row, *journal);
    }
    SelectionChanged();
    CTabController::ApplyLanguage();
}
