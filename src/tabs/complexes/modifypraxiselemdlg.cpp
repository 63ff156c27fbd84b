#include "modifypraxiselemdlg.h"

#include "commands/projectedits.h"
#include "controls/editcolumnlistctrl.h"
#include "document/athlodexdoc.h"
#include "document/prompts.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "model/praxiselement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

constexpr int kSetColumnWidth = 80;
constexpr int kRepsColumnWidth = 90;

} // namespace

CModifyPraxisElemDlg::CModifyPraxisElemDlg(int mode, CAthlodexDoc& doc, CPraxisElement* entry,
                                           qint32 complexId, QWidget* parent)
    : QDialog(parent), m_nMode(mode), m_pDoc(&doc), m_pEntry(entry), m_nComplexId(complexId)
{
    setObjectName(QStringLiteral("praxisEntryDialog"));
    CreateWidgets();
    LayOut();
    SetTexts();
    FillPraxisChoice();
    if (m_nMode == MODE_CHANGE)
        m_pRestEdit->setText(m_pEntry->timeOut.Text(LangLocale::Current()));
    m_approaches = m_pEntry->approaches;
    FillApproaches();
    UpdateButtons();
}

CModifyPraxisElemDlg::~CModifyPraxisElemDlg()
{
    // The list goes first: the base class hides the window after this part
    // is gone, and should that end an open cell edit, the list would report
    // it to a dialog that no longer exists.
    delete m_pList;
}

void CModifyPraxisElemDlg::CreateWidgets()
{
    m_pPraxisLabel = new QLabel(this);
    m_pPraxisCombo = new QComboBox(this);
    m_pPraxisCombo->setObjectName(QStringLiteral("praxisCombo"));
    m_pRestLabel = new QLabel(this);
    m_pRestEdit = new QLineEdit(this);
    m_pRestEdit->setObjectName(QStringLiteral("restEdit"));
    // Minutes, and up to two decimals of one (1.5 is 90 seconds) after a
    // point or a comma, whatever the language: a separator the box refused
    // would silently make 15 minutes of 1,5.
    const QString separator = QRegularExpression::escape(LangLocale::Current().decimalPoint());
    m_pRestEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*(?:(?:[.,]|%1)[0-9]{0,2})?").arg(separator)),
        m_pRestEdit));
    m_pUnitLabel = new QLabel(this);
    m_pUnitLabel->setObjectName(QStringLiteral("unitLabel"));

    m_pList = new CEditColumnListCtrl(this, 1, this);
    m_pList->setObjectName(QStringLiteral("setList"));
    m_pList->SetDecimalColumn(2);
    m_pAddSet = new QPushButton(this);
    m_pAddSet->setObjectName(QStringLiteral("addSetButton"));
    m_pDelSet = new QPushButton(this);
    m_pDelSet->setObjectName(QStringLiteral("delSetButton"));
    m_pNoPraxis = new QLabel(LangText("MODIFY_PRAX_EL_NO_PRAXIS"), this);
    m_pNoPraxis->setObjectName(QStringLiteral("noPraxisLabel"));
    m_pNoPraxis->setWordWrap(true);
    m_pOk = new QPushButton(this);
    m_pOk->setObjectName(QStringLiteral("okButton"));
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(this);
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));

    connect(m_pPraxisCombo, &QComboBox::currentIndexChanged, this,
            &CModifyPraxisElemDlg::OnPraxisChanged);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this,
            &CModifyPraxisElemDlg::UpdateButtons);
    connect(m_pAddSet, &QPushButton::clicked, this, &CModifyPraxisElemDlg::OnAddSet);
    connect(m_pDelSet, &QPushButton::clicked, this, &CModifyPraxisElemDlg::OnDelSet);
    connect(m_pOk, &QPushButton::clicked, this, &CModifyPraxisElemDlg::OnOk);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_pPraxisCombo, m_pRestEdit);
    setTabOrder(m_pRestEdit, m_pList);
    setTabOrder(m_pList, m_pAddSet);
    setTabOrder(m_pAddSet, m_pDelSet);
    setTabOrder(m_pDelSet, m_pOk);
    setTabOrder(m_pOk, m_pCancel);
}

// The choice with its label at the top left, the rest box with its label to
// the right and the unit beside it; below, the set list with Add set and Del
// set at its right; OK and Cancel at the bottom.
void CModifyPraxisElemDlg::LayOut()
{
    auto* top = new QGridLayout;
    top->addWidget(m_pPraxisLabel, 0, 0);
    top->addWidget(m_pRestLabel, 0, 1, 1, 2);
    top->addWidget(m_pPraxisCombo, 1, 0);
    top->addWidget(m_pRestEdit, 1, 1);
    top->addWidget(m_pUnitLabel, 1, 2);
    top->setColumnStretch(0, 2);
    top->setColumnStretch(1, 1);
    m_pPraxisCombo->setMinimumWidth(160);
    m_pRestEdit->setMinimumWidth(60);

    auto* setButtons = new QVBoxLayout;
    setButtons->addWidget(m_pAddSet);
    setButtons->addWidget(m_pDelSet);
    setButtons->addStretch();
    auto* sets = new QHBoxLayout;
    sets->addWidget(m_pList, 1);
    sets->addLayout(setButtons);
    m_pList->setMinimumSize(280, 140);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_pOk);
    bottom->addWidget(m_pCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(sets, 1);
    layout->addWidget(m_pNoPraxis);
    layout->addLayout(bottom);
}

void CModifyPraxisElemDlg::SetTexts()
{
    const bool adding = m_nMode == MODE_ADD;
    setWindowTitle(
        LangText(adding ? "MODIFY_PRAX_EL_CAPTION_DLG_ADD" : "MODIFY_PRAX_EL_CAPTION_DLG_CHANGE"));
    m_pOk->setText(LangText(adding ? "MODIFY_PRAX_EL_BT_ADD" : "MODIFY_PRAX_EL_BT_CAHNGE"));
    m_pPraxisLabel->setText(LangText("MODIFY_PRAX_EL_PRAX_TYPE"));
    m_pRestLabel->setText(LangText("MODIFY_PRAX_EL_TIME_OUT"));
    m_pUnitLabel->setText(LangText("MODIFY_PRAX_EL_METRIC"));
    m_pAddSet->setText(LangText("MODIFY_PRAX_EL_ADD_APPROACH"));
    m_pDelSet->setText(LangText("MODIFY_PRAX_EL_DEL_APPROACH"));
    m_pCancel->setText(LangText("MODIFY_PRAX_EL_BT_CANCEL"));

    m_pList->SetColumnTexts({LangText("MODIFY_PRAX_EL_APPROACH_NUM"),
                             LangText("MODIFY_PRAX_EL_REP_COUNT"),
                             LangText("MODIFY_PRAX_EL_WEIGHT")});
    m_pList->setColumnWidth(0, kSetColumnWidth);
    m_pList->setColumnWidth(1, kRepsColumnWidth);
    m_pList->FitColumnsToHeaders();
    m_pList->header()->setStretchLastSection(true); // the weight column takes the rest
}

// One item per exercise, sorted by name without regard to case; each carries
// the exercise's identifier. An empty catalogue leaves nothing to choose, so
// OK stays disabled and the dialog says why.
void CModifyPraxisElemDlg::FillPraxisChoice()
{
    QList<const CPraxis*> sorted;
    for (const CPraxis& praxis : m_pDoc->PraxisArray())
        sorted << &praxis;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CPraxis* a, const CPraxis* b) {
        return QString::compare(a->GetName(), b->GetName(), Qt::CaseInsensitive) < 0;
    });

    const QSignalBlocker blocker(m_pPraxisCombo);
    for (const CPraxis* praxis : sorted)
        m_pPraxisCombo->addItem(praxis->GetName(), praxis->id);
    m_pPraxisCombo->setCurrentIndex(InitialPraxisIndex());
    m_nPrevSel = m_pPraxisCombo->currentIndex();

    const bool empty = sorted.isEmpty();
    m_pOk->setEnabled(!empty);
    m_pNoPraxis->setVisible(empty);
}

// The entry's own exercise, found by its identifier. Only when no exercise
// has that identifier, the first whose name begins with the entry's stored
// name (any case); else the first item.
int CModifyPraxisElemDlg::InitialPraxisIndex() const
{
    const int byId = m_pPraxisCombo->findData(m_pEntry->praxisID);
    if (byId >= 0)
        return byId;
    const int byName = m_pPraxisCombo->findText(m_pEntry->GetName(), Qt::MatchStartsWith);
    if (byName >= 0)
        return byName;
    return m_pPraxisCombo->count() > 0 ? 0 : -1;
}

void CModifyPraxisElemDlg::AddApproachRow(qint32 reps, Weight weight)
{
    const int position = m_pList->RowCount();
    const int row = m_pList->InsertRow(position, QString::number(position + 1), 0);
    m_pList->SetCellText(row, 1, QString::number(reps));
    m_pList->SetCellText(row, 2, weight.Text(LangLocale::Current()));
}

void CModifyPraxisElemDlg::FillApproaches()
{
    m_pList->DeleteAllRows();
    for (const CApproach& approach : m_approaches)
        AddApproachRow(approach.countRepetition, approach.weight);
}

// Del set needs a selected set.
void CModifyPraxisElemDlg::UpdateButtons()
{
    m_pDelSet->setEnabled(m_pList->SelectedRow() >= 0);
}

bool CModifyPraxisElemDlg::CanEditItem(int /*row*/, int /*column*/, qint64 /*itemData*/)
{
    return m_pDoc->CanChangeComplex(m_nComplexId);
}

void CModifyPraxisElemDlg::EndEditItem(int row, int column, qint64 /*itemData*/, QString& text)
{
    if (row < 0 || row >= m_approaches.size())
        return;
    CApproach& approach = m_approaches[row];
    if (column == 1)
        approach.countRepetition = text.toInt();
    else if (column == 2)
        approach.weight =
            Weight::FromUserText(text, LangLocale::Current()).value_or(approach.weight);
    m_pList->SetCellText(row, 2, approach.weight.Text(LangLocale::Current()));
}

// Another exercise is a change to the complex: refused, the choice goes back.
void CModifyPraxisElemDlg::OnPraxisChanged(int index)
{
    if (index == m_nPrevSel)
        return;
    if (m_pDoc->CanChangeComplex(m_nComplexId)) {
        m_nPrevSel = index;
        return;
    }
    const QSignalBlocker blocker(m_pPraxisCombo);
    m_pPraxisCombo->setCurrentIndex(m_nPrevSel);
}

// A new set repeats the last one, as sets mostly do; the first is 0 × 0.
void CModifyPraxisElemDlg::OnAddSet()
{
    if (!m_pDoc->CanChangeComplex(m_nComplexId))
        return;
    const CApproach set = m_approaches.isEmpty() ? CApproach{} : m_approaches.constLast();
    m_approaches.append(set);
    AddApproachRow(set.countRepetition, set.weight);
    m_pList->SelectRow(m_pList->RowCount() - 1);
}

void CModifyPraxisElemDlg::SetCurrentSet(int index)
{
    if (index < 0 || index >= m_pList->RowCount())
        return;
    m_pList->SetCurrentCell(index, 1);
    m_pList->setFocus(Qt::OtherFocusReason);
}

void CModifyPraxisElemDlg::OnDelSet()
{
    if (!m_pDoc->CanChangeComplex(m_nComplexId))
        return;
    const int row = m_pList->SelectedRow();
    if (row < 0 || row >= m_approaches.size())
        return;
    m_approaches.removeAt(row);
    FillApproaches();
}

void CModifyPraxisElemDlg::OnOk()
{
    if (!m_pDoc->CanChangeComplex(m_nComplexId)) {
        accept(); // nothing stored; the caller refreshes its lists
        return;
    }
    const int index = m_pPraxisCombo->currentIndex();
    if (index < 0)
        return; // no exercise to point the entry at
    RestMinutes rest;
    if (!ReadRest(rest)) {
        Prompts::ShowMessage(LangText("MODIFY_PRAX_EL_REST_TOO_LONG"));
        m_pRestEdit->setFocus(Qt::OtherFocusReason);
        return;
    }

    CPraxisElement entry = *m_pEntry;
    entry.praxisID = m_pPraxisCombo->itemData(index).toInt();
    entry.SetName(m_pPraxisCombo->itemText(index));
    entry.timeOut = rest;
    entry.approaches = m_approaches;
    // One command, however many sets were edited.
    if (m_nMode == MODE_ADD) {
        *m_pEntry = entry;
        ProjectEdits(*m_pDoc).AddEntry(m_nComplexId, entry);
    } else {
        ProjectEdits(*m_pDoc).ChangeEntry(m_nComplexId, entry);
    }
    accept();
}

// The rest box holds minutes with up to two decimals after a point, a comma
// or the language's separator; empty is 0. False when the minutes are more than the
// file's whole numbers hold, rather than storing them wrapped.
bool CModifyPraxisElemDlg::ReadRest(RestMinutes& rest) const
{
    QString text = m_pRestEdit->text();
    text.replace(LangLocale::Current().decimalPoint(), QStringLiteral("."));
    text.replace(u',', u'.');
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString decimals = point < 0 ? QString() : text.mid(point + 1);
    bool ok = true;
    const qulonglong minutes = whole.isEmpty() ? 0 : whole.toULongLong(&ok);
    constexpr qulonglong kLargest = std::numeric_limits<qint32>::max();
    if (!ok || minutes > kLargest || (minutes == kLargest && decimals.toInt() != 0))
        return false;
    const qint64 hundredths = decimals.isEmpty() ? 0 : decimals.leftJustified(2, u'0').toInt();
    rest = RestMinutes::FromHundredths(qint64(minutes) * 100 + hundredths);
    return true;
}
