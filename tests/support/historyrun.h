#pragma once

// The running application on a copy of the history fixture
// (tests/history/historyfixture.h tells its journals set by set), "now" at
// 09:00 on Monday, 4 November 2024 in Berlin: what the GUI tests of the
// progress windows and of the day pane start from.

#include "controls/editcolumnlistctrl.h"
#include "fixturecopy.h"
#include "model/clock.h"
#include "runningapp.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/journal/journalrightdownpanedlg.h"
#include "tabs/journal/journalrightuppanedlg.h"

#include <QCalendarWidget>
#include <QLineEdit>

class HistoryRun
{
public:
    // In init().
    void Init()
    {
        app.Init(env);
        Clock::SetNowFunction([] { return Q_INT64_C(1730707200); });
    }
    // In cleanup(): what the test left over, as RunningApp::Finish.
    QString Finish()
    {
        const QString left = app.Finish();
        Clock::SetNowFunction({});
        return left;
    }
    // Starts on a fresh copy (a test may change and save it) with `tab` shown.
    bool Start(CAthlodexView::Tab tab)
    {
        const QString path = env.FilePath(QStringLiteral("history.qx"));
        return CopyFixtureFile(QStringLiteral("history/history.qx"), path) && app.Start(path, tab);
    }

    CJournalDlg* JournalTab() const
    {
        return qobject_cast<CJournalDlg*>(app.View()->Page(CAthlodexView::JournalTab));
    }
    CEditColumnListCtrl* DayList() const { return JournalTab()->DayPane()->List(); }

    void ActivateMainWindow()
    {
        app->MainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
    }
    // The journal tab in front, `date` selected in its calendar.
    void ShowJournalDate(QDate date)
    {
        ActivateMainWindow();
        app.View()->Tabs()->setCurrentIndex(CAthlodexView::JournalTab);
        JournalTab()->CalendarPane()->Calendar()->setSelectedDate(date);
        QCOMPARE(JournalTab()->CalendarPane()->SelectedDate(), date);
    }
    // One click on a cell of the day list, `text` typed over its value, Enter.
    void EditDayCell(int row, int column, const QString& text)
    {
        QTest::mouseClick(DayList()->viewport(), Qt::LeftButton, {},
                          DayList()->CellRect(row, column).center());
        QLineEdit* box = DayList()->EditBox();
        QVERIFY2(box, "no box opened on the cell");
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!DayList()->EditBox());
    }

    AppTestEnvironment env;
    RunningApp app;
};
