// A GUI suite whose tests fail on purpose, in the ways a real test fails:
// with scripted answers left, with a modal window nobody answers, inside a
// dialog's script. tst_guitest runs it and checks that each failing test
// fails, the tests after it start clean, and the run comes to its end.

#include "controls/dialogrunner.h"
#include "runningapp.h"

#include <QDialog>

class TestGuiTestFailures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_env.Prepare()); }
    void init() { m_app.Init(m_env); }
    void cleanup()
    {
        const QString left = m_app.Finish();
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }

    void failsWithScriptsLeft()
    {
        QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
        m_app.Prompts().Choose(0).ChooseFile(QStringLiteral("left.qx"));
        m_app.Dialogs().Then([](QDialog& dialog) { dialog.accept(); });
        QCOMPARE(m_app->MainFrame()->windowTitle(), QStringLiteral("not the title"));
    }

    void startsWithFreshScripts()
    {
        QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
        QCOMPARE(Prompts::Instance(), static_cast<Prompts*>(&m_app.Prompts()));
        QCOMPARE(Prompts::AskChoice(QStringLiteral("Go on?"), {QStringLiteral("Yes")}), -1);
        QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"choose: Go on? [Yes] (unscripted)"});
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("someDialog"));
        QCOMPARE(DialogRunner::Exec(dialog), int(QDialog::Rejected));
        QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: someDialog:  (unscripted)"});
    }

    void failsWithAModalWindowLeftOpen()
    {
        QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
        QDialog stray(m_app->MainFrame());
        stray.setObjectName(QStringLiteral("strayDialog"));
        stray.exec();
    }

    void failsInsideADialogScript()
    {
        QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
        m_app.Dialogs().Then([](QDialog& dialog) { QVERIFY(dialog.isHidden()); });
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("scriptedDialog"));
        QCOMPARE(DialogRunner::Exec(dialog), int(QDialog::Rejected));
        m_app.Dialogs().TakeLog();
    }

    void runsToTheEnd() { QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab)); }

private:
    AppTestEnvironment m_env;
    RunningApp m_app;
};

ATHLODEX_GUI_TEST_MAIN(TestGuiTestFailures)
#include "guitestfailures.moc"
