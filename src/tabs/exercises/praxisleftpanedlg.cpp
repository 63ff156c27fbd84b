#include "praxisleftpanedlg.h"

#include "controls/reportlistctrl.h"
#include "shell/shelltexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

CPraxisLeftPaneDlg::CPraxisLeftPaneDlg(QWidget* parent)
    : QWidget(parent), m_pList(new CReportListCtrl), m_pAdd(new QPushButton),
      m_pDel(new QPushButton)
{
    setObjectName(QStringLiteral("praxisListPane"));
    m_pList->setObjectName(QStringLiteral("praxisList"));
    m_pAdd->setObjectName(QStringLiteral("addButton"));
    m_pDel->setObjectName(QStringLiteral("delButton"));

    m_pList->SetColumnTexts({QString(), QString(), QString()});
    m_pList->header()->resizeSection(0, 150);
    m_pList->header()->resizeSection(1, 150);
    // The description column takes the rest of the width.
    m_pList->header()->setStretchLastSection(true);
    m_pList->header()->setMinimumSectionSize(20);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 0, 0);
    buttons->setSpacing(10);
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pDel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(10);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
    ApplyLanguage();
}

void CPraxisLeftPaneDlg::ApplyLanguage()
{
    m_pList->SetColumnText(0, LangText("PRAXIS_COL_NAME"));
    m_pList->SetColumnText(1, LangText("PRAXIS_COL_MUSCLE"));
    m_pList->SetColumnText(2, LangText("PRAXIS_COL_DESCR"));
    m_pAdd->setText(LangText("ADD_PRAXIS_BUTTON"));
    m_pDel->setText(LangText("DEL_PRAXIS_BUTTON"));
}
