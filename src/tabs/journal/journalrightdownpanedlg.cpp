#include "journalrightdownpanedlg.h"

#include "controls/editcolumnlistctrl.h"
#include "journaldlg.h"
#include "lang/langdictionary.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace {

struct ColumnDescription
{
    const char* textKey;
    int width;
};

constexpr ColumnDescription kColumns[] = {
    {"JOURNAL_DAY_COL_NAME", 70},    {"JOURNAL_DAY_COL_COMPLEX", 65},
    {"JOURNAL_DAY_COL_PRAXIS", 75},  {"JOURNAL_DAY_NUM_APPROACH", 75},
    {"JOURNAL_DAY_REPET", 70},       {"JOURNAL_DAY_WEIGHT", 40},
    {"JOURNAL_DAY_REPET_COMPL", 70}, {"JOURNAL_DAY_WEIGHT_COMPL", 50},
};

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
    : QWidget(parent),
      m_pList(new CEditColumnListCtrl(this, CJournalRightDownPaneDlg::ColRepsDone, this))
{
    setObjectName(QStringLiteral("journalDayPane"));
    m_pList->setObjectName(QStringLiteral("journalDayList"));
    m_pList->SetColumnTexts(QStringList(ColumnCount, QString()));
    QHeaderView* header = m_pList->header();
    for (int column = 0; column < ColumnCount; ++column)
        header->resizeSection(column, kColumns[column].width);
    // The last column takes the rest of the width, never less than 40 pixels.
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(40);
    m_pList->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
    ApplyLanguage();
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
}

void CJournalRightDownPaneDlg::ShowDays(const QStringList& journalNames,
                                        const QList<CJournalDay*>& days,
                                        const CComplexArray& complexes)
{
    m_pList->DeleteAllRows();
    for (qsizetype i = 0; i < days.size(); ++i)
        AddDayRows(journalNames.at(i), *days.at(i), complexes);
    m_pList->setEnabled(!days.isEmpty());
    // Laid out now, the rows and the scroll bar's range are ready for the one
    // paint that follows; left to the list, its layout would come during that
    // paint and the scroll bar would be drawn a second time. Only the rows
    // are drawn again (and the scroll bar when its range changed), not the
    // header and frame, which is why updates are not switched off and on.
    m_pList->doItemsLayout();
}

// One day: the journal's and the complex's names on its first row, each
// entry's name on the entry's first set, set numbers from 0.
void CJournalRightDownPaneDlg::AddDayRows(const QString& journalName, const CJournalDay& day,
                                          const CComplexArray& complexes)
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
    for (qsizetype i = 0; i < day.entries.size(); ++i) {
        const CJournalPraxisElem& entry = day.entries.at(i);
        const QString journalText = i == 0 ? journalName : QString();
        const QString complexCell = i == 0 ? complexText : QString();
        if (entry.approaches.isEmpty()) {
            AddSetRow(journalText, complexCell, entry.GetName(), 0, nullptr);
            continue;
        }
        for (qsizetype k = 0; k < entry.approaches.size(); ++k) {
            AddSetRow(journalText, complexCell, k == 0 ? entry.GetName() : QString(), int(k),
                      &entry.approaches.at(k));
        }
    }
}

void CJournalRightDownPaneDlg::AddSetRow(const QString& journalText, const QString& complexText,
                                         const QString& entryText, int position,
                                         const CJournalApproach* set)
{
    const int row = m_pList->RowCount();
    m_pList->InsertRow(row, position == 0 ? journalText : QString(), set ? set->id : kNoSet);
    if (position == 0)
        m_pList->SetCellText(row, ColComplex, complexText);
    m_pList->SetCellText(row, ColPraxis, entryText);
    if (!set) {
        for (int column = ColSetNumber; column < ColumnCount; ++column)
            m_pList->SetCellText(row, column, QStringLiteral("-"));
        return;
    }
    m_pList->SetCellText(row, ColSetNumber, QString::number(position));
    m_pList->SetCellText(row, ColReps, QString::number(set->countRep));
    m_pList->SetCellText(row, ColWeight, QString::number(set->weightDef));
    m_pList->SetCellText(row, ColRepsDone, QString::number(set->CountRepCompl));
    m_pList->SetCellText(row, ColWeightDone, QString::number(set->weightComp));
}

// A row of a day without sets: the journal's name and one text.
void CJournalRightDownPaneDlg::AddTextRow(const QString& journalName, const QString& complexText)
{
    const int row = m_pList->RowCount();
    m_pList->InsertRow(row, journalName, kNoSet);
    m_pList->SetCellText(row, ColComplex, complexText);
}

bool CJournalRightDownPaneDlg::CanEditItem(int /*row*/, int /*column*/, qint64 itemData)
{
    return m_pController && itemData != kNoSet &&
           m_pController->FindShownApproach(qint32(itemData));
}

void CJournalRightDownPaneDlg::EndEditItem(int /*row*/, int column, qint64 itemData, QString& text)
{
    if (!m_pController || itemData == kNoSet)
        return;
    CJournalApproach* set = m_pController->FindShownApproach(qint32(itemData));
    if (!set)
        return;
    if (column == ColRepsDone)
        set->CountRepCompl = text.toInt();
    else if (column == ColWeightDone)
        set->weightComp = text.toInt();
    else
        return;
    m_pController->ResultEntered();
}
