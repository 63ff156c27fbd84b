/*
 * Runs the complexes tab on top of the shared record controller: it fills both lists from the
 * document and carries out adding, deleting and changing of entries. Each of these finds the
 * complex by its identifier, changes it and then brings the entry list, the complex's row and the
 * buttons up to date. A row of the entry list stands for a set, not an entry, so the way back from
 * a row to its entry is the identifier stored with the row.
 */
#include "complexdlg.h"

#include "controls/dialogrunner.h"
#include "controls/myedit.h"
#include "controls/praxiselemlistctrl.h"
#include "lang/langlocale.h"
#include "modifypraxiselemdlg.h"
#include "print/printsheets.h"

#include <QPushButton>
#include <QTextDocument>

namespace {

const CRecordTabController<CComplexArray, CComplexLeftPaneDlg, CComplexRightPaneDlg>::Kind
    kComplexKind = {&CAthlodexDoc::ComplexArray, &CAthlodexDoc::CanChangeComplex,
                    "COMPLEX_UNIQUE_NAME", "COMPLEX_ERROR_EMPTY_NAME"};

// A planned value as the entry list shows it: -1 as "-".
QString PlannedValue(qint32 value)
{
    return value == -1 ? QStringLiteral("-") : QString::number(value);
}

// Unlike the repetitions, a weight is written in the form of the current language.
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
    // The handlers above run only on later events, so the fields and buttons get their first state
    // here.
    RefreshPanes();
}

// Entries are listed in their stored order, and an exercise entered twice is named twice:
// "Squat;Bench;Squat". Without entries the text is empty.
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

void CComplexDlg::WriteRowCells(int row, const CComplex& complex)
{
    // The column numbers follow the order of the columns set up in CComplexLeftPaneDlg.
    List()->SetCellText(row, 0, complex.GetName());
    List()->SetCellText(row, 1, complex.muscle);
    List()->SetCellText(row, 2, JoinEntryNames(complex));
}

void CComplexDlg::SelectionChanged()
{
    CPraxisElemListCtrl* entries = RightPane()->EntryList();
    const CComplex* complex = SelectedRecord();
    // Without a complex the list is emptied as well as disabled, or it would go on showing the
    // entries of the previous one.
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
    const QString rest = QString::number(entry.timeOut);
    if (entry.approaches.isEmpty()) {
        const int row = list->InsertRow(list->RowCount(), entry.GetName(), entry.id);
        for (int column = 1; column <= 3; ++column)
            list->SetCellText(row, column, QStringLiteral("-"));
        list->SetCellText(row, 4, rest);
        return;
    }
    // Sets are numbered from 0. An entry "Squat" with a rest of 2 and the sets 10 × 50 and 8 × -1
    // gives the rows "Squat, 0, 10, 50, 2" and ", 1, 8, -, 2".
    for (qsizetype set = 0; set < entry.approaches.size(); ++set) {
        const CApproach& approach = entry.approaches.at(set);
        const int row =
            list->InsertRow(list->RowCount(), set == 0 ? entry.GetName() : QString(), entry.id);
        list->SetCellText(row, 1, QString::number(set));
        list->SetCellText(row, 2, PlannedValue(approach.countRepetition));
        list->SetCellText(row, 3, PlannedValue(approach.weight));
        list->SetCellText(row, 4, rest);
    }
}

void CComplexDlg::FillEntries(const CComplex& complex)
{
    CPraxisElemListCtrl* list = RightPane()->EntryList();
    // Clearing the list can change its selection, which would run OnEntrySelectionChanged, and
    // with it a commit and refresh, while the list is half filled. As the lost selection goes
    // unannounced, ShowEntriesChanged calls RefreshPanes afterwards to set the Del button.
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
    pane->DelEntryButton()->setEnabled(selected && pane->EntryList()->SelectedRow() >= 0);
}

// Selecting an entry row highlights every row of that entry and enables Del.
void CComplexDlg::OnEntrySelectionChanged()
{
    // Qt repaints just the rows whose own selection changed; the other rows of the same entry need
    // this full repaint.
    RightPane()->EntryList()->viewport()->update();
    CommitAndRefresh(false);
}

bool CComplexDlg::CommitOtherField(int field)
{
    // Not guarded: a complex in a journal may still get another muscle group.
    if (field == FIELD_COMPLEX_MUSCLE)
        CommitText(&CComplex::muscle, RightPane()->MuscleEdit()->text());
    return true;
}

CComplex CComplexDlg::NewRecord() const
{
    CComplex complex;
    complex.muscle = LangText("COMPLEX_NEW_MUSCLE_NAME");
    return complex;
}

void CComplexDlg::RecordRemoved(qint32 id)
{
    // Program days refer to a complex by identifier. A day that used the deleted one stays in its
    // program with -1, no complex. The signal comes after the loop, so its receivers find the days
    // already cleared.
    for (CProgram& program : m_doc.ProgramArray()) {
        for (CProgramDay& day : program.days) {
            if (day.complexID == id)
                day.complexID = -1;
        }
    }
    Q_EMIT complexDeleted();
}

CComplex* CComplexDlg::SelectedComplex(int* row)
{
    // -1 means that no complex is selected and is not looked up.
    const qint32 id = GetSelectedId(row);
    return id == -1 ? nullptr : Records().FindById(id);
}

// True when the dialog was accepted. It has then written the exercise, the rest and the sets
// straight into `entry`, unless the guard refused the change. Cancel leaves `entry` as it was,
// because the dialog edits a copy of the sets.
bool CComplexDlg::RunEntryDialog(int mode, CPraxisElement& entry, qint32 complexId, int set)
{
    CModifyPraxisElemDlg dialog(mode, m_doc, &entry, complexId, window());
    dialog.SetCurrentSet(set);
    return DialogRunner::Exec(dialog) == QDialog::Accepted;
}

void CComplexDlg::AddEntry()
{
    int row = -1;
    const CComplex* selected = SelectedComplex(&row);
    if (!selected || !CanChange(selected->id))
        return;
    const qint32 id = selected->id;
    CPraxisElement entry;
    if (!RunEntryDialog(CModifyPraxisElemDlg::MODE_ADD, entry, id))
        return;
    // The dialog runs its own event loop, in which the project may change. So only the identifier
    // is kept across it, and the complex is looked up again instead of using the earlier pointer.
    CComplex* complex = Records().FindById(id);
    if (!complex)
        return;
    complex->entries.append(entry);
    AppendEntryRows(entry);
    WriteRowCells(row, *complex);
    RefreshPanes();
    m_doc.SetChanged();
}

// The identifier is the one AppendEntryRows stored, so any row of an entry leads to the same
// entry.
qint32 CComplexDlg::SelectedEntryId() const
{
    return qint32(RightPane()->EntryList()->GetSelectedData());
}

// After a change of its entries: the complex's rows in both lists.
void CComplexDlg::ShowEntriesChanged(const CComplex& complex, int row)
{
    FillEntries(complex);
    WriteRowCells(row, complex);
    RefreshPanes();
}

void CComplexDlg::DeleteEntry()
{
    int row = -1;
    CComplex* complex = SelectedComplex(&row);
    // The order counts: RemoveById already changes the complex, so it comes last, after the
    // selection and the guard. If it removes nothing, the project is not marked changed.
    if (!complex || !CanChange(complex->id) || !complex->entries.RemoveById(SelectedEntryId()))
        return;
    ShowEntriesChanged(*complex, row);
    m_doc.SetChanged();
}

// No guard is asked here: the dialog asks it before each change, and marks
// the project changed on OK.
void CComplexDlg::ChangeEntry()
{
    int row = -1;
    CComplex* complex = SelectedComplex(&row);
    CPraxisElement* entry = complex ? complex->entries.FindById(SelectedEntryId()) : nullptr;
    // The set of the selected row becomes the current one in the dialog; an index outside its set
    // list leaves none current.
    const int set = RightPane()->EntryList()->SelectedSetIndex();
    if (entry && RunEntryDialog(CModifyPraxisElemDlg::MODE_CHANGE, *entry, complex->id, set))
        ShowEntriesChanged(*complex, row);
}

void CComplexDlg::OnPraxisDeleted()
{
    // A deleted exercise can touch several complexes, so the whole list is filled anew. The
    // identifier is taken first, because row numbers and the selection do not outlast that.
    const qint32 selected = GetSelectedId();
    FillList();
    SelectRow(selected);
}
