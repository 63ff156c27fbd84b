#include "complexrightpanedlg.h"

#include "controls/myedit.h"
#include "controls/praxiselemlistctrl.h"
#include "lang/langdictionary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace {

struct EntryColumn
{
    const char* textKey;
    int width;
};

// Exercise, set number, repetitions, weight and the rest time, which takes
// the rest of the list's width, never less than 40 pixels.
constexpr EntryColumn kEntryColumns[] = {{"PRAX_ELEM_COL_NAME", 100},
                                         {"PRAX_ELEM_COL_APPROACH_NUM", 75},
                                         {"PRAX_ELEM_COL_REPET_NUM", 90},
                                         {"PRAX_ELEM_COL_WEIGHT_NUM", 40},
                                         {"PRAX_ELEM_COL_TIMEOUT", 80}};

} // namespace

CComplexRightPaneDlg::CComplexRightPaneDlg(QWidget* parent)
    : CEditorPane(parent), m_pMuscle(AddLineBox(FIELD_COMPLEX_MUSCLE, "muscleEdit")),
      m_pEntries(new CPraxisElemListCtrl), m_pAddEntry(new QPushButton),
      m_pDelEntry(new QPushButton)
{
    setObjectName(QStringLiteral("complexEditorPane"));
    m_pEntries->setObjectName(QStringLiteral("entryList"));
    m_pAddEntry->setObjectName(QStringLiteral("addEntryButton"));
    m_pDelEntry->setObjectName(QStringLiteral("delEntryButton"));

    m_pEntries->SetColumnTexts(QStringList(int(std::size(kEntryColumns)), QString()));
    QHeaderView* header = m_pEntries->header();
    for (int column = 0; column < int(std::size(kEntryColumns)); ++column)
        header->resizeSection(column, kEntryColumns[column].width);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(40);
    m_pEntries->setEnabled(false); // until a complex is selected
    m_pEntries->installEventFilter(this);
    connect(m_pEntries, &QTreeWidget::itemDoubleClicked, this,
            &CComplexRightPaneDlg::entryActivated);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addWidget(m_pAddEntry);
    buttons->addWidget(m_pDelEntry);
    buttons->addStretch();
    AddNameBox(FIELD_COMPLEX_NAME, "COMPLEX_NAME_STATIC");
    AddLabelled("muscleLabel", "COMPLEX_MUSCLE_STATIC", m_pMuscle);
    AddLabelled("entriesLabel", "COMPLEX_PRAX_EL_STATIC", m_pEntries, 1);
    AddGroup(buttons);
    ApplyLanguage();
}

void CComplexRightPaneDlg::ApplyLanguage()
{
    CEditorPane::ApplyLanguage();
    for (int column = 0; column < int(std::size(kEntryColumns)); ++column)
        m_pEntries->SetColumnText(column, LangText(kEntryColumns[column].textKey));
    m_pEntries->FitColumnsToHeaders();
    KeepColumnsInSight();
    m_pAddEntry->setText(LangText("COMPLEX_ADD_PRAX_EL_BT"));
    m_pDelEntry->setText(LangText("COMPLEX_DEL_PRAX_EL_BT"));
}

// Every column in sight at its width, its header text whole: the pane asks
// its splitter for the room, instead of hiding the weight and the rest past
// the list's edge.
void CComplexRightPaneDlg::KeepColumnsInSight()
{
    const QHeaderView* header = m_pEntries->header();
    int columns = 0;
    for (int column = 0; column < int(std::size(kEntryColumns)); ++column)
        columns += std::max(kEntryColumns[column].width, header->sectionSizeHint(column));
    m_pEntries->setMinimumWidth(columns + 2 * m_pEntries->frameWidth() +
                                m_pEntries->verticalScrollBar()->sizeHint().width());
}

// The entry list's keys: Enter and F2 change the selected entry, Delete
// deletes it, as its buttons and a double click do.
bool CComplexRightPaneDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEntries && event->type() == QEvent::KeyPress &&
        m_pEntries->SelectedRow() >= 0) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            Q_EMIT entryActivated();
            return true;
        case Qt::Key_Delete:
            if (m_pDelEntry->isEnabled())
                m_pDelEntry->click();
            return true;
        default:
            break;
        }
    }
    return CEditorPane::eventFilter(watched, event);
}
