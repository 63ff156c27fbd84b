#include "controls/reportlistctrl.h"
#include "filebytes.h"
#include "otherprogram.h"
#include "runningapp.h"
#include "shell/projectfilewatcher.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>

// A project changed on disk by another program while the window shows it:
// the window notices and offers to read it again, Save asks before writing
// over the change, and the window's own saves are never offered.
class TestProjectFileWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void changeBehindTheWindow_data();
    void changeBehindTheWindow();
    void ownSaveIsNotOffered();

private:
    // Starts on the diary with the exercise Squat.
    void StartOnDiary();
    // Waits for the window's question about the diary changed on disk; what
    // was asked (nothing, when it did not come).
    QStringList WaitForOffer();
    QStringList ExerciseRows() const;
    QString Offer(bool discarding) const;
    bool Touch(const QString& path);
    // A change of the window's: Add in the exercises tab.
    void AddExercise();

    AppTestEnvironment m_env;
    RunningApp m_app;
    QString m_strDiary;
    int m_nTouches = 0;
};

void TestProjectFileWatcher::initTestCase()
{
    QVERIFY(m_env.Prepare());
    m_strDiary = m_env.FilePath(QStringLiteral("diary.qx"));
}

void TestProjectFileWatcher::init()
{
    m_app.Init(m_env);
}

void TestProjectFileWatcher::cleanup()
{
    const QString left = m_app.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestProjectFileWatcher::StartOnDiary()
{
    QVERIFY(ReplaceFile(m_strDiary, OneExerciseProject("Squat")));
    QVERIFY(m_app.Start(m_strDiary, CAthlodexView::PraxisTab));
    QCOMPARE(ExerciseRows(), QStringList{"Squat|Legs|"});
}

void TestProjectFileWatcher::AddExercise()
{
    QTest::mouseClick(m_app.View()
                          ->Page(CAthlodexView::PraxisTab)
                          ->findChild<QPushButton*>(QStringLiteral("addButton")),
                      Qt::LeftButton);
}

// Another program sets the file's modification time, leaving its bytes.
bool TestProjectFileWatcher::Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(60 * ++m_nTouches),
                            QFileDevice::FileModificationTime);
}

QStringList TestProjectFileWatcher::WaitForOffer()
{
    if (!QTest::qWaitFor([this] { return m_app.Prompts().LogSize() > 0; }, 10 * 1000))
        return {};
    return m_app.Prompts().TakeLog();
}

QStringList TestProjectFileWatcher::ExerciseRows() const
{
    return Rows(m_app.View()
                    ->Page(CAthlodexView::PraxisTab)
                    ->findChild<CReportListCtrl*>(QStringLiteral("praxisList")));
}

QString TestProjectFileWatcher::Offer(bool discarding) const
{
    return "ask: \"" + QDir::toNativeSeparators(m_strDiary) +
           "\" has been changed by another program (or on another computer) since it was opened "
           "or last saved here.\n\nRead it again, to show what it holds now?" +
           (discarding ? " The changes made here since the last save would be lost." : "");
}

void TestProjectFileWatcher::changeBehindTheWindow_data()
{
    QTest::addColumn<bool>("inPlace"); // else a new file renamed over it
    QTest::addColumn<bool>("unsaved"); // the window has changes not saved
    QTest::newRow("written in place") << true << false;
    QTest::newRow("replaced") << false << false;
    QTest::newRow("replaced, with changes not saved") << false << true;
}

// The offer comes by itself; declined, the window keeps what it shows and
// Save asks before it overwrites; Overwrite writes, and a later change by
// the other program is offered again and read.
void TestProjectFileWatcher::changeBehindTheWindow()
{
    QFETCH(bool, inPlace);
    QFETCH(bool, unsaved);
    StartOnDiary();
    if (unsaved) {
        AddExercise();
        QVERIFY(m_app.Doc().IsChanged());
    }
    const QStringList shown = ExerciseRows();

    if (inPlace)
        QVERIFY(WriteInPlace(m_strDiary, OneExerciseProject("Row")));
    else
        QVERIFY(ReplaceFile(m_strDiary, OneExerciseProject("Row")));
    m_app.Prompts().AnswerNo();
    QCOMPARE(WaitForOffer(), QStringList{Offer(unsaved)});
    QCOMPARE(ExerciseRows(), shown);

    m_app.Prompts().Choose(1);
    m_app.Doc().SetChanged();
    QTest::keyClick(m_app->MainFrame(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_app.Prompts().TakeLog(),
             QStringList{"choose: \"" + QDir::toNativeSeparators(m_strDiary) +
                         "\" has been changed by another program (or on another computer) since "
                         "it was opened or last saved here.\n\nSaving over it replaces those "
                         "changes with this window's project. Save the project under another "
                         "name instead? [Save As... | Overwrite]"});
    QVERIFY(!m_app.Doc().IsChanged());
    QVERIFY(FileBytes(m_strDiary) != OneExerciseProject("Row"));

    QVERIFY(ReplaceFile(m_strDiary, OneExerciseProject("Bench press")));
    m_app.Prompts().AnswerYes();
    QCOMPARE(WaitForOffer(), QStringList{Offer(false)});
    QCOMPARE(ExerciseRows(), QStringList{"Bench press|Legs|"});
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("diary.qx - Athlodex"));
}

// The window's own save replaces the file as another program's would, yet
// it is not offered; the watch goes on after it.
void TestProjectFileWatcher::ownSaveIsNotOffered()
{
    StartOnDiary();
    auto* watcher = m_app.View()->FileWatcher();
    for (int save = 0; save < 2; ++save) {
        AddExercise();
        QVERIFY(m_app.Doc().IsChanged());
        QTest::keyClick(m_app->MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!m_app.Doc().IsChanged());
        // The file only touched after the save: its report comes after the
        // save's, so once the window has looked at it, whatever the save
        // reported has been looked at too; the bytes are the window's own.
        const int looks = watcher->Looks();
        QVERIFY(Touch(m_strDiary));
        QTRY_VERIFY(watcher->Looks() > looks);
        QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
    }

    QVERIFY(WriteInPlace(m_strDiary, OneExerciseProject("Row")));
    m_app.Prompts().AnswerYes();
    QCOMPARE(WaitForOffer(), QStringList{Offer(false)});
    QCOMPARE(ExerciseRows(), QStringList{"Row|Legs|"});
}

ATHLODEX_GUI_TEST_MAIN(TestProjectFileWatcher)
#include "tst_projectfilewatcher.moc"
