#include "programdlg.h"

#include "commands/projectedits.h"
#include "controls/myedit.h"
#include "daymover.h"
#include "lang/daytexts.h"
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

QStringList CProgramDlg::RowCells(const CProgram& program) const
{
    return {program.GetName(), QString::number(program.days.size())};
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
    pane->DurationLabel()->setText(selected ? DayTexts::Duration(program->days.size()) : QString());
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
int CProgramDlg::DayChoice(const CProgramDay& day) const
{
    return day.IsRestDay() ? 0 : m_doc.ComplexArray().IndexOfId(day.complexID) + 1;
}

void CProgramDlg::AddDayItem(const CProgramDay& day, const QStringList& choices)
{
    CProgramDaysListBox* days = DaysList();
    days->AddItem(CProgramDaysListBox::DayLabel(days->Count() + 1), DayChoice(day), choices);
}

void CProgramDlg::AddDay()
{
    const CProgram* program = SelectedRecord();
    if (program && ProjectEdits(m_doc).AddDay(program->id))
        DaysList()->SelectItem(DaysList()->Count() - 1);
}

void CProgramDlg::DeleteDay()
{
    const CProgram* program = SelectedRecord();
    // Del day is disabled once no day is current, and its focus moves on:
    // asked first, so the keyboard goes on in the days.
    const bool fromButton = RightPane()->DelDayButton()->hasFocus();
    if (!program || !ProjectEdits(m_doc).DeleteDay(program->id, DaysList()->CurrentDay()))
        return;
    if (fromButton)
        DaysList()->setFocus(Qt::OtherFocusReason);
}

// The guard comes first: every press on a program in a journal tells so,
// even where the day could not move anyway.
void CProgramDlg::MoveDay(int delta)
{
    const CProgram* program = SelectedRecord();
    if (!program || !CanChange(program->id))
        return;
    const int day = DaysList()->CurrentDay();
    const int target = day + (delta < 0 ? -1 : 1);
    if (delta == 0 || day < 0 || target < 0 || target >= program->days.size())
        return;
    if (!ProjectEdits(m_doc).MoveDay(program->id, day, target))
        return;
    // The moved day is current with its choice closed, and the keys are with
    // the days: the next arrow moves between days, it changes none.
    DaysList()->SetCurrentDay(target);
    DaysList()->setFocus(Qt::OtherFocusReason);
}

void CProgramDlg::MoveDayByKey(int delta)
{
    if (RightPane()->Mover()->isEnabled())
        MoveDay(delta);
}

bool CProgramDlg::SetDayComplex(int day, int choice)
{
    const CProgram* program = SelectedRecord();
    if (!program || !CanChange(program->id))
        return false;
    const CComplexArray& complexes = m_doc.ComplexArray();
    if (day < 0 || day >= program->days.size() || choice < -1 || choice >= complexes.size())
        return false;
    const qint32 complexId = choice == -1 ? CProgramDay::RestDay : complexes.at(choice).id;
    return ProjectEdits(m_doc).SetDayComplex(program->id, day, complexId);
}

void CProgramDlg::SelectedRecordChanged(const ProjectChange& /*change*/)
{
    const CProgram* program = SelectedRecord();
    CProgramDaysListBox* days = DaysList();
    if (program && program->days.size() == days->Count()) {
        for (int day = 0; day < days->Count(); ++day)
            days->SetChoice(day, DayChoice(program->days.at(day)));
    } else {
        SelectionChanged();
    }
    RefreshPanes();
}

void CProgramDlg::OtherRecordsChanged(const ProjectChange& change)
{
    if (change.record == ProjectChange::Record::Complex)
        ReloadDays(change.kind == ProjectChange::Kind::Removed);
}

void CProgramDlg::RevealPart(const ProjectChange& change)
{
    DaysList()->SetCurrentDay(change.detail);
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
