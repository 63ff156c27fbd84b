#include "guitest.h"
#include "scriptedprompts.h"
#include "testprocess.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The GUI test fixtures under failure: a suite whose tests fail on purpose
// (guitestfailures.cpp) is run as CTest runs a test. Each failing test must
// fail and the suite must go on and come to its end: nothing left by a
// failed test (scripted answers, dialog scripts, a modal window) may hold up
// or spoil the tests after it.
class TestGuiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failingTestsFailAndTheRunGoesOn();
    void scriptsDroppedOutOfTurn();
};

void TestGuiTest::failingTestsFailAndTheRunGoesOn()
{
    // The verdicts go to a file: a Windows program's output under Wine
    // does not come through a pipe.
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("verdicts.txt"));
    QProcess suite;
    suite.setProcessEnvironment(TestProcess::ChildEnvironment());
    suite.setProcessChannelMode(QProcess::MergedChannels);
    suite.start(QStringLiteral(GUITEST_FAILURES),
                {QStringLiteral("-o"), log + QStringLiteral(",txt")});
    QVERIFY(suite.waitForStarted());
    const bool ended = suite.waitForFinished(TestProcess::kChildWaitMs);
    if (!ended) {
        suite.kill();
        suite.waitForFinished();
    }
    QFile verdictFile(log);
    const QString output = QString::fromUtf8(
        suite.readAll() + (verdictFile.open(QIODevice::ReadOnly) ? verdictFile.readAll() : ""));
    QVERIFY2(ended, qPrintable("the suite did not come to its end:\n" + output));
    QCOMPARE(suite.exitStatus(), QProcess::NormalExit);
    QVERIFY2(suite.exitCode() != 0, qPrintable(output));

    // Each test's verdicts: a test that failed may fail again in its cleanup.
    QMap<QString, QStringList> verdicts;
    static const QRegularExpression line(
        QStringLiteral("^(PASS|FAIL!) *: TestGuiTestFailures::(\\w+)\\(\\)"),
        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : line.globalMatch(output)) {
        QStringList& of = verdicts[match.captured(2)];
        if (!of.contains(match.captured(1)))
            of << match.captured(1);
    }
    const QMap<QString, QStringList> expected{
        {"initTestCase", {"PASS"}},
        {"failsWithScriptsLeft", {"FAIL!"}},
        {"startsWithFreshScripts", {"PASS"}},
        {"failsWithAModalWindowLeftOpen", {"FAIL!"}},
        {"failsInsideADialogScript", {"FAIL!"}},
        {"runsToTheEnd", {"PASS"}},
        {"cleanupTestCase", {"PASS"}},
    };
    QVERIFY2(verdicts == expected, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("a modal window was left open: strayDialog")),
             qPrintable(output));
}

// A fixture that failed before it dropped its scripts makes the next ones
// first: dropping the old ones then must leave the new ones answering, and
// dropping those must leave no script of the dead ones behind.
void TestGuiTest::scriptsDroppedOutOfTurn()
{
    auto oldPrompts = std::make_unique<ScriptedPrompts>();
    auto oldDialogs = std::make_unique<ScriptedDialogs>();
    auto newPrompts = std::make_unique<ScriptedPrompts>();
    auto newDialogs = std::make_unique<ScriptedDialogs>();
    oldPrompts.reset();
    oldDialogs.reset();

    QCOMPARE(Prompts::AskChoice(QStringLiteral("Go on?"), {QStringLiteral("Yes")}), -1);
    QCOMPARE(newPrompts->TakeLog(), QStringList{"choose: Go on? [Yes] (unscripted)"});
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("someDialog"));
    QCOMPARE(DialogRunner::Exec(dialog), int(QDialog::Rejected));
    QCOMPARE(newDialogs->TakeLog(), QStringList{"dialog: someDialog:  (unscripted)"});

    newPrompts.reset();
    newDialogs.reset();
    QCOMPARE(Prompts::Instance(), nullptr);
    QVERIFY(!DialogRunner::Install({}));
}

ATHLODEX_GUI_TEST_MAIN(TestGuiTest)
#include "tst_guitest.moc"
