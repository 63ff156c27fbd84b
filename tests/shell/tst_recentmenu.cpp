/*
 * Checks the recent projects menu through its item texts, the window title, the log of prompts and
 * the stored settings. One RunningApp serves the tests in turn: init() prepares it, the test
 * starts it, and cleanup() finishes it. The start is left to the tests because two of them must
 * write the recentProjects setting before the application reads it. Answers to prompts are given
 * before the action that asks, and TakeLog() afterwards tells what was asked.
 */
#include "runningapp.h"

#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

// The log line a Save As leaves behind; listSurvivesARestart() expects it twice, once for each
// SaveAs() call.
const QString kSaveDialog = QStringLiteral("save: Athlodex Files (*.qx)");

} // namespace

// File > Recent Projects in a running application: what it lists, what
// choosing an item does, and what the next start finds.
class TestRecentMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void listSurvivesARestart();
    void missingProjectIsDroppedWithAMessage();
    void unreadableProjectStaysListed();

private:
    QMenu* RecentMenu() const;
    // The item texts of the recent menu, as it shows them when opened.
    QStringList Items() const;
    void Choose(int position) const;
    QString SaveAs(const QString& name);

    AppTestEnvironment m_env;
    RunningApp m_app;
};

void TestRecentMenu::initTestCase()
{
    QVERIFY(m_env.Prepare());
}

void TestRecentMenu::init()
{
    m_app.Init(m_env);
}

void TestRecentMenu::cleanup()
{
    // Text returned here fails the test that has just run and is printed as the reason.
    const QString left = m_app.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

// The menu is looked up on each call, so after a restart it comes from the main frame then in use.
// Callers use the pointer unchecked, so the object name has to match.
QMenu* TestRecentMenu::RecentMenu() const
{
    return m_app->MainFrame()->findChild<QMenu*>(QStringLiteral("recentMenu"));
}

QStringList TestRecentMenu::Items() const
{
    // The signal is raised by hand, so what the menu does on opening happens without a popup on
    // screen.
    Q_EMIT RecentMenu()->aboutToShow();
    QStringList texts;
    for (const QAction* item : RecentMenu()->actions())
        texts << item->text();
    return texts;
}

// Positions count from 0 while the item texts count from 1: Choose(1) triggers the item that
// starts with "&2".
void TestRecentMenu::Choose(int position) const
{
    RecentMenu()->actions().at(position)->trigger();
}

QString TestRecentMenu::SaveAs(const QString& name)
{
    const QString path = m_env.FilePath(name);
    // The path must be set before the action runs, because the file prompt comes up while it is
    // triggered.
    m_app.Prompts().ChooseFile(path);
    m_app.Trigger("saveAsAction");
    return path;
}

void TestRecentMenu::listSurvivesARestart()
{
    QVERIFY(m_app.Start({}, CAthlodexView::PraxisTab));
    QVERIFY(!RecentMenu()->isEnabled());
    QCOMPARE(Items(), QStringList());
    const QString a = SaveAs(QStringLiteral("a.qx"));
    const QString b = SaveAs(QStringLiteral("b.qx"));
    QCOMPARE(m_app.Prompts().TakeLog(), (QStringList{kSaveDialog, kSaveDialog}));
    // The project saved last comes first, so b is number 1 although a was saved before it.
    QCOMPARE(Items(), (QStringList{"&1 " + QDir::toNativeSeparators(b),
                                   "&2 " + QDir::toNativeSeparators(a)}));
    QVERIFY(RecentMenu()->isEnabled());

    // The next start opens b (the project at exit) and lists both.
    m_app.Restart({}, CAthlodexView::PraxisTab);
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("b.qx - Athlodex"));
    QCOMPARE(Items(), (QStringList{"&1 " + QDir::toNativeSeparators(b),
                                   "&2 " + QDir::toNativeSeparators(a)}));

    // Choosing a changed project's other file asks to save first; Cancel
    // keeps everything as it was.
    m_app.Doc().SetChanged();
    m_app.Prompts().AnswerCancel();
    Choose(1);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(m_app.Doc().ProjectPath(), QDir::toNativeSeparators(b));
    // With the change mark cleared, the same choice goes through without a question, which the
    // empty log at the end confirms.
    m_app.Doc().SetChanged(false);

    Choose(1);
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("a.qx - Athlodex"));
    // Opening a moves it to the front and does not list it twice: b, a becomes a, b.
    QCOMPARE(Items(), (QStringList{"&1 " + QDir::toNativeSeparators(a),
                                   "&2 " + QDir::toNativeSeparators(b)}));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
}

void TestRecentMenu::missingProjectIsDroppedWithAMessage()
{
    const QString kept = m_env.FilePath(QStringLiteral("kept.qx"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<PraxisArray>\n</PraxisArray>\n");
    file.close();
    // The path is long enough to be shortened and holds an "&". In the menu the ellipsis replaces
    // "raining p" of "Training plans", and the "&" is doubled, since a single one would mark a
    // shortcut letter.
    const QString gone =
        QStringLiteral("/home/someone/Documents/Training plans & notes/2024/Spring block/"
                       "upper-body.qx");
    CAppSettings::WriteSetting(QStringLiteral("recentProjects"), QStringList{gone, kept});
    QVERIFY(m_app.Start({}, CAthlodexView::PraxisTab));
    // A long path loses its middle; "&" is shown as itself.
    QCOMPARE(Items(), (QStringList{QDir::toNativeSeparators(QStringLiteral(
                                       u"&1 /home/someone/Documents/T\u2026lans && notes/2024/"
                                       u"Spring block/upper-body.qx")),
                                   "&2 " + QDir::toNativeSeparators(kept)}));

    Choose(0);
    QCOMPARE(m_app.Prompts().TakeLog(),
             QStringList{"message: The project \"" + QDir::toNativeSeparators(gone) +
                         "\" cannot be found: it was moved, renamed or deleted. It is removed "
                         "from the recent projects."});
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("Untitled - Athlodex"));
    QCOMPARE(Items(), QStringList{"&1 " + QDir::toNativeSeparators(kept)});
    // The settings are read afresh, to show that the entry is gone from the stored list and not
    // just from the menu.
    CAppSettings stored;
    stored.ReadSettings();
    QCOMPARE(stored.recentProjects, QStringList{kept});
}

void TestRecentMenu::unreadableProjectStaysListed()
{
    const QString folder = m_env.FilePath(QStringLiteral("folder.qx"));
    // A folder under a project's name exists but cannot be read as a file, so this entry fails to
    // open without being missing, and it must stay in the list.
    QVERIFY(QDir().mkpath(folder));
    CAppSettings::WriteSetting(QStringLiteral("recentProjects"), QStringList{folder});
    QVERIFY(m_app.Start({}, CAthlodexView::PraxisTab));
    Choose(0);
    QCOMPARE(m_app.Prompts().TakeLog(),
             QStringList{"message: Could not open the file\n\"" + QDir::toNativeSeparators(folder) +
                         "\" cannot be opened: it is a folder."});
    QCOMPARE(Items(), QStringList{"&1 " + QDir::toNativeSeparators(folder)});
}

ATHLODEX_GUI_TEST_MAIN(TestRecentMenu)
#include "tst_recentmenu.moc"
