/*
 * Puts a filter box, a record list and two buttons into one column and handles the keys that link
 * them. The constructor sets up the columns with empty headers, and ApplyLanguage then fills in
 * all texts; it can be called again after a language change because the description is kept. Typed
 * filter text goes straight to the list through a signal, and the Delete key is turned into a
 * click on Del, so both ways of deleting reach the same slot.
 */
#include "listpane.h"

#include "controls/reportlistctrl.h"
#include "lang/langdictionary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

CListPane::CListPane(const Description& description, QWidget* parent)
    : QWidget(parent), m_description(description), m_pFilter(new QLineEdit),
      m_pList(new CReportListCtrl), m_pAdd(new QPushButton), m_pDel(new QPushButton),
      m_pLayout(new QVBoxLayout(this))
{
    setObjectName(QLatin1String(description.objectName));
    m_pList->setObjectName(QLatin1String(description.listName));
    m_pAdd->setObjectName(QStringLiteral("addButton"));
    m_pDel->setObjectName(QStringLiteral("delButton"));
    m_pFilter->setObjectName(QStringLiteral("filterBox"));
    m_pFilter->setClearButtonEnabled(true);
    connect(m_pFilter, &QLineEdit::textChanged, m_pList, &CReportListCtrl::SetFilterText);
    m_pFilter->installEventFilter(this);
    // Ctrl+F reaches the filter of the tab on show.
    auto* find = new QShortcut(QKeySequence::Find, this);
    // The window context lets the key work while the focus is elsewhere in the window, outside
    // this pane.
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        m_pFilter->setFocus(Qt::ShortcutFocusReason);
        m_pFilter->selectAll();
    });

    // The empty texts create the columns, so that the header has sections to resize below.
    m_pList->SetColumnTexts(QStringList(description.columns.size(), QString()));
    QHeaderView* header = m_pList->header();
    for (int column = 0; column < description.columns.size(); ++column)
        header->resizeSection(column, description.columns.at(column).width);
    // The last column takes the rest of the width, never less than 20 pixels.
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(20);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 0, 0);
    buttons->setSpacing(10);
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pDel);
    buttons->addStretch();
    m_pLayout->setContentsMargins(0, 0, 0, 10);
    m_pLayout->setSpacing(10);
    m_pLayout->addWidget(m_pFilter);
    m_pLayout->addWidget(m_pList, 1);
    m_pLayout->addLayout(buttons);
    m_pList->installEventFilter(this);
    // A virtual call in a constructor runs this class's version, so a derived pane with texts of
    // its own has to set them from its own constructor.
    ApplyLanguage();
}

bool CListPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFilter && event->type() == QEvent::KeyPress &&
        FilterKeyPressed(static_cast<QKeyEvent*>(event)->key()))
        return true;
    if (watched == m_pList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && m_pList->SelectedRow() >= 0) {
        // The key is consumed even when Del is disabled. With no row selected it is passed on
        // instead.
        if (m_pDel->isEnabled())
            m_pDel->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Down goes on to the list's rows; Escape empties a filter that holds text.
bool CListPane::FilterKeyPressed(int key)
{
    if (key == Qt::Key_Down) {
        m_pList->setFocus(Qt::TabFocusReason);
        return true;
    }
    // With an empty filter, Escape is not consumed and keeps its usual effect in the window.
    if (key == Qt::Key_Escape && !m_pFilter->text().isEmpty()) {
        m_pFilter->clear();
        return true;
    }
    return false;
}

void CListPane::ClearViewOrder()
{
    // With its signals blocked, clearing the box does not send an empty filter to the list through
    // textChanged; the list is reset by its own call below.
    const QSignalBlocker blocker(m_pFilter);
    m_pFilter->clear();
    m_pList->ClearViewOrder();
}

void CListPane::AddAboveButtons(QLayout* layout)
{
    // The filter is item 0, the list 1 and the buttons 2, so inserting at 2 pushes the buttons
    // down to 3. A second call would place its layout above the first one's.
    m_pLayout->insertLayout(2, layout); // the filter and the list come first, the buttons last
}

void CListPane::ApplyLanguage()
{
    for (int column = 0; column < m_description.columns.size(); ++column)
        m_pList->SetColumnText(column, LangText(m_description.columns.at(column).textKey));
    // This follows the loop because the columns are to be fitted to the header texts of the new
    // language.
    m_pList->FitColumnsToHeaders();
    m_pFilter->setPlaceholderText(LangText("LIST_FILTER"));
    m_pAdd->setText(LangText(m_description.addKey));
    m_pDel->setText(LangText(m_description.delKey));
    m_pList->SetEmptyText(m_description.emptyKey ? LangText(m_description.emptyKey) : QString());
}
