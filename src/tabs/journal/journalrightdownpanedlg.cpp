#include "journalrightdownpanedlg.h"

#include "commands/projectedits.h"
#include "controls/editcolumnlistctrl.h"
#include "controls/textline.h"
#include "document/athlodexdoc.h"
#include "document/prompts.h"
#include "entrynotebox.h"
#include "history/dayglance.h"
#include "history/lastsessions.h"
#include "history/personalrecords.h"
#include "journaldlg.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "model/localdates.h"
#include "model/platetexts.h"
#include "model/rpe.h"
#include "restnotifier.h"
#include "resttimerbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

namespace {

struct ColumnDescription
{
    const char* textKey;
    int width;
};

constexpr ColumnDescription kColumns[] = {
    {"JOURNAL_DAY_COL_NAME", 70},     {"JOURNAL_DAY_COL_COMPLEX", 65},
    {"JOURNAL_DAY_COL_PRAXIS", 75},   {"JOURNAL_DAY_NUM_APPROACH", 75},
    {"JOURNAL_DAY_REPET", 70},        {"JOURNAL_DAY_WEIGHT", 40},
    {"JOURNAL_DAY_LAST_TIME", 70},    {"JOURNAL_DAY_REPET_COMPL", 70},
    {"JOURNAL_DAY_WEIGHT_COMPL", 50}, {"JOURNAL_DAY_RPE", 40},
};

// What the last-time cell shows for a set without an earlier session.
const QString kNoLastTime = QStringLiteral("–");

// A volume keeps its hundredths, as weights do, but shows no trailing zeros;
// written as the language writes decimals.
QString VolumeText(double volume)
{
    QLocale locale = LangLocale::Current();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(volume, 'f', 2);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

constexpr qint64 kNoSet = -1;

// The name of a day's complex; a complex that is no longer in the project
// (only a file edited by hand gets there) by its identifier in brackets.
QString ComplexText(const CJournalDay& day, const CComplexArray& complexes)
{
    const CComplex* complex = complexes.FindById(day.id);
    return complex ? complex->GetName() : QStringLiteral("[%1]").arg(day.id);
}

} // namespace

CJournalRightDownPaneDlg::CJournalRightDownPaneDlg(QWidget* parent)
    : QWidget(parent), m_pRestBar(new CRestTimerBar), m_pPlates(new CTextLine),
      m_pList(new CEditColumnListCtrl(this, CJournalRightDownPaneDlg::ColRepsDone, this)),
      m_pNoteBox(new CEntryNoteBox), m_pGlance(new CTextLine),
      m_plates(PlateCalculator::kDefaultBar, PlateCalculator::DefaultPlates()),
      m_pProgressAction(new QAction(this)), m_pDoneSetAction(nullptr), m_pDoneEntryAction(nullptr),
      m_pDoneDayAction(nullptr), m_pRowMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("journalDayPane"));
    m_pList->setObjectName(QStringLiteral("journalDayList"));
    m_pList->SetColumnTexts(QStringList(ColumnCount, QString()));
    m_pList->SetDecimalColumn(ColWeightDone);
    // 8, 8.5 or 8,5 in any language; the value is checked when it is stored.
    m_pList->SetColumnInput(ColRpe, QStringLiteral("[0-9]{0,2}(?:[.,][0-9]?)?"), 4);
    QHeaderView* header = m_pList->header();
    for (int column = 0; column < ColumnCount; ++column)
        header->resizeSection(column, kColumns[column].width);
    // The last column takes the rest of the width, never less than 40 pixels.
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(40);
    m_pList->setEnabled(false);
    m_pPlates->setObjectName(QStringLiteral("platesLabel"));
    m_pGlance->setObjectName(QStringLiteral("dayGlanceLabel"));

    // The plates beside the rest, on one bar that never changes its height.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 4, 0);
    bar->addWidget(m_pRestBar, 3);
    bar->addSpacing(8);
    bar->addWidget(m_pPlates, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_pList);
    layout->addWidget(m_pNoteBox);
    layout->addWidget(m_pGlance);
    connect(m_pRestBar, &CRestTimerBar::restOver, new CRestNotifier(this), &CRestNotifier::Notify);
    // A click in the list is the lifter back: the "rest is over" notice goes.
    connect(m_pList, &QTreeWidget::itemPressed, m_pRestBar, &CRestTimerBar::Dismiss);
    connect(m_pList, &QTreeWidget::currentItemChanged, this,
            &CJournalRightDownPaneDlg::ShowCurrentSet);
    connect(m_pList, &QTreeWidget::currentItemChanged, this,
            &CJournalRightDownPaneDlg::ShowCurrentNote);
    AddProgressCommand();
    AddDoneCommands();
    ApplyLanguage();
}

void CJournalRightDownPaneDlg::SetController(CJournalDlg* controller)
{
    m_pController = controller;
    m_pNoteBox->SetDocument(controller ? &controller->Doc() : nullptr);
}

void CJournalRightDownPaneDlg::CommitPending()
{
    m_pList->EndEdit();
    m_pNoteBox->Commit();
}

// Done as planned: Space on a set, and three commands of the row menu.
void CJournalRightDownPaneDlg::AddDoneCommands()
{
    m_pRowMenu->addSeparator();
    m_pDoneSetAction = AddDoneAction("doneSetAction", Scope::Set);
    // Shown in the menu as the key that does it; the list handles the key.
    m_pDoneSetAction->setShortcut(QKeySequence(Qt::Key_Space));
    m_pDoneSetAction->setShortcutContext(Qt::WidgetShortcut);
    m_pDoneEntryAction = AddDoneAction("doneEntryAction", Scope::Entry);
    m_pDoneDayAction = AddDoneAction("doneDayAction", Scope::Day);
    connect(m_pList, &CEditColumnListCtrl::spacePressed, this,
            &CJournalRightDownPaneDlg::DoneWithKey);
}

QAction* CJournalRightDownPaneDlg::AddDoneAction(const char* objectName, Scope scope)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(objectName));
    connect(action, &QAction::triggered, this,
            [this, scope] { DoneAsPlanned(m_pList->SelectedRow(), scope); });
    m_pRowMenu->addAction(action);
    return action;
}

void CJournalRightDownPaneDlg::DoneWithKey(int row)
{
    DoneAsPlanned(row, Scope::Set);
    const int next = m_pList->NextEditableRow(row, 1);
    if (next >= 0)
        m_pList->SetCurrentCell(next, m_pList->CurrentColumn());
}

bool CJournalRightDownPaneDlg::InScope(int row, int around, Scope scope) const
{
    const RowInfo& info = m_rows.at(row);
    const RowInfo& of = m_rows.at(around);
    switch (scope) {
    case Scope::Set:
        return row == around;
    case Scope::Entry:
        return info.entry == of.entry;
    case Scope::Day:
        return info.day == of.day;
    }
    return false;
}

bool CJournalRightDownPaneDlg::DoneAsPlanned(int row, Scope scope)
{
    if (!m_pController || row < 0 || row >= m_rows.size() || m_rows.at(row).day < 0)
        return false;
    m_pList->EndEdit();
    QList<ProjectEdits::SetResult> results;
    qint32 done = -1;
    for (int other = 0; other < m_pList->RowCount(); ++other) {
        const qint64 id = m_pList->ItemData(other);
        if (id == kNoSet || !InScope(other, row, scope))
            continue;
        const CJournalApproach* set = m_pController->FindShownApproach(qint32(id));
        // A set with a result keeps it, whatever it is.
        if (!set || set->HasResult())
            continue;
        results.append({set->id, set->countRep, set->weightDef});
        if (set->countRep > 0)
            done = set->id;
        m_nLastEditedRow = other;
    }
    static constexpr ProjectEdits::ResultScope kScopes[] = {ProjectEdits::ResultScope::Set,
                                                            ProjectEdits::ResultScope::Entry,
                                                            ProjectEdits::ResultScope::Day};
    if (results.isEmpty() ||
        !ProjectEdits(m_pController->Doc())
             .StoreResults(m_pController->ShownDate(), results, kScopes[int(scope)]))
        return false;
    m_pRestBar->Dismiss();
    if (const CJournalApproach* set = done == -1 ? nullptr : m_pController->FindShownApproach(done))
        SetDone(*set);
    return true;
}

void CJournalRightDownPaneDlg::ShowAllResults()
{
    for (int row = 0; row < m_pList->RowCount(); ++row) {
        const qint64 id = m_pList->ItemData(row);
        if (id == kNoSet || !m_pController)
            continue;
        if (const CJournalApproach* set = m_pController->FindShownApproach(qint32(id)))
            ShowResults(row, *set);
    }
    ShowCurrentSet(); // its weight done may have changed
    ShowCurrentNote();
}

void CJournalRightDownPaneDlg::SelectSet(qint32 setId)
{
    const int row = setId == kNoSet ? -1 : m_pList->FindRow(setId);
    if (row >= 0)
        m_pList->SetCurrentCell(row, ColRepsDone);
}

void CJournalRightDownPaneDlg::ShowResults(int row, const CJournalApproach& set)
{
    m_pList->SetCellText(row, ColRepsDone, QString::number(set.CountRepCompl));
    m_pList->SetCellText(row, ColWeightDone, set.weightComp.Text(LangLocale::Current()));
    m_pList->SetCellText(row, ColRpe,
                         set.rpe == 0 ? QString() : set.rpe.Text(LangLocale::Current()));
}

void CJournalRightDownPaneDlg::SetDone(const CJournalApproach& set)
{
    m_pRestBar->Start(RestSeconds(set.timeOut));
}

void CJournalRightDownPaneDlg::ShowCurrentSet()
{
    const int row = m_pList->CurrentRow();
    const qint64 id = row >= 0 ? m_pList->ItemData(row) : kNoSet;
    const CJournalApproach* set =
        m_pController && id != kNoSet ? m_pController->FindShownApproach(qint32(id)) : nullptr;
    m_pRestBar->ShowPlanned(set ? RestSeconds(set->timeOut) : -1);
    ShowPlates(set);
}

// The row's entry is found again by the day's place among the journals with
// a day on the shown date (the order the rows were laid out in) and its own
// place on that day.
void CJournalRightDownPaneDlg::ShowCurrentNote()
{
    // The current item, selected or not yet: a click makes a row current
    // before it selects it.
    const RowInfo info = m_rows.value(m_pList->indexOfTopLevelItem(m_pList->currentItem()));
    if (!m_pController || info.shownDay < 0) {
        m_pNoteBox->Show({}, QString());
        return;
    }
    const qint64 date = m_pController->ShownDate();
    int shown = 0;
    for (const CProgramElement& journal : m_pController->Doc().ProgramElemArray()) {
        const qsizetype day = journal.DayIndexOn(date);
        if (day < 0 || shown++ != info.shownDay)
            continue;
        const CJournalPraxisElemArray& entries = journal.days.at(day).entries;
        if (info.position < entries.size()) {
            const CJournalPraxisElem& entry = entries.at(info.position);
            m_pNoteBox->Show({journal.id, date, info.position, entry.GetName()}, entry.note);
            return;
        }
        break;
    }
    m_pNoteBox->Show({}, QString());
}

void CJournalRightDownPaneDlg::SetPlates(const PlateCalculator& plates)
{
    m_plates = plates;
    ShowCurrentSet();
}

void CJournalRightDownPaneDlg::ShowPlates(const CJournalApproach* set)
{
    const Weight weight = set ? PlateTexts::WeightOnTheBar(*set) : Weight();
    const QString text = PlateTexts::PerSide(m_plates, weight);
    m_pPlates->setText(text);
    m_pPlates->setToolTip(text.isEmpty() ? QString() : PlateTexts::Explanation(m_plates, weight));
}

void CJournalRightDownPaneDlg::ShowGlance(const DayGlance& glance)
{
    if (glance.SetsPlanned() == 0) {
        m_pGlance->clear();
        m_pGlance->setToolTip(QString());
        return;
    }
    m_pGlance->setText(LangText("JOURNAL_DAY_GLANCE")
                           .arg(glance.SetsDone())
                           .arg(glance.SetsPlanned())
                           .arg(VolumeText(glance.Volume()))
                           .arg(glance.RecordCount()));
    // Which records, exercise by exercise, named as the progress window names them.
    static constexpr std::pair<int, const char*> kFigures[] = {
        {PersonalRecords::TopWeight, "PROGRESS_TOP_WEIGHT"},
        {PersonalRecords::E1rm, "PROGRESS_E1RM"},
        {PersonalRecords::MostReps, "PROGRESS_MOST_REPS"},
        {PersonalRecords::Volume, "PROGRESS_BEST_VOLUME"}};
    QStringList lines;
    for (const DayGlance::Records& records : glance.RecordsSet()) {
        QStringList figures;
        for (const auto& [figure, key] : kFigures) {
            if (records.figures & figure)
                figures << LangText(key);
        }
        lines << records.exerciseName + QStringLiteral(": ") + figures.join(QStringLiteral(", "));
    }
    m_pGlance->setToolTip(lines.join(QLatin1Char('\n')));
}

// One command, in the rows' context menu and on Ctrl+G while the list (or a
// cell being edited) has the focus.
void CJournalRightDownPaneDlg::AddProgressCommand()
{
    m_pProgressAction->setObjectName(QStringLiteral("dayProgressAction"));
    m_pProgressAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_pProgressAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_pList->addAction(m_pProgressAction);
    connect(m_pProgressAction, &QAction::triggered, this,
            &CJournalRightDownPaneDlg::RequestProgress);
    m_pRowMenu->setObjectName(QStringLiteral("dayRowMenu"));
    m_pRowMenu->addAction(m_pProgressAction);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QWidget::customContextMenuRequested, this,
            &CJournalRightDownPaneDlg::ShowRowMenu);
}

// `position` is in the list's viewport.
void CJournalRightDownPaneDlg::ShowRowMenu(const QPoint& position)
{
    const int row = m_pList->indexAt(position).row();
    if (ExerciseOfRow(row) == -1)
        return;
    m_pList->SelectRow(row);
    const bool onSet = m_pList->ItemData(row) != kNoSet;
    m_pDoneSetAction->setEnabled(onSet);
    m_pRowMenu->popup(m_pList->viewport()->mapToGlobal(position));
}

void CJournalRightDownPaneDlg::RequestProgress()
{
    const int selected = m_pList->SelectedRow();
    const qint32 exercise = ExerciseOfRow(selected >= 0 ? selected : m_nLastEditedRow);
    if (exercise != -1)
        Q_EMIT progressRequested(exercise);
}

CJournalRightDownPaneDlg::~CJournalRightDownPaneDlg()
{
    // The list goes first: should its going end an open cell edit, it would
    // report it to a pane that no longer exists.
    delete m_pList;
}

void CJournalRightDownPaneDlg::ApplyLanguage()
{
    for (int column = 0; column < ColumnCount; ++column)
        m_pList->SetColumnText(column, LangText(kColumns[column].textKey));
    m_pList->FitColumnsToHeaders();
    m_pProgressAction->setText(LangText("JOURNAL_DAY_PROGRESS"));
    m_pDoneSetAction->setText(LangText("JOURNAL_DAY_DONE_SET"));
    m_pDoneEntryAction->setText(LangText("JOURNAL_DAY_DONE_ENTRY"));
    m_pDoneDayAction->setText(LangText("JOURNAL_DAY_DONE_DAY"));
    m_pList->headerItem()->setToolTip(ColRpe, LangText("JOURNAL_DAY_RPE_TIP"));
    m_pRestBar->ApplyLanguage();
    m_pNoteBox->ApplyLanguage();
}

void CJournalRightDownPaneDlg::ShowDays(const QStringList& journalNames,
                                        const QList<const CJournalDay*>& days,
                                        const CComplexArray& complexes, const LastSessions& last)
{
    m_pList->DeleteAllRows();
    m_rows.clear();
    m_nEntries = 0;
    m_nDays = 0;
    m_nLastEditedRow = -1;
    for (qsizetype i = 0; i < days.size(); ++i)
        AddDayRows(journalNames.at(i), *days.at(i), complexes, int(i), last);
    m_pList->setEnabled(!days.isEmpty());
    // Laid out now, the rows and the scroll bar's range are ready for the one
    // paint that follows; left to the list, its layout would come during that
    // paint and the scroll bar would be drawn a second time. Only the rows
    // are drawn again (and the scroll bar when its range changed), not the
    // header and frame, which is why updates are not switched off and on.
    m_pList->doItemsLayout();
}

// One day: the journal's and the complex's names on its first row, each
// entry's name on the entry's first set; sets are counted from 1, as people count them.
void CJournalRightDownPaneDlg::AddDayRows(const QString& journalName, const CJournalDay& day,
                                          const CComplexArray& complexes, int shownDay,
                                          const LastSessions& last)
{
    if (day.IsRestDay()) {
        AddTextRow(journalName, LangText("PROGRAM_DAY_RELAX"));
        return;
    }
    const QString complexText = ComplexText(day, complexes);
    if (day.entries.isEmpty()) {
        // A complex with no entries shows nothing; a day whose complex is
        // gone still shows that it is there.
        if (!complexes.FindById(day.id))
            AddTextRow(journalName, complexText);
        return;
    }
    const int dayNumber = m_nDays++;
    for (qsizetype i = 0; i < day.entries.size(); ++i) {
        const CJournalPraxisElem& entry = day.entries.at(i);
        const QString journalText = i == 0 ? journalName : QString();
        const QString complexCell = i == 0 ? complexText : QString();
        const RowInfo info{entry.id, m_nEntries++, dayNumber, shownDay, i};
        const LastSession session = last.Of(entry.id);
        if (entry.approaches.isEmpty()) {
            AddSetRow(journalText, complexCell, entry.GetName(), 0, nullptr, info, session);
            continue;
        }
        for (qsizetype k = 0; k < entry.approaches.size(); ++k) {
            AddSetRow(journalText, complexCell, k == 0 ? entry.GetName() : QString(), int(k),
                      &entry.approaches.at(k), info, session);
        }
    }
}

void CJournalRightDownPaneDlg::AddSetRow(const QString& journalText, const QString& complexText,
                                         const QString& entryText, int position,
                                         const CJournalApproach* set, const RowInfo& info,
                                         const LastSession& last)
{
    const int row = m_pList->RowCount();
    m_pList->InsertRow(row, position == 0 ? journalText : QString(), set ? set->id : kNoSet);
    m_rows.append(info);
    if (position == 0)
        m_pList->SetCellText(row, ColComplex, complexText);
    m_pList->SetCellText(row, ColPraxis, entryText);
    if (!set) {
        for (int column = ColSetNumber; column < ColumnCount; ++column)
            m_pList->SetCellText(row, column, QStringLiteral("-"));
        return;
    }
    m_pList->SetCellText(row, ColSetNumber, QString::number(position + 1));
    m_pList->SetCellText(row, ColReps, QString::number(set->countRep));
    m_pList->SetCellText(row, ColWeight, set->weightDef.Text(LangLocale::Current()));
    ShowLastTime(row, position, last);
    ShowResults(row, *set);
}

void CJournalRightDownPaneDlg::ShowLastTime(int row, int position, const LastSession& last)
{
    const LastSession::Set* before = last.ForPosition(position);
    if (!before) {
        m_pList->SetCellText(row, ColLastTime, kNoLastTime);
        return;
    }
    m_pList->SetCellText(row, ColLastTime, before->Text(LangLocale::Current()));
    m_pList->SetCellToolTip(row, ColLastTime,
                            LocalDates::DateText(last.Date(), LangLocale::Current()));
}

// A row of a day without sets: the journal's name and one text.
void CJournalRightDownPaneDlg::AddTextRow(const QString& journalName, const QString& complexText)
{
    const int row = m_pList->RowCount();
    m_pList->InsertRow(row, journalName, kNoSet);
    m_rows.append(RowInfo());
    m_pList->SetCellText(row, ColComplex, complexText);
}

bool CJournalRightDownPaneDlg::IsEditableRow(int /*row*/, qint64 itemData) const
{
    return itemData != kNoSet;
}

bool CJournalRightDownPaneDlg::CanEditItem(int /*row*/, int /*column*/, qint64 itemData)
{
    return m_pController && itemData != kNoSet &&
           m_pController->FindShownApproach(qint32(itemData));
}

// A value that leaves the set as it was stores nothing; the cell shows the
// value as the set holds it.
void CJournalRightDownPaneDlg::EndEditItem(int row, int column, qint64 itemData, QString& text)
{
    if (!m_pController || itemData == kNoSet ||
        (column != ColRepsDone && column != ColWeightDone && column != ColRpe))
        return;
    const CJournalApproach* set = m_pController->FindShownApproach(qint32(itemData));
    if (!set)
        return;
    m_nLastEditedRow = row;
    if (column == ColRpe) {
        StoreRpe(*set, text);
        if ((set = m_pController->FindShownApproach(qint32(itemData))))
            ShowResults(row, *set);
        return;
    }
    m_pRestBar->Dismiss();
    const qint32 repsBefore = set->CountRepCompl;
    ProjectEdits::SetResult result{set->id, set->CountRepCompl, set->weightComp};
    if (column == ColRepsDone)
        result.reps = text.toInt();
    else
        result.weight = Weight::FromUserText(text, LangLocale::Current()).value_or(result.weight);
    // Reps done without a weight yet: the planned one is what was lifted
    // (and stays editable); a planned 0 is body weight and stays 0.
    if (column == ColRepsDone && result.reps > 0 && result.weight == 0)
        result.weight = set->weightDef;
    const qint64 date = m_pController->ShownDate();
    ProjectEdits(m_pController->Doc())
        .StoreResults(date, {result}, ProjectEdits::ResultScope::Typed);
    // As every weight is written: "112.5", never "112.50".
    set = m_pController->FindShownApproach(qint32(itemData));
    if (!set)
        return;
    ShowResults(row, *set);
    // A set done just now, not one corrected: its planned rest begins.
    if (column == ColRepsDone && repsBefore == 0 && set->CountRepCompl > 0)
        SetDone(*set);
}

// The cell's text is what the box held, "0" for an emptied one: none.
void CJournalRightDownPaneDlg::StoreRpe(const CJournalApproach& set, const QString& text)
{
    const std::optional<Weight> rpe = Rpe::FromUserText(text);
    if (!rpe) {
        Prompts::ShowMessage(LangText("JOURNAL_DAY_RPE_INVALID").arg(text));
        return;
    }
    ProjectEdits(m_pController->Doc()).StoreRpe(m_pController->ShownDate(), set.id, *rpe);
}
