#include "programdlg.h"

#include "controls/myedit.h"
#include "daymover.h"
#include "print/printsheets.h"
#include "programdayslistbox.h"
#include "programleftpanedlg.h"
#include "programrightpanedlg.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>

namespace {

const CProgramDlg::Kind kProgramKind = {&CAthlodexDoc::ProgramArray,
                                        &CAthlodexDoc::CanChangeProgram, "PROGRAM_UNIQUE_NAME",
                                        "PROGRAM_ERROR_EMPTY_NAME"};

} // namespace

CProgramDlg::CProgramDlg(CAthlodexDoc& doc, const CAppSettings& settings,
                         CPaneSplitter::Setting listWidth, QWidget* parent)
    : CRecordTabController(doc, settings, listWidth, kProgramKind, parent)
{
    connect(RightPane()->AddDayButton(), &QPushButton::clicked, this, &CProgramDlg::AddDay);
    connect(RightPane()->DelDayButton(), &QPushButton::clicked, this, &CProgramDlg::DeleteDay);
    connect(RightPane()->Mover(), &CDayMover::moveRequested, this, &CProgramDlg::MoveDay);
    CProgramDaysListBox* days = DaysList();
    connect(days, &CProgramDaysListBox::moveRequested, this, &CProgramDlg::MoveDayByKey);
    connect(days, &CProgramDaysListBox::currentChanged, this, &CProgramDlg::RefreshPanes);
    days->SetChoiceHandler([this](int day, int choice) { return SetDayComplex(day, choice); });
    RefreshPanes();
}

CProgramDaysListBox* CProgramDlg::DaysList() const
{
    return RightPane()->DaysList();
}

void CProgramDlg::WriteRowCells(int row, const CProgram& program)
{
    List()->SetCellText(row, 0, program.GetName());
    List()->SetCellText(row, 1, QString::number(program.days.size()));
}

void CProgramDlg::WritePrintDocument(QTextDocument& document, const CProgram& program) const
{
    document.setHtml(PrintSheets::ProgramSheet(program, m_doc.ComplexArray()));
}

void CProgramDlg::RefreshPanes()
{
    const CProgram* program = RefreshRecordPanes();
    const bool selected = program != nullptr;
    CProgramRightPaneDlg* pane = RightPane();
    pane->DurationLabel()->setEnabled(selected);
    pane->DurationLabel()->setText(selected ? QStringLiteral("%1 ").arg(program->days.size()) +
                                                  LangText("PROGRAM_DURATION_METRIC_STATIC")
                                            : QString());
    pane->AddDayButton()->setEnabled(selected);
    const bool dayCurrent = selected && DaysList()->CurrentDay() != -1;
    pane->DelDayButton()->setEnabled(dayCurrent);
    pane->Mover()->setEnabled(dayCurrent);
}

void CProgramDlg::ApplyLanguage()
{
    DaysList()->Relabel();
    CRecordTabController::ApplyLanguage();
}

// The selected program's days, or the placeholder when none is selected; no
// day is current afterwards.
void CProgramDlg::SelectionChanged()
{
    const CProgram* program = SelectedRecord();
    RightPane()->ShowDays(program != nullptr);
    DaysList()->RemoveAllItems();
    if (program)
        FillDays(*program);
}

// The entries offered for a day: the rest text, then every complex in the
// order of the document's array, so entry k stands for the complex at
// position k - 1.
QStringList CProgramDlg::DayChoices()
{
    QStringList choices{LangText("PROGRAM_DAY_RELAX")};
    for (const CComplex& complex : m_doc.ComplexArray())
        choices << complex.GetName();
    return choices;
}

void CProgramDlg::FillDays(const CProgram& program)
{
    const QStringList choices = DayChoices();
    for (const CProgramDay& day : program.days)
        AddDayItem(day, choices);
}

// A day whose complex no longer exists shows the rest text; the day itself
// keeps the complex's identifier.
void CProgramDlg::AddDayItem(const CProgramDay& day, const QStringList& choices)
{
    const int choice = day.IsRestDay() ? 0 : m_doc.ComplexArray().IndexOfId(day.complexID) + 1;
    CProgramDaysListBox* days = DaysList();
    days->AddItem(CProgramDaysListBox::DayLabel(days->Count() + 1), choice, choices);
}

void CProgramDlg::AddDay()
{
    CProgram* program = SelectedRecord();
    if (!program || !CanChange(program->id))
        return;
    program->days.append(CProgramDay());
    AddDayItem(program->days.constLast(), DayChoices());
    UpdateRow(*program);
    DaysList()->SelectItem(DaysList()->Count() - 1);
    m_doc.SetChanged();
}

void CProgramDlg::DeleteDay()
{
    CProgram* program = SelectedRecord();
    if (!program || !CanChange(program->id))
        return;
    const int day = DaysList()->CurrentDay();
    if (day < 0 || day >= program->days.size())
        return;
    program->days.removeAt(day);
    DaysList()->RemoveAllItems();
    FillDays(*program);
    UpdateRow(*program);
    // Del day is disabled now that no day is current: the keyboard goes on in the days.
    if (RightPane()->DelDayButton()->hasFocus())
        DaysList()->setFocus(Qt::OtherFocusReason);
    RefreshPanes();
    m_doc.SetChanged();
}

// The guard comes first: every press on a program in a journal tells so,
// even where the day could not move anyway.
void CProgramDlg::MoveDay(int delta)
{
    CProgram* program = SelectedRecord();
    if (!program || !CanChange(program->id))
        return;
    const int day = DaysList()->CurrentDay();
    const int target = day + (delta < 0 ? -1 : 1);
    if (delta == 0 || day < 0 || target < 0 || target >= program->days.size())
        return;
    program->days.swapItemsAt(day, target);
    DaysList()->RemoveAllItems();
    FillDays(*program);
    // The moved day is current with its choice closed, and the keys are with
    // the days: the next arrow moves between days, it changes none.
    DaysList()->SetCurrentDay(target);
    DaysList()->setFocus(Qt::OtherFocusReason);
    m_doc.SetChanged();
}

void CProgramDlg::MoveDayByKey(int delta)
{
    if (RightPane()->Mover()->isEnabled())
        MoveDay(delta);
}

bool CProgramDlg::SetDayComplex(int day, int choice)
{
    CProgram* program = SelectedRecord();
    if (!program || !CanChange(program->id))
        return false;
    const CComplexArray& complexes = m_doc.ComplexArray();
    if (day < 0 || day >= program->days.size() || choice < -1 || choice >= complexes.size())
        return false;
    program->days[day].complexID = choice == -1 ? CProgramDay::RestDay : complexes.at(choice).id;
    m_doc.SetChanged();
    return true;
}

void CProgramDlg::OnComplexDeleted()
{
    ReloadDays(true);
}

void CProgramDlg::ReloadDays(bool openChoice)
{
    const CProgram* program = SelectedRecord();
    if (!program)
        return;
    CProgramDaysListBox* days = DaysList();
    const int current = days->CurrentDay();
    const bool open = openChoice || days->IsChoiceOpen();
    days->RemoveAllItems();
    FillDays(*program);
    if (current < 0 || current >= days->Count())
        return;
    if (open)
        days->SelectItem(current);
    else
        days->SetCurrentDay(current);
}

// Complexes may have been added or renamed in the complexes tab since the
// days were filled: coming back to this tab shows and offers them as they are.
void CProgramDlg::showEvent(QShowEvent* event)
{
    CRecordTabController::showEvent(event);
    if (!event->spontaneous())
        ReloadDays(false);
}
