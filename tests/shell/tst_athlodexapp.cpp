/*
 * Runs the whole application inside the test process and checks what it shows at the start and
 * what it leaves in the stored settings at exit. For every test function or data row init()
 * empties the settings store, the test writes the values its case needs, and the program is then
 * started through Start(), or through Run() with a full argument list. A restart is Exit()
 * followed by another Start(), so values travel from one run to the next through the store. Modal
 * windows are caught by a ModalWatcher of the test, messages and questions by the scripted
 * prompts; both have to be in place before the start, because they come up during it.
 */
#include "controls/editcolumnlistctrl.h"
#include "fixturecopy.h"
#include "format/projectlock.h"
#include "guitest.h"
#include "lang/langfolder.h"
#include "lockquestion.h"
#include "scriptedprompts.h"
#include "settings/appsettings.h"
#include "settings/recentprojects.h"
#include "settings/settingsstore.h"
#include "shell/athlodexapp.h"
#include "shell/athlodexview.h"
#include "shell/mainframe.h"
#include "shell/startoptions.h"
#include "specialfiles.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/journal/journalrightdownpanedlg.h"
#include "tabs/journal/journalrightuppanedlg.h"
#include "tabs/progress/progressdlg.h"
#include "tabs/progress/progresswindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// A path as the program stores and shows it: whole, in the system's spelling
// (Z:\work\... for /work/... on Windows under Wine).
QString Shown(const QString& path)
{
    // absoluteFilePath() neither needs the file to exist nor follows links. The missing file and
    // the loop of links in projectAtStart_data() depend on that: canonicalFilePath() would give an
    // empty string for both.
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}
// The entry a watcher is expected to record for the reminder in the built-in texts. The part after
// the colon is the caption and changes with the language, so storedLanguage_data() spells out its
// own entries.
const QString kReminder = QStringLiteral("updateReminder: Check for updates");

// Reads the store into a new object, so a check after Exit() sees what was written and not what
// the ended application held in memory.
CAppSettings StoredSettings()
{
    CAppSettings settings;
    settings.ReadSettings();
    return settings;
}

// Asks for the key itself, since a value read with a default cannot tell a missing key from a
// stored one.
bool IsStored(const QString& name)
{
    return SettingsStore::Open()->contains(name);
}

// An empty path means a start without a project on the command line; projectAtStart() uses it that
// way.
StartOptions WithProject(const QString& path)
{
    StartOptions options;
    options.projectPath = path;
    return options;
}

} // namespace

// Start-up and exit of the whole application: what is shown at the start,
// and what the next start finds in the stored settings.
class TestAthlodexApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by their names. A slot ending in _data fills the rows for the slot
    // of the same name without that ending, and init() and cleanup() run around every row, so no
    // row sees the settings of another.
    void initTestCase();
    void init();
    void cleanup();
    void reminderEveryFourthStart_data();
    void reminderEveryFourthStart();
    void placementSurvivesARestart();
    void maximisedStateSurvivesARestart();
    void placementNeedsAllFourValues();
    void placementIsFittedIntoTheScreen_data();
    void placementIsFittedIntoTheScreen();
    void sampleProjectShowsFourTabsAndTitle();
    void projectAtStart_data();
    void projectAtStart();
    void startQuestionInTheChosenLanguage();
    void commandLineThroughALinkedFolder();
    void storedLanguage_data();
    void storedLanguage();
    void storedLanguageThatIsNoFile_data();
    void storedLanguageThatIsNoFile();
    void splitterWidthSurvivesARestart();
    void screenshotWritesPictureAndSettings();
    void screenshotOfAProgressWindow_data();
    void screenshotOfAProgressWindow();
    void screenshotOfAnExercise_data();
    void screenshotOfAnExercise();
    void screenshotOfAJournalDay();
    void wrongCommandLine();

private:
    // Starts the application as a user would; the modal windows of start-up
    // are answered by `watcher`.
    void Start(const StartOptions& options = {});
    // Leaves m_app null, so a test must call Start() again before it touches the application.
    void Exit();

    // Declared before the prompts and the application, so on destruction it outlives both.
    AppTestEnvironment m_env;
    // The fixture projects, opened as copies (opening writes a lock beside them).
    const FixtureCopy m_sample{QStringLiteral("sample")};
    const FixtureCopy m_history{QStringLiteral("history")};
    // Initialised from m_sample and therefore has to stay declared after it: members are
    // initialised in the order of their declaration.
    const QString m_strSample = m_sample.Path(QStringLiteral("sample.qx"));
    // Declared before m_app, so the application is destroyed first here too, in the same order as
    // in cleanup().
    std::unique_ptr<ScriptedPrompts> m_prompts;
    // Null until Start() and again after Exit(). Tests that call Run() use a local application
    // instead and leave this one null.
    std::unique_ptr<CAthlodexApp> m_app;
};

void TestAthlodexApp::initTestCase()
{
    // When a check in initTestCase() fails, Qt Test runs none of the test functions, so no test
    // has to deal with a fixture that was not copied.
    QVERIFY(m_env.Prepare());
    QVERIFY(m_sample.IsValid());
    QVERIFY(m_history.IsValid());
}

void TestAthlodexApp::init()
{
    // Every case starts as a first start ever: an empty store of its own;
    // only the starter project was offered before (tst_starteroffer).
    m_env.FreshSettings();
    CAppSettings::WriteSetting(QStringLiteral("starterOffered"), 1);
    // A new object for every row: neither a queued answer nor a log entry carries over from the
    // row before.
    m_prompts = std::make_unique<ScriptedPrompts>();
}

// Collects the leftover prompts first, then ends everything, and compares last. QVERIFY2 returns
// from the function when it fails, so a check placed earlier would leave the application running
// into the next test.
void TestAthlodexApp::cleanup()
{
    // The prompts can be null here: screenshotWritesPictureAndSettings() drops them itself.
    const QString left = m_prompts ? m_prompts->Unfinished() : QString();
    m_app.reset();
    m_prompts.reset();
    m_env.Urls().TakeUrls();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

// The new application is constructed before the assignment destroys an old one, so a test that
// starts twice calls Exit() in between; otherwise two would exist at once for a moment.
void TestAthlodexApp::Start(const StartOptions& options)
{
    m_app = std::make_unique<CAthlodexApp>();
    QVERIFY(m_app->InitInstance(options));
    // Waits until the window system has shown the window, as the tests read its position, size and
    // visibility right after this.
    QVERIFY(QTest::qWaitForWindowExposed(m_app->MainFrame()));
}

// Closing the window and ending the run, as the user's File > Exit does.
void TestAthlodexApp::Exit()
{
    // close() is false when the window refuses to close. It is called while the application still
    // exists; the tests read the store only after both steps.
    QVERIFY(m_app->MainFrame()->close());
    m_app.reset();
}

// The stored number counts the starts since the last reminder. Stored 2 becomes 3 without a
// reminder, stored 3 brings the reminder and goes back to 0. With nothing stored the reminder
// comes as well, and 0 is written.
void TestAthlodexApp::reminderEveryFourthStart_data()
{
    QTest::addColumn<int>("storedRuns"); // -1: none stored
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("runsAfter");
    QTest::newRow("first start") << -1 << true << 0;
    QTest::newRow("second start") << 0 << false << 1;
    QTest::newRow("fourth start") << 2 << false << 3;
    QTest::newRow("fifth start") << 3 << true << 0;
    // 3 + 65536 is 65539, whose low 16 bits are 3 again, so the row expects the same as the fifth
    // start.
    QTest::newRow("only the low 16 bits count") << 3 + 65536 << true << 0;
}

void TestAthlodexApp::reminderEveryFourthStart()
{
    QFETCH(int, storedRuns);
    QFETCH(bool, shown);
    QFETCH(int, runsAfter);
    // -1 leaves the key out altogether, which is not the same as a stored 0: without the key the
    // reminder comes, with 0 it does not.
    if (storedRuns >= 0)
        CAppSettings::WriteSetting(QStringLiteral("runs"), storedRuns);

    // Filled while the reminder is open, because its label need not exist any more once Start()
    // has returned.
    QString message;
    // Created before Start(), as the reminder is modal and opens during it. findChild() gives null
    // for a window without such a label, and the message then stays empty.
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("messageLabel")))
            message = label->text();
    });
    Start();
    // The whole list is compared, so a second or an unexpected modal window fails the row too.
    QCOMPARE(watcher.Seen(), shown ? QStringList{kReminder} : QStringList());
    if (shown)
        QCOMPARE(message,
                 QStringLiteral("Current version: 1.0. A new version may be waiting here:"));
    Exit();
    // Read from the store after the exit, so this is the number the next start would find.
    QCOMPARE(SettingsStore::Open()->value(QStringLiteral("runs")).toInt(), runsAfter);
}

void TestAthlodexApp::placementSurvivesARestart()
{
    // A stored 0 keeps the reminder away, as the second row of reminderEveryFourthStart_data()
    // shows. Other tests here that expect no modal window write it for the same reason.
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    CAppSettings::WriteSetting(QStringLiteral("FrameX"), 40);
    CAppSettings::WriteSetting(QStringLiteral("FrameY"), 50);
    CAppSettings::WriteSetting(QStringLiteral("FrameW"), 640);
    CAppSettings::WriteSetting(QStringLiteral("FrameH"), 520);
    Start();
    // In Qt pos() is the corner of the window with its frame, while size() is the inside without
    // it. FrameX and FrameY are compared with the first, FrameW and FrameH with the second;
    // placementIsFittedIntoTheScreen_data() has to add the frame for that reason.
    QCOMPARE(m_app->MainFrame()->pos(), QPoint(40, 50));
    QCOMPARE(m_app->MainFrame()->size(), QSize(640, 520));

    // All four values differ from those written above, so the second start cannot pass on the old
    // ones.
    m_app->MainFrame()->move(60, 70);
    m_app->MainFrame()->resize(700, 560);
    Exit();
    Start();
    QCOMPARE(m_app->MainFrame()->pos(), QPoint(60, 70));
    QCOMPARE(m_app->MainFrame()->size(), QSize(700, 560));
    QVERIFY(!m_app->MainFrame()->isMaximized());

    // The window cannot be made smaller than 500 x 500.
    m_app->MainFrame()->resize(300, 200);
    // Asking for 300 x 200 gives 500 x 500: each side is raised to the minimum on its own.
    QCOMPARE(m_app->MainFrame()->size(), QSize(500, 500));
}

void TestAthlodexApp::maximisedStateSurvivesARestart()
{
    // Enough for the three starts of this test: they find 0, 1 and 2. A fourth would find 3 and
    // open the reminder.
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    Start();
    // The first run only stores a normal placement, which the maximised second run must then leave
    // alone.
    m_app->MainFrame()->move(30, 20);
    m_app->MainFrame()->resize(600, 510);
    Exit();

    Start();
    m_app->MainFrame()->showMaximized();
    // The window state may change only after events have been handled, so the test waits for it
    // instead of checking once.
    QTRY_VERIFY(m_app->MainFrame()->isMaximized());
    Exit();
    // Closing maximised leaves the last normal placement as it was.
    const CAppSettings stored = StoredSettings();
    QVERIFY(stored.FrameMaximaze);
    // The maximised window is far from 600 x 510, so storing its current geometry at exit would
    // show up here.
    QCOMPARE(QRect(stored.FrameX, stored.FrameY, stored.FrameW, stored.FrameH),
             QRect(30, 20, 600, 510));

    Start();
    QVERIFY(m_app->MainFrame()->isMaximized());
    // The third run starts maximised but must still know the normal size, which showNormal()
    // brings back.
    m_app->MainFrame()->showNormal();
    QTRY_COMPARE(m_app->MainFrame()->size(), QSize(600, 510));
    Exit();
    // The flag has to be cleared as well as set, or the next start would be maximised again.
    QVERIFY(!StoredSettings().FrameMaximaze);
}

void TestAthlodexApp::placementNeedsAllFourValues()
{
    // FrameH is not written. A placement with one value missing is dropped whole, so neither the
    // stored position nor the stored width may appear.
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    CAppSettings::WriteSetting(QStringLiteral("FrameX"), 40);
    CAppSettings::WriteSetting(QStringLiteral("FrameY"), 50);
    CAppSettings::WriteSetting(QStringLiteral("FrameW"), 640);
    Start();
    QVERIFY(m_app->MainFrame()->pos() != QPoint(40, 50));
    QVERIFY(m_app->MainFrame()->width() != 640);
}

void TestAthlodexApp::placementIsFittedIntoTheScreen_data()
{
    // The stored rectangle is the outer position with the inner size, the expected one is the
    // whole window with its frame, so a window that fits grows by 4 in each direction.
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("frame");
    // The offscreen screen: 800 x 800, frames 2 pixels wide on every side.
    QTest::newRow("larger than the screen") << QRect(40, 50, 1600, 1200) << QRect(0, 0, 800, 800);
    // With its frame the window is 640 + 2 * 2 = 644 wide and 520 + 2 * 2 = 524 high. Pulled back
    // to the edges of the screen it starts at 800 - 644 = 156 and 800 - 524 = 276.
    QTest::newRow("beyond the right and bottom")
        << QRect(2000, 1500, 640, 520) << QRect(156, 276, 644, 524);
    // The size fits, so only the position changes: both negative coordinates become 0.
    QTest::newRow("left of and above the screen")
        << QRect(-900, -700, 640, 520) << QRect(0, 0, 644, 524);
    // Only the width is too large: 1300 + 4 is cut to 800, while the height stays 560 + 4 = 564.
    // The left edge moves from -20 to 0.
    QTest::newRow("from a larger scale factor")
        << QRect(-20, 0, 1300, 560) << QRect(0, 0, 800, 564);
}

// A placement stored on another screen or at another scale factor is shown
// inside the screen, no larger than it; the status bar stays on the screen.
void TestAthlodexApp::placementIsFittedIntoTheScreen()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, frame);
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    CAppSettings::WriteSetting(QStringLiteral("FrameX"), stored.x());
    CAppSettings::WriteSetting(QStringLiteral("FrameY"), stored.y());
    CAppSettings::WriteSetting(QStringLiteral("FrameW"), stored.width());
    CAppSettings::WriteSetting(QStringLiteral("FrameH"), stored.height());
    Start();
    CMainFrame* window = m_app->MainFrame();
    // frameGeometry() includes the frame, unlike size(), and so can be compared with the screen
    // directly.
    QCOMPARE(window->frameGeometry(), frame);
    const QWidget* status = window->statusBar();
    QVERIFY(status->isVisible());
    // The status bar is a child of the window, so its position is in the same coordinates as
    // rect(). Together with the frame check above this puts it on the screen.
    QVERIFY(window->rect().contains(QRect(status->pos(), status->size())));
}

void TestAthlodexApp::sampleProjectShowsFourTabsAndTitle()
{
    ModalWatcher watcher; // a first start: the reminder comes too
    Start(WithProject(m_strSample));
    const CMainFrame* frame = m_app->MainFrame();
    const QTabWidget* tabs = frame->View()->Tabs();
    QVERIFY(tabs->isVisible());
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    QCOMPARE(texts, (QStringList{"Exercises", "Complexes", "Programs", "Journal"}));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(ShownTitle(frame), QStringLiteral("sample.qx - Athlodex"));
    QCOMPARE(m_app->Document().PraxisArray().size(), 1);
    QCOMPARE(watcher.Seen(), QStringList{kReminder});
    // The reminder is recorded by the watcher and not in this log, which stays empty when the
    // project opens without a message or a question.
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    // Checked right after opening, before the test has changed anything in the project.
    QVERIFY(frame->findChild<QAction*>(QStringLiteral("saveAction"))->isEnabled());

    Exit();
    // The relation to the command line matters here: a project given there becomes the stored one,
    // so the next start without arguments finds it.
    QCOMPARE(StoredSettings().project, Shown(m_strSample));
}

// The project of the command line is tried first, then the stored one, and an empty project is the
// last resort. Only a failure of the first is told; the title shows which of the three was taken.
void TestAthlodexApp::projectAtStart_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("language"); // the stored language file
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("prompts");
    const QString missing = QStringLiteral("/nonexistent/athlodex/missing.qx");
    // The log entry of a message: its kind, the headline, a line break and the explanation, with
    // the path in the spelling Shown() gives.
    const QStringList openError{"message: Could not open the file\n\"" + Shown(missing) +
                                "\" cannot be opened: the file does not exist."};
    QTest::newRow("none: an empty project")
        << QString() << QString() << QString() << "Untitled - Athlodex" << QStringList();
    QTest::newRow("stored project")
        << QString() << m_strSample << QString() << "sample.qx - Athlodex" << QStringList();
    // A stored project that has gone brings no prompt, unlike a missing one on the command line.
    QTest::newRow("stored project gone: empty, silently")
        << QString() << missing << QString() << "Untitled - Athlodex" << QStringList();
    QTest::newRow("command line wins over stored")
        << m_strSample << missing << QString() << "sample.qx - Athlodex" << QStringList();
    QTest::newRow("command line unreadable: told, then the stored one")
        << missing << m_strSample << QString() << "sample.qx - Athlodex" << openError;
    QTest::newRow("command line unreadable, none stored")
        << missing << QString() << QString() << "Untitled - Athlodex" << openError;
    // Told before the window is shown, in the language chosen at the last run.
    QTest::newRow("command line unreadable, German chosen")
        << missing << QString() << "German.lng"
        << "Unbenannt - Athlodex"
        << QStringList{
               QString::fromUtf8("message: Die Datei konnte nicht geöffnet werden.\n\"") +
               Shown(missing) +
               QString::fromUtf8("\" kann nicht geöffnet werden: die Datei existiert nicht.")};
#ifndef Q_OS_WIN
    // The system's reason too: links that lead round in a circle.
    const QString loop = m_sample.Path(QStringLiteral("loop.qx"));
    const QString back = m_sample.Path(QStringLiteral("back.qx"));
    // QFile::link() takes the target first and the name of the link second. Each link points to
    // the other, the first being made while its target does not exist yet, so following either
    // never reaches a file.
    QVERIFY(QFile::link(back, loop) && QFile::link(loop, back));
    QTest::newRow("command line a loop of links, Russian chosen")
        << loop << QString() << "Russian.lng" << QString::fromUtf8("Без имени - Athlodex")
        << QStringList{QString::fromUtf8("message: Не удалось открыть файл.\n\"") + Shown(loop) +
                       QString::fromUtf8("\" не удаётся открыть: слишком много уровней "
                                         "символических ссылок.")};
#endif
}

void TestAthlodexApp::projectAtStart()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, stored);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, prompts);
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    // Rows without a stored project or language write an empty string here, which has to count as
    // none.
    CAppSettings::WriteSetting(QStringLiteral("project"), stored);
    CAppSettings::WriteSetting(QStringLiteral("language"), language);
    Start(WithProject(commandLine));
    // The prompts came during Start(), so the log is already complete.
    QCOMPARE(m_prompts->TakeLog(), prompts);
    QCOMPARE(ShownTitle(m_app->MainFrame()), title);
    // A project is shown in every case, so the tabs are there.
    QVERIFY(m_app->MainFrame()->View()->Tabs()->isVisible());
}

// The start's question about a project another Athlodex has open is asked
// in the chosen language, its buttons too.
void TestAthlodexApp::startQuestionInTheChosenLanguage()
{
    // The lock is held by this test itself, so the application finds the project taken without a
    // second program running. It has to live until Start() has returned.
    ProjectLock elsewhere;
    QCOMPARE(elsewhere.Acquire(m_strSample), ProjectLock::Result::Locked);
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    CAppSettings::WriteSetting(QStringLiteral("language"), QStringLiteral("German.lng"));
    // Queued before Start(), which asks the question. 0 picks the first button, which opens the
    // project read-only, as the title at the end shows.
    m_prompts->Choose(0);
    Start(WithProject(m_strSample));
    // Each arg() fills the lowest number still left, so the order of the calls is path, process,
    // host. The process is this one, as it took the lock above. The buttons follow in brackets,
    // divided by a bar.
    QCOMPARE(
        m_prompts->TakeLog(),
        QStringList{
            QString::fromUtf8(
                "choose: „%1“ ist bereits in einem anderen Athlodex geöffnet (Prozess %2 auf "
                "%3).\n\nWenn beide es ändern, ersetzt das zuletzt gespeicherte die Änderungen "
                "des anderen. Schreibgeschützt öffnen (mit „Speichern unter“ bleiben "
                "Änderungen unter einem anderen Namen erhalten) oder trotzdem öffnen? "
                "[Schreibgeschützt öffnen | Trotzdem öffnen]")
                .arg(Shown(m_strSample))
                .arg(QCoreApplication::applicationPid())
                .arg(LockHost())});
    QCOMPARE(ShownTitle(m_app->MainFrame()),
             QString::fromUtf8("sample.qx (schreibgeschützt) - Athlodex"));
}

// A ".." after a linked folder leads where the file system takes it, not
// where dropping the step would: the project opens, and is listed under
// its own path.
void TestAthlodexApp::commandLineThroughALinkedFolder()
{
#ifdef Q_OS_WIN
    QSKIP("QFile::link makes a shortcut on Windows, not a link the file system follows");
#endif
    QVERIFY(QDir().mkpath(m_env.FilePath(QStringLiteral("linked/sub"))));
    QVERIFY(QDir().mkpath(m_env.FilePath(QStringLiteral("linked/far"))));
    // The link linked/far/hop leads to linked/sub. For linked/far/hop/../diary.qx the file system
    // goes to linked/sub, then up to linked, and finds linked/diary.qx. Dropping "hop/.." from the
    // text would give linked/far/diary.qx, which does not exist.
    QVERIFY(QFile::link(m_env.FilePath(QStringLiteral("linked/sub")),
                        m_env.FilePath(QStringLiteral("linked/far/hop"))));
    const QString diary = m_env.FilePath(QStringLiteral("linked/diary.qx"));
    QVERIFY(QFile::copy(m_strSample, diary));
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);

    Start(WithProject(m_env.FilePath(QStringLiteral("linked/far/hop/../diary.qx"))));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("diary.qx - Athlodex"));
    // canonicalFilePath() has all links resolved, so an entry that still goes through hop would
    // differ. value(0) gives an empty string for an empty list, so the comparison fails without an
    // invalid access.
    QCOMPARE(CRecentProjects::Load().value(0), QFileInfo(diary).canonicalFilePath());
}

void TestAthlodexApp::storedLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("fileMenu");
    // The built-in text carries its shortcut after a tab; the German text expected here has none.
    QTest::addColumn<QString>("newItem");
    QTest::addColumn<QString>("firstTab");
    QTest::addColumn<QString>("reminder");
    QTest::addColumn<QString>("storedAtExit");
    QTest::newRow("none: the menu's own texts") << QString() << "English"
                                                << "&File"
                                                << "&New\tCtrl+N"
                                                << "Exercises"
                                                << "updateReminder: Check for updates" << QString();
    QTest::newRow("German") << "German.lng"
                            << "Deutsch"
                            << "&Datei"
                            << "&Neu"
                            << "Übungen"
                            << "updateReminder: Nach Updates suchen!"
                            << "German.lng";
    // No such file is among the languages, so the start falls back on the built-in texts and the
    // exit stores an empty name in place of the old one.
    QTest::newRow("file gone: English, and forgotten at exit")
        << "Gone.lng"
        << "English"
        << "&File"
        << "&New\tCtrl+N"
        << "Exercises"
        << "updateReminder: Check for updates" << QString();
}

void TestAthlodexApp::storedLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    QFETCH(QString, fileMenu);
    QFETCH(QString, newItem);
    QFETCH(QString, firstTab);
    QFETCH(QString, reminder);
    QFETCH(QString, storedAtExit);
    CAppSettings::WriteSetting(QStringLiteral("language"), stored);

    QString cancelText;
    // No number of runs is stored, so the reminder does come. Its button has to be read while it
    // is open.
    ModalWatcher watcher([&](QWidget* modal) {
        cancelText = modal->findChild<QPushButton*>(QStringLiteral("cancelButton"))->text();
    });
    Start();
    const CMainFrame* frame = m_app->MainFrame();
    // Collects every checked item and not just the first, so two languages checked at once fail
    // the comparison.
    QStringList checkedItems;
    for (const QAction* item :
         frame->findChild<QMenu*>(QStringLiteral("settingsMenu"))->actions()) {
        if (item->isChecked())
            checkedItems << item->text();
    }
    QCOMPARE(checkedItems, QStringList{checked});
    QCOMPARE(frame->findChild<QMenu*>(QStringLiteral("fileMenu"))->title(), fileMenu);
    QCOMPARE(frame->findChild<QAction*>(QStringLiteral("newAction"))->text(), newItem);
    QCOMPARE(frame->View()->Tabs()->tabText(0), firstTab);
    // The reminder's caption and button come from the language too.
    QCOMPARE(watcher.Seen(), QStringList{reminder});
    // The row with the missing file expects the built-in text, just as the row without a language
    // does.
    QCOMPARE(cancelText, stored == QStringLiteral("German.lng") ? QStringLiteral("Abbrechen")
                                                                : QStringLiteral("Cancel"));
    Exit();
    QCOMPARE(StoredSettings().language, storedAtExit);
}

void TestAthlodexApp::storedLanguageThatIsNoFile_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("a folder") << "Folder.lng";
#ifdef Q_OS_UNIX
    // Named pipes and device links are made on Unix only, so their rows exist only there, matching
    // the set-up in the test.
    QTest::newRow("a named pipe") << "Pipe.lng";
    QTest::newRow("a link to a device") << "Device.lng";
#endif
}

// The window comes up in the built-in texts, and at once: a pipe nobody
// writes to is never opened (that would wait for a writer, the window
// unpainted), a device never read. The language is forgotten at exit.
void TestAthlodexApp::storedLanguageThatIsNoFile()
{
    QFETCH(QString, stored);
    // A language folder of this test alone, holding one real language file beside the entries that
    // are none.
    QTemporaryDir folder(m_env.FilePath(QStringLiteral("lang-XXXXXX")));
    QVERIFY(QFile::copy(QStringLiteral(ATHLODEX_SOURCE_DIR "/lang/German.lng"),
                        folder.filePath(QStringLiteral("German.lng"))));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Folder.lng")));
#ifdef Q_OS_UNIX
    // The special entries exist in every row, so the check of the menu covers them together; the
    // row only decides which one is the stored language.
    QVERIFY(MakeNamedPipe(folder.filePath(QStringLiteral("Pipe.lng"))));
    QVERIFY(QFile::link(DevicePath(), folder.filePath(QStringLiteral("Device.lng"))));
#endif
    // The language folder is set for the whole process, so later tests need it put back.
    const QString shipped = LangFolder();
    SetLangFolder(folder.path());
    // Runs on every way out, after a failed check too. It is declared after the temporary folder
    // and therefore runs before that one is removed.
    const auto restore = qScopeGuard([&shipped] { SetLangFolder(shipped); });
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    CAppSettings::WriteSetting(QStringLiteral("language"), stored);

    Start();
    const CMainFrame* frame = m_app->MainFrame();
    QStringList items;
    QStringList checkedItems;
    for (const QAction* item :
         frame->findChild<QMenu*>(QStringLiteral("settingsMenu"))->actions()) {
        items << item->text();
        if (item->isChecked())
            checkedItems << item->text();
    }
    // The folder, the pipe and the device are not offered at all: the list holds the built-in
    // English and the one regular file.
    QCOMPARE(items, QStringList({"English", "Deutsch"}));
    QCOMPARE(checkedItems, QStringList{"English"});
    QCOMPARE(frame->findChild<QMenu*>(QStringLiteral("fileMenu"))->title(),
             QStringLiteral("&File"));
    QCOMPARE(frame->View()->Tabs()->tabText(0), QStringLiteral("Exercises"));
    Exit();
    QCOMPARE(StoredSettings().language, QString());
}

void TestAthlodexApp::splitterWidthSurvivesARestart()
{
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    CAppSettings::WriteSetting(QStringLiteral("praxSplLW"), 300);
    // Below the smallest pane size. The page is never shown in this run, and at exit
    // kSmallestPaneSize has to be stored in place of the 20.
    CAppSettings::WriteSetting(QStringLiteral("prgrSplLW"), 20);
    Start();
    QTabWidget* tabs = m_app->MainFrame()->View()->Tabs();
    auto* splitter = tabs->widget(0)->findChild<QSplitter*>(QStringLiteral("paneSplitter"));
    // The sizes settle only when the layout has run, so the test waits for the value.
    QTRY_COMPARE(splitter->sizes().constFirst(), 300);
    // Resizing the window changes the editing pane only.
    m_app->MainFrame()->resize(m_app->MainFrame()->width() + 100, m_app->MainFrame()->height());
    QTRY_COMPARE(splitter->sizes().constFirst(), 300);

    splitter->setSizes({250, 1000});
    Exit();
    const CAppSettings stored = StoredSettings();
    // Only the page in front was moved by the test, so this is the one width that must come back
    // as set.
    QCOMPARE(stored.praxSplLW, 250);
    // Pages never shown store what they started with: the default, or at least 50.
    QCOMPARE(stored.cmplSpliLW, CAppSettings::kDefaultListWidth);
    QCOMPARE(stored.prgrSplLW, CAppSettings::kSmallestPaneSize);
    QCOMPARE(stored.jrnlSplLW, CAppSettings::kDefaultJournalListWidth);
    QCOMPARE(stored.jrnlSplRUpW, CAppSettings::kDefaultCalendarHeight);

    Start();
    // The widgets of the first run went with its application, so both pointers have to be fetched
    // again.
    tabs = m_app->MainFrame()->View()->Tabs();
    splitter = tabs->widget(0)->findChild<QSplitter*>(QStringLiteral("paneSplitter"));
    QTRY_COMPARE(splitter->sizes().constFirst(), 250);
}

void TestAthlodexApp::screenshotWritesPictureAndSettings()
{
    // The placement gives the size of the picture: 720 x 560 is checked against the image below.
    CAppSettings::WriteSetting(QStringLiteral("FrameX"), 0);
    CAppSettings::WriteSetting(QStringLiteral("FrameY"), 0);
    CAppSettings::WriteSetting(QStringLiteral("FrameW"), 720);
    CAppSettings::WriteSetting(QStringLiteral("FrameH"), 560);
    const QString picture = m_env.FilePath(QStringLiteral("shot.png"));
    ModalWatcher watcher;
    {
        // The block ends the application before the store is read and before the next one is
        // created.
        CAthlodexApp app;
        QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot"), picture,
                          m_strSample}),
                 0);
        // The picture is taken without leaving the main window on the screen.
        QVERIFY(!app.MainFrame()->isVisible());
    }
    // A first start, yet no reminder in the picture.
    QCOMPARE(watcher.Seen(), QStringList());
    const QImage image(picture);
    // The image has the size of the window's inside, without a frame, and so equals FrameW by
    // FrameH.
    QCOMPARE(image.size(), QSize(720, 560));
    const CAppSettings stored = StoredSettings();
    QCOMPARE(stored.runs, 0u);
    QCOMPARE(stored.project, Shown(m_strSample));

    // Nobody watches a screenshot run: an unreadable project is reported on
    // the error stream, not in a message box, and the stored one is shown.
    m_prompts.reset();
    {
        CAthlodexApp app;
        // The result is still 0: falling back on the project stored by the run before counts as
        // success, as the picture can be written.
        QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot"), picture,
                          m_env.FilePath(QStringLiteral("missing.qx"))}),
                 0);
        QCOMPARE(ShownTitle(app.MainFrame()), QStringLiteral("sample.qx - Athlodex"));
    }
    QCOMPARE(watcher.Seen(), QStringList());

    {
        // Closed before the next run, which would otherwise find the stored
        // project it shows held by this one.
        CAthlodexApp unwritable;
        // The folder of the picture does not exist, so the file cannot be written and Run()
        // returns 1. A wrong command line returns 2 instead, see wrongCommandLine().
        QCOMPARE(unwritable.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot"),
                                 m_env.FilePath(QStringLiteral("no/such/folder/shot.png"))}),
                 1);
    }

    // An exercise the project does not have: nothing is written.
    QFile::remove(picture);
    // The picture of the earlier runs was removed just before, so a file found in this loop could
    // only come from these runs. Each option gets an application of its own, which ends with its
    // round.
    for (const char* option : {"--screenshot-progress", "--screenshot-exercise"}) {
        CAthlodexApp unknown;
        QCOMPARE(unknown.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot"), picture,
                              QString::fromLatin1(option), QStringLiteral("Squat"), m_strSample}),
                 1);
        QVERIFY(!QFile::exists(picture));
    }
    QCOMPARE(watcher.Seen(), QStringList());
}

void TestAthlodexApp::screenshotOfAProgressWindow_data()
{
    QTest::addColumn<QString>("exercise");
    // Both rows name the same exercise, so one expected window title serves for both.
    QTest::newRow("by name") << "Squat";
    QTest::newRow("by identifier") << "7";
}

// The progress window of the exercise is pictured instead of the main window.
void TestAthlodexApp::screenshotOfAProgressWindow()
{
    QFETCH(QString, exercise);
    const QString history = m_history.Path(QStringLiteral("history.qx"));
    const QString picture = m_env.FilePath(QStringLiteral("progress.png"));
    // Removed first, so an image found after the run was written by it.
    QFile::remove(picture);
    ModalWatcher watcher;
    // Lives until the end of the function, because the window is grabbed again below for the
    // comparison.
    CAthlodexApp app;
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot"), picture,
                      QStringLiteral("--screenshot-progress"), exercise, history}),
             0);
    QCOMPARE(watcher.Seen(), QStringList());
    const QList<CProgressDlg*> windows = app.MainFrame()->View()->ProgressWindows()->Windows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.at(0)->windowTitle(), QStringLiteral("Squat - Progress"));
    const QImage image(picture);
    QCOMPARE(image.size(), QSize(760, 600));
    // Images of different formats compare as unequal, and a file read back need not have the
    // format grab() gives. Both are converted to one format so that only the pixels count.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             windows.at(0)->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestAthlodexApp::screenshotOfAnExercise_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("name");    // in the name box
    QTest::addColumn<QString>("problem"); // in the picture's place; empty: the picture shows
    // Given by its number, the exercise must still show its name in the name box.
    QTest::newRow("a picture, by identifier") << "12"
                                              << "Squat" << QString();
    // The file exists but holds text, so this is the case of a picture that is found and cannot be
    // decoded.
    QTest::newRow("a text file for a picture, by name")
        << "Bench press"
        << "Bench press"
        << "The picture \"4711.jpg\" cannot be shown: it is not a picture.";
}

// The main window is pictured with the exercise selected, its editor
// showing its picture or why it cannot be shown.
void TestAthlodexApp::screenshotOfAnExercise()
{
    QFETCH(QString, exercise);
    QFETCH(QString, name);
    QFETCH(QString, problem);
    // A real picture for exercise 12, made here so that the row without a problem does not depend
    // on a fixture.
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QVERIFY(photo.save(m_env.FilePath(QStringLiteral("12.jpg")), "JPG"));
    // The project names its pictures without a folder, and all the files lie side by side in the
    // folder of the environment.
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("4711.jpg"), "Bench: 3 x 8 at 60 kg\n"},
        {QStringLiteral("p.qx"),
         "<PraxisArray>\n"
         "<praxis id=12 name=\"Squat\" muscle=\"Legs\" descr=\"\" img=\"12.jpg\"></praxis>\n"
         "<praxis id=4711 name=\"Bench press\" muscle=\"Chest\" descr=\"\" "
         "img=\"4711.jpg\"></praxis>\n"
         "</PraxisArray>\n"}};
    for (const auto& [file, bytes] : files) {
        QFile out(m_env.FilePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        // write() returns the number of bytes taken, or -1, so this finds a short write too. The
        // file is closed at the end of each round, before the application opens the project.
        QCOMPARE(out.write(bytes), bytes.size());
    }
    const QString picture = m_env.FilePath(QStringLiteral("exercise.png"));
    QFile::remove(picture);
    ModalWatcher watcher;
    CAthlodexApp app;
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot"), picture,
                      QStringLiteral("--screenshot-exercise"), exercise,
                      m_env.FilePath(QStringLiteral("p.qx"))}),
             0);
    QCOMPARE(watcher.Seen(), QStringList());
    CMainFrame* frame = app.MainFrame();
    QCOMPARE(frame->View()->Tabs()->currentIndex(), 0);
    QWidget* editor = frame->findChild<QWidget*>(QStringLiteral("praxisEditorPane"));
    QCOMPARE(editor->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), name);
    auto* problemLabel = editor->findChild<QLabel*>(QStringLiteral("pictureProblemLabel"));
    // isVisibleTo() asks whether the label would show if the editor did. The main window is not
    // shown in a screenshot run, so isVisible() would be false either way.
    QCOMPARE(problemLabel->isVisibleTo(editor), !problem.isEmpty());
    QCOMPARE(problemLabel->text(), problem);
    // The picture box is the counterpart of the label: exactly one of the two shows in each row.
    QCOMPARE(editor->findChild<QWidget*>(QStringLiteral("pictureBox"))->isVisibleTo(editor),
             problem.isEmpty());
    const QImage image(picture);
    QCOMPARE(image.size(), frame->size());
    // The window is grabbed once more and compared pixel by pixel, which shows that the file
    // pictures this window in this state.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             frame->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The main window is pictured with the journal tab in front on the date,
// its day pane filled.
void TestAthlodexApp::screenshotOfAJournalDay()
{
    const QString history = m_history.Path(QStringLiteral("history.qx"));
    const QString picture = m_env.FilePath(QStringLiteral("day.png"));
    QFile::remove(picture);
    ModalWatcher watcher;
    CAthlodexApp app;
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot"), picture,
                      QStringLiteral("--screenshot-date"), QStringLiteral("2024-11-03"), history}),
             0);
    QCOMPARE(watcher.Seen(), QStringList());
    CMainFrame* frame = app.MainFrame();
    QCOMPARE(frame->View()->Tabs()->currentIndex(), int(CAthlodexView::JournalTab));
    // qobject_cast gives null when the page is of another type.
    auto* journal = qobject_cast<CJournalDlg*>(frame->View()->Page(CAthlodexView::JournalTab));
    QCOMPARE(journal->CalendarPane()->SelectedDate(), QDate(2024, 11, 3));
    // The number of rows comes from the entries history.qx has for that day and changes with the
    // fixture. It shows that the day pane was filled and not just the date selected.
    QCOMPARE(journal->DayPane()->List()->RowCount(), 5);
    const QImage image(picture);
    QCOMPARE(image.size(), frame->size());
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             frame->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// A command line that cannot be used makes Run() return 2. One application serves for all the
// calls, as each is turned down before a window is created.
void TestAthlodexApp::wrongCommandLine()
{
    CAthlodexApp app;
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--no-such-option")}), 2);
    // The options for a progress window, an exercise or a date are refused without --screenshot,
    // even when their own value is well formed.
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot-progress"),
                      QStringLiteral("Squat")}),
             2);
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot-exercise"),
                      QStringLiteral("Squat")}),
             2);
    // Only one project can be given.
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("a.qx"), QStringLiteral("b.qx")}),
             2);
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot-date"),
                      QStringLiteral("2024-11-03")}),
             2);
    // This time --screenshot is there, but the date does not exist: February 2024 has 29 days.
    QCOMPARE(app.Run({QStringLiteral("athlodex"), QStringLiteral("--screenshot"),
                      m_env.FilePath(QStringLiteral("never.png")),
                      QStringLiteral("--screenshot-date"), QStringLiteral("2024-02-30")}),
             2);
    QVERIFY(!app.MainFrame());
    // init() emptied the store, so a missing key shows that the refused runs did not count as
    // starts.
    QVERIFY(!IsStored(QStringLiteral("runs")));
}

// The include that follows brings in the moc output for the test class. A Q_OBJECT class defined
// in a .cpp file needs it, and it has to come after the class.
ATHLODEX_GUI_TEST_MAIN(TestAthlodexApp)
#include "tst_athlodexapp.moc"
