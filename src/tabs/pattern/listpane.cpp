#include "listpane.h"

#include "controls/reportlistctrl.h"
#include "lang/langdictionary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

CListPane::CListPane(const Description& description, QWidget* parent)
    : QWidget(parent), m_description(description), m_pList(new CReportListCtrl),
      m_pAdd(new QPushButton), m_pDel(new QPushButton), m_pLayout(new QVBoxLayout(this))
{
    setObjectName(QLatin1String(description.objectName));
    m_pList->setObjectName(QLatin1String(description.listName));
    m_pAdd->setObjectName(QStringLiteral("addButton"));
    m_pDel->setObjectName(QStringLiteral("delButton"));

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
    m_pLayout->addWidget(m_pList, 1);
    m_pLayout->addLayout(buttons);
    m_pList->installEventFilter(this);
    ApplyLanguage();
}

bool CListPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && m_pList->SelectedRow() >= 0) {
        if (m_pDel->isEnabled())
            m_pDel->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CListPane::AddAboveButtons(QLayout* layout)
{
    m_pLayout->insertLayout(1, layout); // the list is the first item, the buttons the last
}

void CListPane::ApplyLanguage()
{
    for (int column = 0; column < m_description.columns.size(); ++column)
        m_pList->SetColumnText(column, LangText(m_description.columns.at(column).textKey));
    m_pList->FitColumnsToHeaders();
    m_pAdd->setText(LangText(m_description.addKey));
    m_pDel->setText(LangText(m_description.delKey));
    m_pList->SetEmptyText(m_description.emptyKey ? LangText(m_description.emptyKey) : QString());
}
