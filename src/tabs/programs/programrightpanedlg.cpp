/*
 * Builds the widgets of the editor pane once and afterwards only switches pages and texts. The
 * constructor stacks the days list and a disabled placeholder in one place, puts the mover beside
 * them and the buttons below. The controller calls ShowDays when the selection changes and fills
 * the widgets through the getters; no program data is kept here.
 */
#include "programrightpanedlg.h"

#include "controls/myedit.h"
#include "controls/widebutton.h"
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
#include <QWidget>

CProgramRightPaneDlg::CProgramRightPaneDlg(QWidget* parent)
    : CEditorPane(parent), m_pDuration(new QLabel), m_pDaysArea(new QStackedWidget),
      m_pDays(new CProgramDaysListBox), m_pPlaceholder(new QListWidget), m_pMover(new CDayMover),
      m_pAddDay(new CWideButton(90)), m_pDelDay(new CWideButton(60))
{
    setObjectName(QStringLiteral("programEditorPane"));
    m_pDuration->setObjectName(QStringLiteral("durationLabel"));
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

    CMyEdit* name = AddNameBox(FIELD_PROGRAM_NAME, "PROGRAM_NAME_STATIC");
    AddLabelled("durationCaption", "PROGRAM_DURATION_STATIC", m_pDuration);
    // AddLabelled is given a widget here, so the row of days and mover is wrapped in one; zero
    // margins replace the style's default ones.
    auto* daysArea = new QWidget;
    days->setContentsMargins(0, 0, 0, 0);
    daysArea->setLayout(days);
    AddLabelled("daysCaption", "PROGRAM_DAY_STATIC", daysArea, 1);
    AddGroup(buttons);

    // Tab goes down the pane: name, days, Add day, Del, then the mover.
    setTabOrder(name, m_pDays);
    // Each call links one pair and starts where the previous one ended; a new widget must be
    // linked on both sides.
    setTabOrder(m_pDays, m_pAddDay);
    setTabOrder(m_pAddDay, m_pDelDay);
    setTabOrder(m_pDelDay, m_pMover->UpButton());
    setTabOrder(m_pMover->UpButton(), m_pMover->DownButton());
    // A stack starts on the first page added, the days list, so the placeholder has to be chosen
    // explicitly.
    ShowDays(false);
    ApplyLanguage();
}

void CProgramRightPaneDlg::ShowDays(bool shown)
{
    // Enabled state and page change together, so the hidden days list cannot take keys.
    m_pDays->setEnabled(shown);
    m_pDaysArea->setCurrentWidget(shown ? static_cast<QWidget*>(m_pDays) : m_pPlaceholder);
}

void CProgramRightPaneDlg::ApplyLanguage()
{
    CEditorPane::ApplyLanguage();
    m_pAddDay->setText(LangText("PROGRAM_ADD_DAY_BT"));
    m_pDelDay->setText(LangText("PROGRAM_DEL_DAY_BT"));
    m_pMover->ApplyLanguage();
}
