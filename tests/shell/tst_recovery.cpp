#include "controls/editcolumnlistctrl.h"
#include "filebytes.h"
#include "format/recoveryfile.h"
#include "model/clock.h"
#include "otherprogram.h"
#include "runningapp.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/journal/journalrightdownpanedlg.h"
#include "testtimezone.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Tuesday, 10 March 2026, 09:00 in Berlin: "today" of every test.
const QDate kToday(2026, 3, 10);

// Squat planned 10 × 50, 8 × 55 and 6 × 60 in the journal Spring, which
// begins today.
const QByteArray kJournal =
    "<PraxisArray>\n<praxis id=11 name=\"Squat\" muscle=\"Legs\" descr=\"\"></praxis>\n"
    "</PraxisArray>\n<ComplexArray>\n<complex id=21 name=\"A\" muscle=\"\" >\n"
    "<praxel id=41 praxisID=11 name=\"Squat\" timeOut=2>\n"
    "<approach countRepetition=10 weight=50></approach>\n"
    "<approach countRepetition=8 weight=55></approach>\n"
    "<approach countRepetition=6 weight=60></approach>\n</praxel>\n</complex>\n</ComplexArray>\n"
    "<ProgramArray>\n<program id=31 name=\"One day\">\n<day complexID=21></day>\n</program>\n"
    "</ProgramArray>\n<JournalArray>\n"
    "<prog_elem id=51 name=\"Spring\" programId=31 day=10 month=3 year=2026>\n"
    "<journal_day id=21>\n<journal_prax_el id=11 name=\"Squat\">\n"
    "<journal_day_appr id=61 countRep=10 timeOut=2 weightDef=50 weightComp=0 "
    "CountRepCompl=0></journal_day_appr>\n"
    "<journal_day_appr id=62 countRep=8 timeOut=2 weightDef=55 weightComp=0 "
    "CountRepCompl=0></journal_day_appr>\n"
    "<journal_day_appr id=63 countRep=6 timeOut=2 weightDef=60 weightComp=0 "
    "CountRepCompl=0></journal_day_appr>\n"
    "</journal_prax_el>\n</journal_day>\n</prog_elem>\n</JournalArray>\n";

const QStringList kPlanned{"Spring|A|Squat|1|10|50|–|0|0|", "|||2|8|55|–|0|0|", "|||3|6|60|–|0|0|"};
const QStringList kDone{"Spring|A|Squat|1|10|50|–|9|50|", "|||2|8|55|–|7|55|", "|||3|6|60|–|5|60|"};

} // namespace

// A crash of the running application and the start after it: what was
// typed is written down as it is typed, offered when the project opens
// again, restored unsaved or discarded.
class TestRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void typedResultsComeBack();
    void discardedChangesAreNotAskedAgain();
    void changeIsWrittenWithinTheDelay();
    void fileChangedOnDiskIsTold();
    void openedProjectIsRememberedAtOnce();
    void projectNeverSavedComesBack();

private:
    // journal.qx with kJournal, the application started on it.
    void StartOnJournal();
    // The three results typed into the day pane, each cell clicked, the
    // number typed and Enter.
    void TypeThreeResults();
    QString Question() const;
    CEditColumnListCtrl* DayList() const;

    AppTestEnvironment m_env;
    RunningApp m_app;
    QString m_strPath;
};

void TestRecovery::initTestCase()
{
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
    QVERIFY(m_env.Prepare());
}

void TestRecovery::init()
{
    m_app.Init(m_env);
    const qint64 now = QDateTime(kToday, QTime(9, 0)).toSecsSinceEpoch();
    Clock::SetNowFunction([now] { return now; });
    m_strPath = m_env.FilePath(QStringLiteral("journal.qx"));
}

void TestRecovery::cleanup()
{
    const QString left = m_app.Finish();
    Clock::SetNowFunction({});
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestRecovery::StartOnJournal()
{
    QVERIFY(WriteInPlace(m_strPath, kJournal));
    QVERIFY(m_app.Start(m_strPath, CAthlodexView::JournalTab));
    QCOMPARE(Rows(DayList()), kPlanned);
}

CEditColumnListCtrl* TestRecovery::DayList() const
{
    return static_cast<CJournalDlg*>(m_app.View()->Page(CAthlodexView::JournalTab))
        ->DayPane()
        ->List();
}

void TestRecovery::TypeThreeResults()
{
    const QStringList reps{"9", "7", "5"};
    for (int row = 0; row < reps.size(); ++row) {
        QTest::mouseClick(DayList()->viewport(), Qt::LeftButton, {},
                          DayList()->CellRect(row, CJournalRightDownPaneDlg::ColRepsDone).center());
        QLineEdit* box = DayList()->EditBox();
        QVERIFY2(box, "no box opened on the cell");
        QTest::keyClicks(box, reps.at(row));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(Rows(DayList()), kDone);
}

QString TestRecovery::Question() const
{
    return "choose: Athlodex was not closed properly. Restore the changes made to \"" +
           QDir::toNativeSeparators(m_strPath) + "\" since it was last saved? [Restore | Discard]";
}

// Each result is written down as it is stored; after the crash the start
// on the remembered project asks, Restore shows the three results unsaved,
// and Ctrl+S writes them into the project's file.
void TestRecovery::typedResultsComeBack()
{
    StartOnJournal();
    QSignalSpy written(&m_app.Doc().Recovery(), &ProjectRecovery::written);
    TypeThreeResults();
    QCOMPARE(written.count(), 3);
    QVERIFY(m_app.Crash());
    QCOMPARE(FileBytes(m_strPath), kJournal);

    m_app.Prompts().Choose(0);
    QVERIFY(m_app.Start(QString(), CAthlodexView::JournalTab));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{Question()});
    QCOMPARE(Rows(DayList()), kDone);
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("journal.qx* - Athlodex"));
    QCOMPARE(FileBytes(m_strPath), kJournal);

    QTest::keyClick(m_app->MainFrame(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("journal.qx - Athlodex"));
    QByteArray saved = kJournal;
    saved
        .replace("weightDef=50 weightComp=0 CountRepCompl=0", "weightDef=50 weightComp=50 "
                                                              "CountRepCompl=9")
        .replace("weightDef=55 weightComp=0 CountRepCompl=0", "weightDef=55 weightComp=55 "
                                                              "CountRepCompl=7")
        .replace("weightDef=60 weightComp=0 CountRepCompl=0", "weightDef=60 weightComp=60 "
                                                              "CountRepCompl=5");
    QCOMPARE(FileBytes(m_strPath), saved);
    QCOMPARE(QDir(ProjectRecovery::Folder()).entryList(QDir::Files), QStringList());
}

// Discard: the project as its file holds it, the recovery file gone, and
// the next start asks nothing (any question would fail the test's end).
void TestRecovery::discardedChangesAreNotAskedAgain()
{
    StartOnJournal();
    TypeThreeResults();
    QVERIFY(m_app.Crash());

    m_app.Prompts().Choose(1);
    QVERIFY(m_app.Start(m_strPath, CAthlodexView::JournalTab));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{Question()});
    QCOMPARE(Rows(DayList()), kPlanned);
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("journal.qx - Athlodex"));
    QCOMPARE(QDir(ProjectRecovery::Folder()).entryList(QDir::Files), QStringList());

    m_app.Restart(m_strPath, CAthlodexView::JournalTab);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
    QCOMPARE(Rows(DayList()), kPlanned);
    QCOMPARE(FileBytes(m_strPath), kJournal);
}

// A change other than a result (an exercise added) is written down by the
// event loop within the delay.
void TestRecovery::changeIsWrittenWithinTheDelay()
{
    StartOnJournal();
    m_app.View()->Tabs()->setCurrentIndex(CAthlodexView::PraxisTab);
    QSignalSpy written(&m_app.Doc().Recovery(), &ProjectRecovery::written);
    QTest::mouseClick(m_app.View()
                          ->Page(CAthlodexView::PraxisTab)
                          ->findChild<QPushButton*>(QStringLiteral("addButton")),
                      Qt::LeftButton);
    QCOMPARE(written.count(), 0);
    QVERIFY(written.wait(3 * ProjectRecovery::kDelayMs));
    const std::optional<RecoveryFile> recovery = RecoveryFile::Read(written.at(0).at(0).toString());
    QVERIFY(recovery);
    QVERIFY(recovery->projectText.contains("name=\"Exercise name\""));
    QCOMPARE(FileBytes(m_strPath), kJournal);
}

// The project's file was written by another program after the crash: the
// question says so before Restore replaces what it shows.
void TestRecovery::fileChangedOnDiskIsTold()
{
    StartOnJournal();
    TypeThreeResults();
    QVERIFY(m_app.Crash());
    QByteArray other = kJournal;
    other.replace("name=\"Spring\"", "name=\"Summer\"");
    QVERIFY(ReplaceFile(m_strPath, other));

    m_app.Prompts().Choose(0);
    QVERIFY(m_app.Start(m_strPath, CAthlodexView::JournalTab));
    const QString name = QDir::toNativeSeparators(m_strPath);
    QCOMPARE(
        m_app.Prompts().TakeLog(),
        QStringList{"choose: Athlodex was not closed properly. Restore the changes made to \"" +
                    name + "\" since it was last saved?\n\n\"" + name +
                    "\" has been changed on disk since these changes were made: saved, they "
                    "replace what it holds now. [Restore | Discard]"});
    QCOMPARE(Rows(DayList()), kDone);
}

// The project is remembered when it is opened (and a new one when it is
// made), not only when the window closes: a start after a crash opens it.
void TestRecovery::openedProjectIsRememberedAtOnce()
{
    StartOnJournal();
    const QString other = m_env.FilePath(QStringLiteral("other.qx"));
    QVERIFY(WriteInPlace(other, OneExerciseProject("Row")));
    m_app.Prompts().ChooseFile(other);
    m_app.Trigger("openAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"open: Athlodex Files (*.qx)"});
    CAppSettings settings;
    settings.ReadSettings();
    QCOMPARE(settings.project, QDir::toNativeSeparators(other));

    m_app.Prompts().AnswerNo();
    m_app.Trigger("newAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"ask: Save project?"});
    settings.ReadSettings();
    QCOMPARE(settings.project, QString());
}

// A project never saved comes back at a start without a project: changed,
// without a file.
void TestRecovery::projectNeverSavedComesBack()
{
    QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
    QSignalSpy written(&m_app.Doc().Recovery(), &ProjectRecovery::written);
    QTest::mouseClick(m_app.View()
                          ->Page(CAthlodexView::PraxisTab)
                          ->findChild<QPushButton*>(QStringLiteral("addButton")),
                      Qt::LeftButton);
    QVERIFY(written.wait(3 * ProjectRecovery::kDelayMs));
    QVERIFY(m_app.Crash());

    m_app.Prompts().Choose(0);
    QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
    QCOMPARE(m_app.Prompts().TakeLog(),
             QStringList{"choose: Athlodex was not closed properly. Restore the changes made to "
                         "\"Untitled\" since it was last saved? [Restore | Discard]"});
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("Untitled* - Athlodex"));
    QCOMPARE(m_app.Doc().PraxisArray().size(), 1);
    QCOMPARE(m_app.Doc().PraxisArray().at(0).GetName(), QStringLiteral("Exercise name"));
}

ATHLODEX_GUI_TEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
