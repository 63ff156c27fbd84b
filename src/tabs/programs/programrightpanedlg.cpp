#include "programrightpanedlg.h"

#include "controls/myedit.h"
#include "daymover.h"
#include "lang/langdictionary.h"
#include "programdayslistbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

CProgramRightPaneDlg::CProgramRightPaneDlg(QWidget* parent)
    : CEditorPane(parent), m_pNameLabel(new QLabel),
      m_pName(AddLineBox(FIELD_PROGRAM_NAME, "nameEdit")), m_pDurationCaption(new QLabel),
      m_pDuration(new QLabel), m_pDaysCaption(new QLabel), m_pDaysArea(new QStackedWidget),
      m_pDays(new CProgramDaysListBox), m_pPlaceholder(new QListWidget), m_pMover(new CDayMover),
      m_pAddDay(new QPushButton), m_pDelDay(new QPushButton)
{
    setObjectName(QStringLiteral("programEditorPane"));
    m_pNameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_pDurationCaption->setObjectName(QStringLiteral("durationCaption"));
    m_pDuration->setObjectName(QStringLiteral("durationLabel"));
    m_pDaysCaption->setObjectName(QStringLiteral("daysCaption"));
    m_pPlaceholder->setObjectName(QStringLiteral("daysPlaceholder"));
    m_pMover->setObjectName(QStringLiteral("dayMover"));
    m_pAddDay->setObjectName(QStringLiteral("addDayButton"));
    m_pDelDay->setObjectName(QStringLiteral("delDayButton"));
    m_pPlaceholder->setEnabled(false);
    m_pDuration->setMinimumHeight(20);

    m_pDaysArea->addWidget(m_pDays);
    m_pDaysArea->addWidget(m_pPlaceholder);
    // The mover stands right of the days, level with their last row.
    auto* moverColumn = new QVBoxLayout;
    moverColumn->addStretch();
    moverColumn->addWidget(m_pMover);
    auto* days = new QHBoxLayout;
    days->setSpacing(0);
    days->addWidget(m_pDaysArea, 1);
    days->addLayout(moverColumn);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addWidget(m_pAddDay);
    buttons->addWidget(m_pDelDay);
    buttons->addStretch();
    m_pAddDay->setMinimumWidth(90);
    m_pDelDay->setMinimumWidth(60);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 7, 10, 10);
    layout->setSpacing(2);
    layout->addWidget(m_pNameLabel);
    layout->addWidget(m_pName);
    layout->addSpacing(8);
    layout->addWidget(m_pDurationCaption);
    layout->addWidget(m_pDuration);
    layout->addSpacing(8);
    layout->addWidget(m_pDaysCaption);
    layout->addLayout(days, 1);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    // Tab goes down the pane: name, days, Add day, Del, then the mover.
    setTabOrder(m_pName, m_pDays);
    setTabOrder(m_pDays, m_pAddDay);
    setTabOrder(m_pAddDay, m_pDelDay);
    setTabOrder(m_pDelDay, m_pMover->UpButton());
    setTabOrder(m_pMover->UpButton(), m_pMover->DownButton());
    ShowDays(false);
    ApplyLanguage();
}

void CProgramRightPaneDlg::ShowDays(bool shown)
{
    m_pDays->setEnabled(shown);
    m_pDaysArea->setCurrentWidget(shown ? static_cast<QWidget*>(m_pDays) : m_pPlaceholder);
}

void CProgramRightPaneDlg::ApplyLanguage()
{
    m_pNameLabel->setText(LangText("PROGRAM_NAME_STATIC"));
    m_pDurationCaption->setText(LangText("PROGRAM_DURATION_STATIC"));
    m_pDaysCaption->setText(LangText("PROGRAM_DAY_STATIC"));
    m_pAddDay->setText(LangText("PROGRAM_ADD_DAY_BT"));
    m_pDelDay->setText(LangText("PROGRAM_DEL_DAY_BT"));
}
