#include "project/projectlock.h"
#include "runningapp.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QSysInfo>

// A project that another Athlodex has open, started on in a running
// application: the warning, the window of a read-only project and its Save.
class TestOpenElsewhere : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void readOnlyWindow();

private:
    AppTestEnvironment m_env;
    RunningApp m_app;
};

void TestOpenElsewhere::initTestCase()
{
    QVERIFY(m_env.Prepare());
}

void TestOpenElsewhere::init()
{
    m_app.Init(m_env);
}

void TestOpenElsewhere::cleanup()
{
    const QString left = m_app.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestOpenElsewhere::readOnlyWindow()
{
    const QString diary = m_env.FilePath(QStringLiteral("diary.qx"));
    const QByteArray contents("<PraxisArray>\n<praxis id=5 name=\"Squat\" muscle=\"Legs\" "
                              "descr=\"\"></praxis>\n</PraxisArray>\n");
    QFile file(diary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    // The other Athlodex: this process's lock of the file.
    ProjectLock other;
    QCOMPARE(other.Acquire(diary), ProjectLock::Result::Locked);

    m_app.Prompts().Choose(0);
    QVERIFY(m_app.Start(diary, CAthlodexView::PraxisTab));
    QCOMPARE(m_app.Prompts().TakeLog(),
             QStringList{QStringLiteral("choose: \"%1\" is already open in another Athlodex "
                                        "(process %2 on %3).\n\nIf both change it, the one saved "
                                        "last replaces the changes of the other. Open it "
                                        "read-only (Save As keeps changes under another name), "
                                        "or open it anyway? [Open Read-Only | Open Anyway]")
                             .arg(diary)
                             .arg(QCoreApplication::applicationPid())
                             .arg(QSysInfo::machineHostName())});
    CMainFrame* frame = m_app->MainFrame();
    QCOMPARE(ShownTitle(frame), QStringLiteral("diary.qx (read-only) - Athlodex"));

    auto* add = m_app.View()
                    ->Page(CAthlodexView::PraxisTab)
                    ->findChild<QPushButton*>(QStringLiteral("addButton"));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(ShownTitle(frame), QStringLiteral("diary.qx (read-only)* - Athlodex"));
    const QString saveQuestion = "choose: \"" + diary +
                                 "\" is open read-only: another Athlodex has it open. Save the "
                                 "project under another name? [Save As...]";
    m_app.Prompts().Choose(-1);
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{saveQuestion});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);
    file.close();

    // Saved under another name, the window is an ordinary one again.
    m_app.Prompts().Choose(0).ChooseFile(m_env.FilePath(QStringLiteral("copy.qx")));
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_app.Prompts().TakeLog(), (QStringList{saveQuestion, "save: Athlodex Files (*.qx)"}));
    QCOMPARE(ShownTitle(frame), QStringLiteral("copy.qx - Athlodex"));
}

ATHLODEX_GUI_TEST_MAIN(TestOpenElsewhere)
#include "tst_openelsewhere.moc"
