#include "format/projectlock.h"
#include "lockquestion.h"
#include "runningapp.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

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
    void declinedAtStartIsAskedOnce_data();
    void declinedAtStartIsAskedOnce();

private:
    // `diary` with the exercise Squat.
    static QByteArray WriteDiary(const QString& diary);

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

QByteArray TestOpenElsewhere::WriteDiary(const QString& diary)
{
    const QByteArray contents("<PraxisArray>\n<praxis id=5 name=\"Squat\" muscle=\"Legs\" "
                              "descr=\"\"></praxis>\n</PraxisArray>\n");
    QFile file(diary);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qWarning() << "cannot write" << diary;
    return contents;
}

void TestOpenElsewhere::readOnlyWindow()
{
    const QString diary = m_env.FilePath(QStringLiteral("diary.qx"));
    const QByteArray contents = WriteDiary(diary);
    QFile file(diary);
    // The other Athlodex: this process's lock of the file.
    ProjectLock other;
    QCOMPARE(other.Acquire(diary), ProjectLock::Result::Locked);

    m_app.Prompts().Choose(0);
    QVERIFY(m_app.Start(diary, CAthlodexView::PraxisTab));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{LockQuestion(diary)});
    CMainFrame* frame = m_app->MainFrame();
    QCOMPARE(ShownTitle(frame), QStringLiteral("diary.qx (read-only) - Athlodex"));

    auto* add = m_app.View()
                    ->Page(CAthlodexView::PraxisTab)
                    ->findChild<QPushButton*>(QStringLiteral("addButton"));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(ShownTitle(frame), QStringLiteral("diary.qx (read-only)* - Athlodex"));
    const QString saveQuestion = "choose: \"" + QDir::toNativeSeparators(diary) +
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

void TestOpenElsewhere::declinedAtStartIsAskedOnce_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("the stored project's path") << "diary.qx";
#ifndef Q_OS_WIN // QFile::link makes a shortcut there, which the file system does not follow
    QTest::newRow("a symbolic link to it") << "link.qx";
#endif
}

// The project of the command line is the one that was open at the last exit
// and is open in another Athlodex: declined, the start goes on with an
// empty project instead of asking about the same file again.
void TestOpenElsewhere::declinedAtStartIsAskedOnce()
{
    QFETCH(QString, commandLine);
    const QString diary = m_env.FilePath(QStringLiteral("diary.qx"));
    WriteDiary(diary);
    QFile::remove(m_env.FilePath(QStringLiteral("link.qx")));
    QVERIFY(QFile::link(diary, m_env.FilePath(QStringLiteral("link.qx"))));
    ProjectLock other;
    QCOMPARE(other.Acquire(diary), ProjectLock::Result::Locked);
    CAppSettings::WriteSetting(QStringLiteral("project"), diary);

    m_app.Prompts().Choose(-1);
    QVERIFY(m_app.Start(m_env.FilePath(commandLine), CAthlodexView::PraxisTab));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{LockQuestion(m_env.FilePath(commandLine))});
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("Untitled - Athlodex"));
}

ATHLODEX_GUI_TEST_MAIN(TestOpenElsewhere)
#include "tst_openelsewhere.moc"
