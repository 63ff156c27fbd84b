/*
 * Runs the tab that lists the complexes and edits the selected one with its exercise entries. The
 * constructor connects the editor pane's buttons and entry list to the methods here, and the base
 * class is served through the overrides for rows, fields, new records and project changes. Entries
 * are changed through ProjectEdits or the entry dialog, and the entry list is refilled when a
 * change of the selected complex is reported. Each row carries its entry's identifier, which is
 * how a selection is found again after a refill.
 */
#include "complexdlg.h"

#include "commands/projectedits.h"
#include "controls/dialogrunner.h"
#include "controls/myedit.h"
#include "controls/praxiselemlistctrl.h"
#include "lang/langlocale.h"
#include "modifypraxiselemdlg.h"
#include "print/printsheets.h"

#include <QPushButton>
#include <QTextDocument>

namespace {

// What the base class needs to handle complexes: the document's array, the guard that tells
// whether one may change, and the keys of two messages about names.
const CRecordTabController<CComplexArray, CComplexLeftPaneDlg, CComplexRightPaneDlg>::Kind
    kComplexKind = {&CAthlodexDoc::ComplexArray, &CAthlodexDoc::CanChangeComplex,
                    "COMPLEX_UNIQUE_NAME", "COMPLEX_ERROR_EMPTY_NAME"};

// A planned value as the entry list shows it: -1 as "-".
QString PlannedValue(qint32 value)
{
    return value == -1 ? QStringLiteral("-") : QString::number(value);
}

QString PlannedValue(Weight value)
{
    return value == -1 ? QStringLiteral("-") : value.Text(LangLocale::Current());
}

} // namespace

CComplexDlg::CComplexDlg(CAthlodexDoc& doc, const CAppSettings& settings,
                         CPaneSplitter::Setting listWidth, QWidget* parent)
    : CRecordTabController(doc, settings, listWidth, kComplexKind, parent)
{
    setObjectName(QStringLiteral("complexTab"));
    connect(RightPane()->AddEntryButton(), &QPushButton::clicked, this, &CComplexDlg::AddEntry);
    connect(RightPane()->DelEntryButton(), &QPushButton::clicked, this, &CComplexDlg::DeleteEntry);
    connect(RightPane(), &CComplexRightPaneDlg::entryActivated, this, &CComplexDlg::ChangeEntry);
    connect(RightPane()->EntryList(), &QTreeWidget::itemSelectionChanged, this,
            &CComplexDlg::OnEntrySelectionChanged);
    // While the base constructor runs, a virtual call cannot reach this class's override, so the
    // first refresh is made here. It leaves Add and Del disabled as long as no complex is
    // selected.
    RefreshPanes();
}

QString CComplexDlg::JoinEntryNames(const CComplex& complex)
{
    QStringList names;
    for (const CPraxisElement& entry : complex.entries)
        names << entry.GetName();
    return names.join(u';');
}

void CComplexDlg::WritePrintDocument(QTextDocument& document, const CComplex& complex) const
{
    document.setHtml(PrintSheets::ComplexSheet(complex));
}

QStringList CComplexDlg::RowCells(const CComplex& complex) const
{
    return {complex.GetName(), complex.muscle, JoinEntryNames(complex)};
}

void CComplexDlg::SelectionChanged()
{
    CPraxisElemListCtrl* entries = RightPane()->EntryList();
    const CComplex* complex = SelectedRecord();
    entries->setEnabled(complex != nullptr);
    if (complex)
        FillEntries(*complex);
    else
        entries->DeleteAllRows();
}

// One row per planned set, the entry's name on the first; an entry without
// sets takes one row of "-". Every row carries the entry's identifier.
void CComplexDlg::AppendEntryRows(const CPraxisElement& entry)
{
    CPraxisElemListCtrl* list = RightPane()->EntryList();
    const QString rest = entry.timeOut.Text(LangLocale::Current());
    // The rest time belongs to the entry and not to a set, so column 4 is filled even here, while
    // set number, repetitions and weight (columns 1 to 3) have nothing to show.
    if (entry.approaches.isEmpty()) {
        const int row = list->InsertRow(list->RowCount(), entry.GetName(), entry.id);
        for (int column = 1; column <= 3; ++column)
            list->SetCellText(row, column, QStringLiteral("-"));
        list->SetCellText(row, 4, rest);
        return;
    }
    for (qsizetype set = 0; set < entry.approaches.size(); ++set) {
        const CApproach& approach = entry.approaches.at(set);
        const int row =
            list->InsertRow(list->RowCount(), set == 0 ? entry.GetName() : QString(), entry.id);
        list->SetCellText(row, 1, QString::number(set + 1)); // sets are counted from 1
        list->SetCellText(row, 2, PlannedValue(approach.countRepetition));
        list->SetCellText(row, 3, PlannedValue(approach.weight));
        list->SetCellText(row, 4, rest);
    }
}

void CComplexDlg::FillEntries(const CComplex& complex)
{
    CPraxisElemListCtrl* list = RightPane()->EntryList();
    // Without the blocker, clearing the rows could signal a changed selection and run
    // OnEntrySelectionChanged, which commits and refreshes, while the list is only half built. A
    // caller that wants to keep the selection has to read it before the call and restore it
    // afterwards.
    const QSignalBlocker blocker(list);
    list->DeleteAllRows();
    for (const CPraxisElement& entry : complex.entries)
        AppendEntryRows(entry);
    list->viewport()->update();
}

void CComplexDlg::RefreshPanes()
{
    const CComplex* complex = RefreshRecordPanes();
    const bool selected = complex != nullptr;
    CComplexRightPaneDlg* pane = RightPane();
    ShowField(pane->MuscleEdit(), complex, &CComplex::muscle);
    pane->AddEntryButton()->setEnabled(selected);
    // A selected complex is not enough for Del: a row of the entry list must be selected too.
    pane->DelEntryButton()->setEnabled(selected && pane->EntryList()->SelectedRow() >= 0);
}

// Selecting an entry row highlights every row of that entry and enables Del.
void CComplexDlg::OnEntrySelectionChanged()
{
    // The highlight reaches beyond the selected row to the entry's other sets, so the whole view
    // is repainted.
    RightPane()->EntryList()->viewport()->update();
    CommitAndRefresh(false);
}

bool CComplexDlg::CommitOtherField(int field)
{
    // Not guarded: a complex in a journal may still get another muscle group.
    if (field == FIELD_COMPLEX_MUSCLE)
        CommitText(&CComplex::muscle, RightPane()->MuscleEdit()->text(), "UNDO_COMPLEX_MUSCLE");
    return true;
}

CComplex CComplexDlg::NewRecord() const
{
    CComplex complex;
    complex.muscle = LangText("COMPLEX_NEW_MUSCLE_NAME");
    return complex;
}

void CComplexDlg::SelectedRecordChanged(const ProjectChange& /*change*/)
{
    // Read before FillEntries removes the rows. If the entry was deleted, SelectEntry finds no row
    // and selects nothing. As the refill is silent, RefreshPanes must follow to set the state of
    // Del.
    const qint32 entry = SelectedEntryId();
    if (const CComplex* complex = SelectedRecord())
        FillEntries(*complex);
    SelectEntry(entry);
    RefreshPanes();
}

void CComplexDlg::OtherRecordsChanged(const ProjectChange& change)
{
    // Goes on only when an exercise came or went, since that can add or remove entries in several
    // complexes at once.
    if (change.record != ProjectChange::Record::Praxis ||
        change.kind == ProjectChange::Kind::Changed)
        return;
    // The identifier is kept instead of the row number, as it still names the same complex after
    // the rebuild.
    const qint32 selected = GetSelectedId();
    FillList();
    SelectRow(selected);
}

void CComplexDlg::RevealPart(const ProjectChange& change)
{
    SelectEntry(change.detail);
}

const CComplex* CComplexDlg::SelectedComplex(int* row) const
{
    const qint32 id = GetSelectedId(row);
    return id == -1 ? nullptr : Records().FindById(id);
}

// The dialog holds only a pointer to `entry`, so the caller's object must live until Exec returns.
// A `set` of -1 or past the last row is ignored by SetCurrentSet.
void CComplexDlg::RunEntryDialog(int mode, CPraxisElement& entry, qint32 complexId, int set)
{
    CModifyPraxisElemDlg dialog(mode, m_doc, &entry, complexId, window());
    dialog.SetCurrentSet(set);
    DialogRunner::Exec(dialog);
}

void CComplexDlg::AddEntry()
{
    const CComplex* selected = SelectedComplex(nullptr);
    // Asked before the dialog opens, so that nobody fills in an entry for a complex that may not
    // change.
    if (!selected || !CanChange(selected->id))
        return;
    CPraxisElement entry;
    // On OK the dialog itself adds the entry to the project, so nothing is left to store here;
    // after Cancel the local entry is simply dropped.
    RunEntryDialog(CModifyPraxisElemDlg::MODE_ADD, entry, selected->id);
}

qint32 CComplexDlg::SelectedEntryId() const
{
    return qint32(RightPane()->EntryList()->GetSelectedData());
}

// The first row of the entry; every row of it is highlighted.
void CComplexDlg::SelectEntry(qint32 entryId)
{
    CPraxisElemListCtrl* list = RightPane()->EntryList();
    // -1 stands for no entry and is not searched for. Without a matching row the selection stays
    // as it is.
    const int row = entryId == -1 ? -1 : list->FindRow(entryId);
    if (row >= 0)
        list->SelectRow(row);
}

void CComplexDlg::DeleteEntry()
{
    if (const CComplex* complex = SelectedComplex(nullptr))
        ProjectEdits(m_doc).DeleteEntry(complex->id, SelectedEntryId());
}

// No guard is asked here: the dialog asks it before each change and on OK.
// The dialog works on a copy of the entry.
void CComplexDlg::ChangeEntry()
{
    const CComplex* complex = SelectedComplex(nullptr);
    const CPraxisElement* stored = complex ? complex->entries.FindById(SelectedEntryId()) : nullptr;
    if (!stored)
        return;
    CPraxisElement entry = *stored;
    // Read before the dialog runs, because storing the entry refills the list. With the row of the
    // second set selected, the dialog opens on that set.
    const int set = RightPane()->EntryList()->SelectedSetIndex();
    RunEntryDialog(CModifyPraxisElemDlg::MODE_CHANGE, entry, complex->id, set);
}
