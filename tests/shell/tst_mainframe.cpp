/*
 * Starts the application anew for every test and works its main window by actions, keys and
 * clicks, then compares what the window shows with what the scripted prompts logged. init stores
 * the settings, puts the prompts in place and only then builds the application, since the settings
 * are read at start-up. A test that needs other settings closes the window, drops m_app, writes
 * them and starts again. Answers are queued before the command that asks for them, in the order
 * the questions come, and cleanup reports what was left unanswered.
 */
#include "commands/projectedits.h"
#include "document/commandname.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "guitest.h"
#include "scriptedprompts.h"
#include "settings/appsettings.h"
#include "settings/settingsstore.h"
#include "shell/athlodexapp.h"
#include "shell/athlodexview.h"
#include "shell/mainframe.h"
#include "shell/startoptions.h"
#include "systemreasons.h"
#include "tabs/pattern/tabpage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Prompt log entries as the tests expect them: the kind of prompt, a colon, then the question or
// the file filter.
const QString kAsk = QStringLiteral("ask: Save project?");
const QString kSaveDialog = QStringLiteral("save: Athlodex Files (*.qx)");
const QString kOpenDialog = QStringLiteral("open: Athlodex Files (*.qx)");

} // namespace

// The main window of a running application: its menus and language menu, the
// commands and their enabled state, the title, and the question on closing.
class TestMainFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void languageMenuRelabelsEverything();
    void projectNoLongerShown_data();
    void projectNoLongerShown();
    void shortcutsFollowTheCommands();
    void titleFollowsTheProjectFile();
    void titleMarkerFollowsEditsAndSaves();
    void failedOpenKeepsTheProjectShown();
    void closeQuestion_data();
    void closeQuestion();
    void failedSaveAtExitKeepsTheFile();
    void reopenWithEncoding();
    void checkUpdate_data();
    void checkUpdate();
    void aboutBox();
    void helpOpensTheUserGuide();
    void dialogsCentredOnTheWindow();

private:
    // Looks a command up by its object name in the whole window. The result is null for an unknown
    // name, and the tests use it without a check, so a renamed action has to be renamed here too.
    QAction* Action(const char* name) const;
    QMenu* Menu(const char* name) const;
    QStringList Texts(const char* menu) const;
    // Gives the names in the fixed order of the list it walks, not in menu order, so an expected
    // list has to keep that order.
    QStringList EnabledCommands() const;
    // Asked of m_app each time and not stored, because several tests replace the application and
    // with it the window.
    CMainFrame* Frame() const { return m_app->MainFrame(); }

    AppTestEnvironment m_env;
    // Declared before m_app, so the application is destroyed first and has its prompts to the end;
    // cleanup keeps the same order.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CAthlodexApp> m_app;
};

void TestMainFrame::initTestCase()
{
    QVERIFY(m_env.Prepare());
}

// A running application with an empty project shown; not a start that shows
// the update reminder or offers the starter project.
void TestMainFrame::init()
{
    m_env.FreshSettings();
    // With a count of 3 the start does show the reminder, which dialogsCentredOnTheWindow makes
    // use of.
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
    CAppSettings::WriteSetting(QStringLiteral("starterOffered"), 1);
    // checkUpdate and aboutBox compare with the addresses stored here, so a change has to be made
    // in both places.
    CAppSettings::WriteSetting(QStringLiteral("updateUrl"),
                               QStringLiteral("https://example.org/athlodex/update"));
    CAppSettings::WriteSetting(QStringLiteral("webUrl"), QStringLiteral("https://example.org/web"));
    CAppSettings::WriteSetting(QStringLiteral("supportUrl"),
                               QStringLiteral("mailto:help@example.org"));
    // In place before the application exists, so that a question asked during the start would
    // already meet the script.
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_app = std::make_unique<CAthlodexApp>();
    QVERIFY(m_app->InitInstance(StartOptions()));
    // Shortcuts reach only an active window, and several tests send keys right away.
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
}

void TestMainFrame::cleanup()
{
    // Read before anything is closed, but reported last: a failing QVERIFY2 returns at once and
    // would leave this application running into the next test.
    const QString left = m_prompts->Unfinished();
    // m_app is null when a test dropped it and did not start another, and the window is hidden
    // when the test itself closed it.
    if (m_app && Frame()->isVisible())
        Frame()->close();
    m_app.reset();
    m_prompts.reset();
    // Empties the list of opened addresses, so that the next test sees only its own.
    m_env.Urls().TakeUrls();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

QAction* TestMainFrame::Action(const char* name) const
{
    return Frame()->findChild<QAction*>(QLatin1String(name));
}

QMenu* TestMainFrame::Menu(const char* name) const
{
    return Frame()->findChild<QMenu*>(QLatin1String(name));
}

// The texts of a menu's items, separators as empty texts.
QStringList TestMainFrame::Texts(const char* menu) const
{
    QStringList texts;
    // A submenu counts as an item with its title, and the text includes a shortcut hint behind a
    // tab character, as in "&New\tCtrl+N".
    for (const QAction* item : Menu(menu)->actions())
        texts << item->text();
    return texts;
}

QStringList TestMainFrame::EnabledCommands() const
{
    QStringList enabled;
    for (const char* name :
         {"newAction", "openAction", "saveAction", "saveAsAction", "closeAction", "exitAction",
          "printAction", "helpAction", "checkUpdateAction", "aboutAction"}) {
        // A misspelt name would end in a null pointer here and not just be missing from the
        // result.
        if (Action(name)->isEnabled())
            enabled << QLatin1String(name);
    }
    return enabled;
}

void TestMainFrame::languageMenuRelabelsEverything()
{
    // The number in languageAction0 to languageAction2 follows this order: English, German,
    // Russian.
    QCOMPARE(Texts("settingsMenu"), (QStringList{"English", "Deutsch", QStringLiteral("Русский")}));
    QVERIFY(Action("languageAction0")->isChecked());
    // The empty texts are the three separators of the menu.
    QCOMPARE(Texts("fileMenu"),
             (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "Recent &Projects", "&Save\tCtrl+S",
                          "Save &As...\tCtrl+Shift+S", "&Close", "Reopen with &Encoding",
                          "Restore &Backup…", "", "&Import from Another App…", "&Export", "",
                          "&Print...\tCtrl+P", "", "E&xit"}));

    Action("languageAction1")->trigger();
    QVERIFY(Action("languageAction1")->isChecked());
    // The languages exclude one another: checking one unchecks the one before.
    QVERIFY(!Action("languageAction0")->isChecked());
    QStringList titles;
    for (const QAction* menu : Frame()->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Einstellungen", "&Hilfe"}));
    // The same items and separators in the same places; the hints behind the tab character are
    // gone, as the language brings its own texts.
    QCOMPARE(Texts("fileMenu"),
             (QStringList{"&Neu", QStringLiteral("Ö&ffnen..."), QStringLiteral("&Zuletzt geöffnet"),
                          "&Speichern", "Speichern &unter...", QStringLiteral("S&chließen"),
                          QStringLiteral("Mit &Kodierung neu öffnen"),
                          QStringLiteral("&Sicherung wiederherstellen…"), "",
                          QStringLiteral("Aus anderer App &importieren…"), "&Exportieren", "",
                          "&Drucken...", "", "&Beenden"}));
    QCOMPARE(Texts("helpMenu"), (QStringList{"&Hilfe anzeigen", "Nach &Updates suchen",
                                             QStringLiteral("Über Athlodex...")}));
    // The language names stay as they are.
    QCOMPARE(Texts("settingsMenu"), (QStringList{"English", "Deutsch", QStringLiteral("Русский")}));
    // These tabs and the button below are looked up once and compared again after the next
    // changes, so a change of language must relabel the widgets in place and not build new ones.
    const QTabWidget* tabs = Frame()->View()->Tabs();
    QCOMPARE(tabs->tabText(0), QStringLiteral("Übungen"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Tagebuch"));
    // The change reaches the pages too.
    const auto* addButton = tabs->widget(0)->findChild<QPushButton*>(QStringLiteral("addButton"));
    QCOMPARE(addButton->text(), QStringLiteral("Hinzufügen"));

    // A dialog opened now takes its caption from the language.
    ModalWatcher watcher;
    // The watcher has to exist before the trigger, because the box has come and gone when the
    // trigger returns. It notes the object name and the caption.
    Action("aboutAction")->trigger();
    QCOMPARE(watcher.Seen(), QStringList{QStringLiteral("aboutBox: Über Athlodex...")});

    // English brings the built-in texts, without the menu's own shortcut hints.
    Action("languageAction0")->trigger();
    QVERIFY(Action("languageAction0")->isChecked());
    QCOMPARE(Texts("fileMenu"),
             (QStringList{"&New", "&Open...", "Recent &Projects", "&Save", "Save &As...", "&Close",
                          "Reopen with &Encoding", "Restore &Backup…", "",
                          "&Import from Another App…", "&Export", "", "&Print...", "", "E&xit"}));
    QCOMPARE(Texts("helpMenu"), (QStringList{"&Help", "Check for &Updates", "&About Athlodex..."}));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Exercises"));
    QCOMPARE(addButton->text(), QStringLiteral("Add"));

    Action("languageAction2")->trigger();
    QCOMPARE(tabs->tabText(0), QStringLiteral("Упражнения"));
    // The project is untouched, so the window closes without a question. m_app stays empty after
    // this, which cleanup allows for.
    Frame()->close();
    m_app.reset();
    // Read into a new object, so that the value comes from the stored settings and not from the
    // memory of the application just ended. The language is kept as the name of its file.
    CAppSettings stored;
    stored.ReadSettings();
    QCOMPARE(stored.language, QStringLiteral("Russian.lng"));
}

void TestMainFrame::projectNoLongerShown_data()
{
    QTest::addColumn<QString>("openFile"); // empty: File > Close
    // Expected log; empty because an untouched project is closed without a question.
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("File > Close") << QString() << QStringList();
}

void TestMainFrame::projectNoLongerShown()
{
    QFETCH(QString, openFile);
    QFETCH(QStringList, prompts);
    // What can be used without a project. Against the list below, saveAction, saveAsAction and
    // closeAction drop out.
    const QStringList always{"newAction",  "openAction",        "exitAction",
                             "helpAction", "checkUpdateAction", "aboutAction"};
    // printAction is the one command of the ten missing here: there is nothing to print in an
    // empty project.
    QCOMPARE(EnabledCommands(),
             (QStringList{"newAction", "openAction", "saveAction", "saveAsAction", "closeAction",
                          "exitAction", "helpAction", "checkUpdateAction", "aboutAction"}));

    if (openFile.isEmpty()) {
        Action("closeAction")->trigger();
    } else {
        m_prompts->ChooseFile(openFile);
        Action("openAction")->trigger();
    }
    QCOMPARE(m_prompts->TakeLog(), prompts);
    QCOMPARE(EnabledCommands(), always);
    QVERIFY(!Frame()->View()->IsProjectShown());
    // The tabs have to be hidden as well, so that nobody can edit a project that is no longer
    // there.
    QVERIFY(!Frame()->View()->Tabs()->isVisible());

    // New shows an empty project again.
    Action("newAction")->trigger();
    QVERIFY(Frame()->View()->Tabs()->isVisible());
    QVERIFY(Action("saveAction")->isEnabled());
}

// Opening a file that cannot be read tells why and keeps the project that was
// shown, with its changes, editable and savable.
void TestMainFrame::failedOpenKeepsTheProjectShown()
{
    const QString path = m_env.FilePath(QStringLiteral("kept.qx"));
    // Saving first gives the project a file and a clean state, so the title and the changed flag
    // checked later come from the edit below.
    m_prompts->ChooseFile(path);
    Action("saveAsAction")->trigger();
    QVERIFY(ProjectEdits(m_app->Document()).Add(CPraxis()));

    // Not saved on the question: the changes still stay, since nothing opened.
    const QString missing = m_env.FilePath(QStringLiteral("missing.qx"));
    // The answers are queued in the order of the prompts: No to saving, then the file to open.
    m_prompts->AnswerNo().ChooseFile(missing);
    Action("openAction")->trigger();
    const QStringList log = m_prompts->TakeLog();
    // The log was not taken before, so it begins with the Save As from the start of the test.
    QCOMPARE(log, (QStringList{kSaveDialog, kAsk, kOpenDialog,
                               "message: Could not open the file\n\"" +
                                   QDir::toNativeSeparators(missing) +
                                   "\" cannot be opened: the file does not exist."}));
    QVERIFY(Frame()->View()->IsProjectShown());
    QVERIFY(Frame()->View()->Tabs()->isVisible());
    // Both the old file name and the marker have to survive; a failed open that had already
    // replaced the project would show in either.
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("kept.qx* - Athlodex"));
    QCOMPARE(m_app->Document().PraxisArray().size(), 1);
    QVERIFY(m_app->Document().IsChanged());
    QVERIFY(Action("saveAction")->isEnabled());
    // Saved under kept.qx, the file the project already has, so no file choice is queued for it.
    Action("saveAction")->trigger();
    QVERIFY(!m_app->Document().IsChanged());
}

void TestMainFrame::shortcutsFollowTheCommands()
{
    const QString path = m_env.FilePath(QStringLiteral("keys.qx"));
    m_prompts->ChooseFile(path);
    // Sets the flag without an edit, which is enough to give Ctrl+S something to save.
    m_app->Document().SetChanged();
    // The project has no file yet, so plain Save goes through the Save As dialog.
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    QVERIFY(QFile::exists(path));
    QVERIFY(!m_app->Document().IsChanged());

    // Save As proposes the project's own file; Open starts in its folder.
    m_prompts->ChooseFile(QString());
    // An empty file name stands for a cancelled dialog: the prompt is logged, and nothing is
    // written or opened.
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    m_prompts->ChooseFile(QString());
    QTest::keyClick(Frame(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_prompts->TakeLog(), QStringList{kOpenDialog});
    // The first save of an untitled project proposes "Untitled.qx".
    const QStringList starts = m_prompts->TakeFileStarts();
    // One entry for each file dialog so far: Ctrl+S, Ctrl+Shift+S and Ctrl+O, in that order.
    QCOMPARE(starts.size(), 3);
    QVERIFY2(starts.at(0).endsWith(QStringLiteral("/Untitled.qx")), qPrintable(starts.at(0)));
    // Save As starts at the full path of the file, Open only at its folder.
    QCOMPARE(starts.mid(1), (QStringList{path, QFileInfo(path).absolutePath()}));

    // New asks whenever a project is shown.
    m_prompts->AnswerNo();
    // Nothing was changed since the save, so leaving the program would ask nothing here; New asks
    // all the same.
    QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m_prompts->TakeLog(), QStringList{kAsk});

    // With no project shown, Ctrl+S does nothing.
    Action("closeAction")->trigger();
    // The flag is set on purpose: an empty log then shows that the shortcut is held back by the
    // missing project and not by a clean document.
    m_app->Document().SetChanged();
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestMainFrame::titleFollowsTheProjectFile()
{
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled - Athlodex"));
    const QString path = m_env.FilePath(QStringLiteral("diary.qx"));
    m_prompts->ChooseFile(path);
    Action("saveAsAction")->trigger();
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    // The title shows the file name without its folder.
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("diary.qx - Athlodex"));
    // After Close no project is named; New starts an untitled one.
    Action("closeAction")->trigger();
    // No project at all is told apart from an untitled one: the first shows just the program's
    // name.
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("Athlodex"));
    Action("newAction")->trigger();
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled - Athlodex"));
}

// The title's "*" follows the changed flag, whichever tab or command sets or
// clears it.
void TestMainFrame::titleMarkerFollowsEditsAndSaves()
{
    // Kept for the whole test, which is possible because the application is not restarted in it.
    const CAthlodexView* view = Frame()->View();
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled - Athlodex"));
    QTest::mouseClick(
        view->Page(CAthlodexView::PraxisTab)->findChild<QPushButton*>(QStringLiteral("addButton")),
        Qt::LeftButton);
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled* - Athlodex"));
    // The window's own modified flag is checked beside the text, since the two could come apart.
    QVERIFY(Frame()->isWindowModified());

    // A cancelled Save As writes nothing: the marker stays.
    const QString path = m_env.FilePath(QStringLiteral("marked.qx"));
    // Two choices for two commands: the empty one cancels the first Save As, the path serves the
    // second.
    m_prompts->ChooseFile(QString()).ChooseFile(path);
    Action("saveAsAction")->trigger();
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled* - Athlodex"));
    Action("saveAsAction")->trigger();
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, kSaveDialog}));
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("marked.qx - Athlodex"));
    QVERIFY(!Frame()->isWindowModified());

    // An edit in another tab, then Ctrl+S.
    view->Tabs()->setCurrentIndex(CAthlodexView::ComplexTab);
    // The tab was brought to the front first, so the button is on show when it is clicked.
    QTest::mouseClick(
        view->Page(CAthlodexView::ComplexTab)->findChild<QPushButton*>(QStringLiteral("addButton")),
        Qt::LeftButton);
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("marked.qx* - Athlodex"));
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("marked.qx - Athlodex"));

    // Opening the file again shows it unchanged; an edit marks it again.
    m_app->Document().SetChanged();
    // Setting the flag directly, without an edit, also has to reach the title.
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("marked.qx* - Athlodex"));
    m_prompts->AnswerNo().ChooseFile(path);
    Action("openAction")->trigger();
    // There is no save dialog in this log either, so the Ctrl+S above wrote to marked.qx without
    // asking where.
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kAsk, kOpenDialog}));
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("marked.qx - Athlodex"));

    // With no project shown there is nothing to mark.
    Action("closeAction")->trigger();
    m_app->Document().SetChanged();
    QCOMPARE(ShownTitle(Frame()), QStringLiteral("Athlodex"));
    QVERIFY(!Frame()->isWindowModified());
    // Cleared again, so that the test leaves no change behind in a document that is not shown.
    m_app->Document().SetChanged(false);
}

void TestMainFrame::closeQuestion_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("answer"); // "yes", "no", "cancel" or nothing
    QTest::addColumn<QString>("saveTo"); // the file chosen after Yes; empty cancels
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("prompts");
    // The folders on this path do not exist, so writing there fails while the file dialog itself
    // succeeds.
    const QString unwritable = m_env.FilePath(QStringLiteral("no/such/folder/p.qx"));
    QTest::newRow("unchanged: no question")
        << false << true << QString() << QString() << true << QStringList();
    // Changed and yet not asked about: a document that is not shown is not worth a question.
    QTest::newRow("no project shown: no question")
        << true << false << QString() << QString() << true << QStringList();
    QTest::newRow("No: closes without saving")
        << true << true << "no" << QString() << true << QStringList{kAsk};
    QTest::newRow("Cancel: stays open")
        << true << true << "cancel" << QString() << false << QStringList{kAsk};
    QTest::newRow("Yes and saved: closes")
        << true << true << "yes" << m_env.FilePath(QStringLiteral("closing.qx")) << true
        << QStringList{kAsk, kSaveDialog};
    // Cancelling the file dialog cancels the closing too; otherwise the changes would be lost
    // after the user asked to save them.
    QTest::newRow("Yes, then Cancel: stays open")
        << true << true << "yes" << QString() << false << QStringList{kAsk, kSaveDialog};
    // Three prompts in a row: the question, the file dialog and the message that tells why the
    // save failed.
    QTest::newRow("Yes, then the save fails: stays open")
        << true << true << "yes" << unwritable << false
        << QStringList{kAsk, kSaveDialog,
                       "message: The project could not be saved.\n\"" +
                           QDir::toNativeSeparators(unwritable) +
                           "\" could not be written: " + SystemReasons::NoSuchFolder() + "."};
}

void TestMainFrame::closeQuestion()
{
    QFETCH(bool, changed);
    QFETCH(bool, shown);
    QFETCH(QString, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, closes);
    QFETCH(QStringList, prompts);
    // The project is closed while it is still unchanged, so this command asks nothing; only then
    // is the flag set. The other way round a question could come before its answer is queued.
    if (!shown)
        Action("closeAction")->trigger();
    m_app->Document().SetChanged(changed);
    // A row without an answer queues nothing. For "yes" an empty saveTo is queued as well and
    // cancels the file dialog: the log is then ask, save, and the window stays.
    if (answer == QStringLiteral("yes"))
        m_prompts->AnswerYes().ChooseFile(saveTo);
    else if (answer == QStringLiteral("no"))
        m_prompts->AnswerNo();
    else if (answer == QStringLiteral("cancel"))
        m_prompts->AnswerCancel();

    Action("exitAction")->trigger();
    QCOMPARE(m_prompts->TakeLog(), prompts);
    // A closed window is only hidden; m_app still holds it, so it can be asked.
    QCOMPARE(Frame()->isVisible(), !closes);
    // Only where a file was chosen and the window closed must the file be there; the row that
    // fails to save also has a saveTo.
    if (!saveTo.isEmpty() && closes)
        QVERIFY(QFile::exists(saveTo));
    // The rest is for the rows that kept the window open.
    if (closes)
        return;
    // The changes are still there, and the next close asks again.
    QVERIFY(m_app->Document().IsChanged());
    // No gets out this time, so the window is closed before cleanup.
    m_prompts->AnswerNo();
    Action("exitAction")->trigger();
    QCOMPARE(m_prompts->TakeLog(), QStringList{kAsk});
    QVERIFY(!Frame()->isVisible());
}

// Yes at exit, and the save fails at the project's own file: the window stays
// open with the changes, and the file keeps every byte it had.
void TestMainFrame::failedSaveAtExitKeepsTheFile()
{
    const QString path = m_env.FilePath(QStringLiteral("full.qx"));
    m_prompts->ChooseFile(path);
    Action("saveAsAction")->trigger();
    // Drops the entry of the Save As, so that the log below holds only what happens at exit.
    m_prompts->TakeLog();
    const QByteArray old = FileBytes(path);
    // Spelling out the content makes sure that the later comparison is with a real project file
    // and not with an empty one.
    QCOMPARE(old, QByteArray("<PraxisArray>\n</PraxisArray>\n<ComplexArray>\n</ComplexArray>\n"
                             "<ProgramArray>\n</ProgramArray>\n<JournalArray>\n</JournalArray>\n"));
    ProjectRecords large;
    // 2000 names of 1000 characters make 2,000,000 bytes and more, about thirty times the 65,536
    // bytes allowed below, so the save has to fail part of the way through.
    for (int i = 0; i < 2000; ++i) {
        CPraxis praxis;
        praxis.SetName(QString(1000, u'x'));
        large.praxis.append(praxis);
    }
    // Goes in as a single command, the way an import does, and sets the changed flag that brings
    // up the question at exit.
    QVERIFY(ProjectEdits(m_app->Document())
                .AddRecords(large, CommandName("UNDO_IMPORT", {QStringLiteral("large.csv")})));
    {
        // The limit is kept to this block around the save, so that it does not weigh on the rest
        // of the test or on the test log.
        const FileSizeLimit limit(64 * 1024);
        if (!limit.Available())
            QSKIP("needs a file size limit");
        // Only the question needs an answer: the project has a file, so no file dialog follows.
        m_prompts->AnswerYes();
        Action("exitAction")->trigger();
    }
    QCOMPARE(m_prompts->TakeLog(),
             (QStringList{kAsk, "message: The project could not be saved.\n\"" +
                                    QDir::toNativeSeparators(path) +
                                    "\" could not be written: File too large."}));
    QVERIFY(Frame()->isVisible());
    // A save that wrote straight into the old file would have cut it off or mixed it here.
    QCOMPARE(FileBytes(path), old);
    QVERIFY(m_app->Document().IsChanged());
    // With the flag cleared, cleanup can close the window without a question that nobody answers.
    m_app->Document().SetChanged(false);
}

// A file of the original in windows-1251 opens with the default settings
// (UTF-8, and the Cyrillic fallback of a Russian or Ukrainian desktop stored
// here), the status bar says which code page it was read in, and File >
// Reopen with Encoding reads it again in another one.
void TestMainFrame::reopenWithEncoding()
{
    // The code page is taken from the settings at start-up, so the application from init is ended
    // before the value is stored.
    Frame()->close();
    m_app.reset();
    CAppSettings::WriteSetting(QStringLiteral("legacyCodePage"), QStringLiteral("windows-1251"));
    const QString path = m_env.FilePath(QStringLiteral("original.qx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte for each letter of the name. 0xCF would begin a two-byte character in UTF-8, but
    // 0xF0 cannot continue one, so the file cannot pass as UTF-8 and the fallback comes into play.
    file.write("<PraxisArray>\n<praxis id=7 name=\"\xCF\xF0\xE8\xF1\xE5\xE4\" muscle=\"\" "
               "descr=\"\"></praxis>\n</PraxisArray>\n");
    // Closed before the start, so that every byte is on disk when the application reads the file.
    file.close();
    m_app = std::make_unique<CAthlodexApp>();
    StartOptions options;
    options.projectPath = path;
    QVERIFY(m_app->InitInstance(options));

    // Belongs to the window just built, so it has to be looked up after the restart; it stays the
    // same through the reopening below.
    auto* label = Frame()->findChild<QLabel*>(QStringLiteral("codePageLabel"));
#ifdef Q_OS_WIN
    // Windows reads it in the system's ANSI code page (Western in the tests'
    // English system), so windows-1251 is chosen by hand.
    QCOMPARE(label->text(), QStringLiteral("windows-1252"));
    Action("encoding:windows-1251")->trigger();
    QCOMPARE(label->text(), QStringLiteral("windows-1251"));
#else
    // The text in brackets tells the user that the fallback was used, and why.
    QCOMPARE(label->text(), QStringLiteral("windows-1251 (the file is not UTF-8)"));
#endif
    // On every platform the name has to be right by now, whether the code page was found by itself
    // or chosen by hand.
    QCOMPARE(m_app->Document().PraxisArray().at(0).GetName(), QStringLiteral("Присед"));
    QVERIFY(Menu("encodingMenu")->isEnabled());
    QVERIFY(Action("encoding:windows-1251")->isChecked());
    // UTF-16 is not among the encodings offered, so no action of that name exists.
    QVERIFY(!Frame()->findChild<QAction*>(QStringLiteral("encoding:UTF-16")));

    Action("encoding:KOI8-R")->trigger();
    // The same bytes in another code page: 0xCF is a capital Cyrillic letter in windows-1251 and a
    // small one in KOI8-R. The wrong name shows that the file was really read again.
    QCOMPARE(m_app->Document().PraxisArray().at(0).GetName(), QStringLiteral("оПХЯЕД"));
    QCOMPARE(label->text(), QStringLiteral("KOI8-R"));
    QVERIFY(Action("encoding:KOI8-R")->isChecked());
    QVERIFY(!Action("encoding:windows-1251")->isChecked());

    // A project never saved has no file to read again.
    m_prompts->AnswerNo();
    Action("newAction")->trigger();
    // Only New has asked. Reading an unchanged project again in another encoding needs no
    // question.
    QCOMPARE(m_prompts->TakeLog(), QStringList{kAsk});
    QVERIFY(!Menu("encodingMenu")->isEnabled());
#ifdef Q_OS_WIN
    QCOMPARE(label->text(), QStringLiteral("windows-1252"));
#else
    // The label goes back to the default for a new project and does not keep the KOI8-R chosen for
    // the file before.
    QCOMPARE(label->text(), QStringLiteral("UTF-8"));
#endif
}

void TestMainFrame::checkUpdate_data()
{
    QTest::addColumn<QString>("address");
    // False stands for a computer where no browser can be started.
    QTest::addColumn<bool>("browser");
    // The addresses handed to the browser; a row with a message expects none.
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("configured address")
        << "https://example.org/athlodex/update" << true
        << QList<QUrl>{QUrl("https://example.org/athlodex/update")} << QStringList();
    QTest::newRow("no address")
        << "" << true << QList<QUrl>()
        << QStringList{QStringLiteral(
               "message: The web browser could not be started: the address is not valid.")};
    // Two words without a scheme; they get the same message as an empty address.
    QTest::newRow("not an address")
        << "athlodex update" << true << QList<QUrl>()
        << QStringList{QStringLiteral(
               "message: The web browser could not be started: the address is not valid.")};
    // Here the address is valid, so the message passes it on for copying, which the rows above
    // cannot do.
    QTest::newRow("no browser set up: the address to copy")
        << "https://example.org/athlodex/update" << false << QList<QUrl>()
        << QStringList{QStringLiteral(
               "message: No web browser could be started: none seems to be set up on this "
               "computer.\n\nTo open the page, copy this address into a web browser:\n"
               "https://example.org/athlodex/update")};
}

void TestMainFrame::checkUpdate()
{
    QFETCH(QString, address);
    QFETCH(bool, browser);
    QFETCH(QList<QUrl>, opened);
    QFETCH(QStringList, prompts);
    // Optional, so that it is made only for the rows that need it and still lasts to the end of
    // the test, past the command that looks for a browser.
    std::optional<NoBrowser> noBrowser;
    if (!browser)
        noBrowser.emplace();
    // The address is read at start-up: start again with it stored.
    Frame()->close();
    m_app.reset();
    // Takes the place of the address that init stored.
    CAppSettings::WriteSetting(QStringLiteral("updateUrl"), address);
    m_app = std::make_unique<CAthlodexApp>();
    QVERIFY(m_app->InitInstance(StartOptions()));

    Action("checkUpdateAction")->trigger();
    // Both lists are compared in every row, so a message together with an opened page would fail
    // as well.
    QCOMPARE(m_env.Urls().TakeUrls(), opened);
    QCOMPARE(m_prompts->TakeLog(), prompts);
}

// Help > Help (and F1) shows the user guide of the language in force in the
// browser, the English one where a language has none; a guide that is not
// there is told, with where it was looked for.
void TestMainFrame::helpOpensTheUserGuide()
{
    // The guide is expected from the source tree, as a local file address with one page for each
    // language.
    const QString help = QStringLiteral(ATHLODEX_SOURCE_DIR "/help/");
    QVERIFY(Action("helpAction")->isEnabled());
    Action("helpAction")->trigger();
    QCOMPARE(m_env.Urls().TakeUrls(), QList<QUrl>{QUrl::fromLocalFile(help + "en.html")});
    Action("languageAction1")->trigger();
    // F1 goes the same way as the menu command, tried here in German.
    QTest::keyClick(Frame(), Qt::Key_F1);
    QCOMPARE(m_env.Urls().TakeUrls(), QList<QUrl>{QUrl::fromLocalFile(help + "de.html")});
    Action("languageAction2")->trigger();
    Action("helpAction")->trigger();
    QCOMPARE(m_env.Urls().TakeUrls(), QList<QUrl>{QUrl::fromLocalFile(help + "ru.html")});
    // Checked once for all three languages: none of the pages was reported as missing.
    QCOMPARE(m_prompts->TakeLog(), QStringList());

    // Back to English, so that the missing page named in the message is en.html.
    Action("languageAction0")->trigger();
    const QString missing = m_env.FilePath(QStringLiteral("no-help"));
    SetShippedFolder(QStringLiteral("help"), missing);
    Action("helpAction")->trigger();
    // Put back before the checks, because a failing check leaves the test at once and the tests
    // after it would look for the guide in a folder that does not exist.
    SetShippedFolder(QStringLiteral("help"), QStringLiteral(ATHLODEX_SOURCE_DIR "/help"));
    QCOMPARE(m_env.Urls().TakeUrls(), QList<QUrl>());
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{"message: The user guide cannot be found: " +
                         QDir::toNativeSeparators(missing + "/en.html") +
                         " is missing. It is installed with the program; installing the "
                         "program again brings it back."});
}

void TestMainFrame::aboutBox()
{
    QStringList lines;
    QImage icon;
    // Runs while the box is open. Texts and picture are copied into the locals above, since the
    // labels are not to be relied on once the box is closed.
    ModalWatcher watcher([&](QWidget* about) {
        for (const char* name : {"versionLabel", "webLabel", "supportLabel"})
            lines << about->findChild<QLabel*>(QLatin1String(name))->text();
        icon = about->findChild<QLabel*>(QStringLiteral("iconLabel"))->pixmap().toImage();
    });
    Action("aboutAction")->trigger();
    QCOMPARE(watcher.Seen(), QStringList{QStringLiteral("aboutBox: About Athlodex...")});
    // The addresses are those stored by init, each shown as a link whose text is the address
    // itself.
    QCOMPARE(lines,
             (QStringList{
                 QStringLiteral("Athlodex Version 1.0"),
                 QStringLiteral("<a href=\"https://example.org/web\">https://example.org/web</a>"),
                 QStringLiteral("<a href=\"mailto:help@example.org\">mailto:help@example.org</a>"),
             }));
    // Our own icon, in the About box and on the window: its blue frame and
    // the page inside it.
    QCOMPARE(icon.size(), QSize(32, 32));
    // Two single pixels stand for the whole picture: (3, 16) lies on the frame at the left, (26,
    // 23) on the page. They hold only for the 32 x 32 size checked above.
    QCOMPARE(icon.pixelColor(3, 16).name(), QStringLiteral("#2f6f8f"));
    QCOMPARE(icon.pixelColor(26, 23).name(), QStringLiteral("#f4f1e8"));
    // Asked for in the same size, so the same point lies on the frame.
    const QImage window = Frame()->windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(window.pixelColor(3, 16).name(), QStringLiteral("#2f6f8f"));
}

// The About box and the update reminder open centred on the main window,
// away from the middle of the screen.
void TestMainFrame::dialogsCentredOnTheWindow()
{
    // Position and run count matter only at a start, so the application from init is ended first.
    Frame()->close();
    m_app.reset();
    // The first pair fixes the type that the plain braces after it take on. The window goes to the
    // top left corner with its centre near (290, 270), and 3 runs bring up the reminder.
    for (const auto& [name, value] :
         {std::pair{"FrameX", 30}, {"FrameY", 20}, {"FrameW", 520}, {"FrameH", 500}, {"runs", 3}})
        CAppSettings::WriteSetting(QLatin1String(name), value);
    QStringList centres;
    // Made before the application, since the reminder already opens during InitInstance.
    ModalWatcher watcher([&](QWidget* dialog) {
        // Frame() works inside the reminder because m_app is assigned before InitInstance is
        // called.
        const QPoint offset = dialog->frameGeometry().center() - Frame()->frameGeometry().center();
        // Up to 2 pixels count as centred, as halving odd sizes can shift a centre: an offset of
        // (1, -1) gives 0, while (2, 1) is reported as 3.
        centres << QStringLiteral("%1 off by %2")
                       .arg(dialog->objectName())
                       .arg(offset.manhattanLength() <= 2 ? 0 : offset.manhattanLength());
    });
    m_app = std::make_unique<CAthlodexApp>();
    QVERIFY(m_app->InitInstance(StartOptions()));
    Action("aboutAction")->trigger();
    // The order tells the two apart as well: the reminder comes with the start, the About box with
    // the command after it.
    QCOMPARE(centres, (QStringList{"updateReminder off by 0", "aboutBox off by 0"}));
}

ATHLODEX_GUI_TEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
