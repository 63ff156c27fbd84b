/*
 * Drives the Restore Backup command of a running application and checks what its dialog lists,
 * what opening a version does and what cancelling leaves alone. The environment is prepared once
 * for the class, while the backup folder is emptied and the application set up anew around each
 * test. Versions come either from real saves or from a helper that writes a project file, dates it
 * and has it kept. Answers to dialogs and file prompts are queued before the action that needs
 * them is triggered, and the logs are compared afterwards.
 */
#include "controls/reportlistctrl.h"
#include "format/projectbackups.h"
#include "runningapp.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// A version of a project: one exercise line, then blank lines up to `size` bytes.
QByteArray Version(const char* exercise, int size)
{
    QByteArray bytes = QByteArray("<PraxisArray>\n<praxis id=5 name=\"") + exercise +
                       "\" muscle=\"Legs\" descr=\"\"></praxis>\n</PraxisArray>\n";
    // Pads only: a text already longer than `size` keeps its length. With "Squat" the text is 88
    // bytes, so a size of 100 adds 12 newlines.
    return bytes.leftJustified(size, '\n');
}

// The rows of the backup list: "project | folder | saved | size".
QStringList Rows(const QTreeWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        rows << item->text(0) + " | " + item->text(1) + " | " + item->text(2) + " | " +
                    item->text(3);
    }
    return rows;
}

} // namespace

// File > Restore Backup in a running application: the list of kept versions
// and the chosen one opened as a project not saved yet.
class TestRestoreBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void noBackupsYet();
    void everySaveKeepsTheVersionItReplaces();
    void chosenVersionOpensUnsaved();
    void cancelKeepsTheProject();

private:
    // Keeps `contents` as a version of `project`, written at `saved`.
    void KeepVersion(const QString& project, const QByteArray& contents, const QDateTime& saved);
    QString WriteFile(const QString& name, const QByteArray& contents);

    AppTestEnvironment m_env;
    RunningApp m_app;
};

void TestRestoreBackup::initTestCase()
{
    QVERIFY(m_env.Prepare());
}

void TestRestoreBackup::init()
{
    // The environment outlives a single test, so versions kept by an earlier one would otherwise
    // show up in the next one's list and break noBackupsYet.
    QDir(ProjectBackups::Folder()).removeRecursively();
    m_app.Init(m_env);
}

void TestRestoreBackup::cleanup()
{
    // Finish reports what the test left unaccounted for, and any such text fails the test.
    const QString left = m_app.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

QString TestRestoreBackup::WriteFile(const QString& name, const QByteArray& contents)
{
    const QString path = m_env.FilePath(name);
    QFile file(path);
    // QVERIFY returns without a value and so cannot be used in a function that returns a QString.
    // A failed write therefore only warns, and the path is returned all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) < 0)
        qWarning() << "cannot write" << path;
    return path;
}

// Leaves `project` itself holding `contents`, so a test that needs another current state must
// write the file again afterwards. A failed check returns from this helper only; the calling test
// runs on, though it is marked as failed.
void TestRestoreBackup::KeepVersion(const QString& project, const QByteArray& contents,
                                    const QDateTime& saved)
{
    QVERIFY(QDir().mkpath(QFileInfo(project).absolutePath()));
    {
        QFile file(project);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(contents) == contents.size());
    }
    {
        // Opened a second time, after the block above has closed the file and flushed its data: a
        // later write would replace the time set here. ReadWrite keeps the contents, and
        // setFileTime needs an open file.
        QFile file(project);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(saved, QFileDevice::FileModificationTime));
    }
    QString error;
    QVERIFY2(ProjectBackups::Keep(project, error), qPrintable(error));
}

void TestRestoreBackup::noBackupsYet()
{
    QVERIFY(m_app.Start({}, CAthlodexView::PraxisTab));
    m_app.Trigger("restoreBackupAction");
    QCOMPARE(m_app.Prompts().TakeLog(),
             QStringList{"message: There are no backups yet. Each time a save replaces a project "
                         "file, the version it replaces is kept."});
    // With nothing to list, the message stands in for the dialog, which must not open at all.
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList());
}

// Three edits saved with Ctrl+S: three versions listed, the newest holding
// the exercises of the second save.
void TestRestoreBackup::everySaveKeepsTheVersionItReplaces()
{
    const QString diary = WriteFile(QStringLiteral("diary.qx"), Version("Squat", 100));
    QVERIFY(m_app.Start(diary, CAthlodexView::PraxisTab));
    auto* add = m_app.View()
                    ->Page(CAthlodexView::PraxisTab)
                    ->findChild<QPushButton*>(QStringLiteral("addButton"));
    for (int save = 0; save < 3; ++save) {
        // Each save needs a change of its own. The file goes from Squat alone to Squat and
        // "Exercise name", then gains "Exercise name0", then a third new exercise; the three
        // states before the last are the versions kept.
        QTest::mouseClick(add, Qt::LeftButton);
        QTest::keyClick(m_app->MainFrame(), Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
    const QList<ProjectBackup> backups = ProjectBackups::Of(diary);
    QCOMPARE(backups.size(), 3);
    QStringList rows;
    // Queued before the trigger because the handler runs while the dialog is open. It fills `rows`
    // by reference, since the list cannot be read once the dialog has closed.
    m_app.Dialogs().Then([&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("backupList"));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows << list->topLevelItem(row)->text(0);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });
    m_app.Trigger("restoreBackupAction");
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: restoreBackupDlg: Restore Backup"});
    QCOMPARE(rows, (QStringList{"diary.qx", "diary.qx", "diary.qx"}));
    // The newest row is chosen when the dialog opens: the file before the third save.
    QStringList names;
    for (const CPraxis& praxis : m_app.Doc().PraxisArray())
        names << praxis.GetName();
    QCOMPARE(names, (QStringList{"Squat", "Exercise name", "Exercise name0"}));
}

void TestRestoreBackup::chosenVersionOpensUnsaved()
{
    const QString diary = m_env.FilePath(QStringLiteral("diary.qx"));
    // A project of the same name in another folder.
    const QString other = m_env.FilePath(QStringLiteral("elsewhere/diary.qx"));
    // The dates are out of order on purpose: kept as 5, 7 and 6 March, the rows must come out as
    // 6, 5 and 7. The newest version of all belongs to the other project and still comes last, so
    // the shown project takes precedence over the date.
    KeepVersion(diary, Version("Squat", 300), QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    KeepVersion(other, Version("Row", 200), QDateTime(QDate(2024, 3, 7), QTime(9, 0)));
    KeepVersion(diary, Version("Lunge", 1536), QDateTime(QDate(2024, 3, 6), QTime(18, 45, 30)));
    // Gives the current file an exercise that no kept version has, so the checks below can tell
    // the restored project from the one on disk.
    WriteFile(QStringLiteral("diary.qx"), Version("Deadlift", 100));
    QVERIFY(m_app.Start(diary, CAthlodexView::PraxisTab));

    QStringList rows;
    m_app.Dialogs().Then([&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("backupList"));
        rows = Rows(list);
        // Row 1 is the Squat version of 5 March, not the row chosen at opening, so this proves
        // that the user's choice counts. The rectangle is in viewport coordinates, hence the click
        // on the viewport.
        const QRect second = list->visualItemRect(list->topLevelItem(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });
    m_app.Trigger("restoreBackupAction");
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: restoreBackupDlg: Restore Backup"});
    // The shown project's versions first, newest first, then the others.
    const QString folder = QDir::toNativeSeparators(QFileInfo(diary).absolutePath());
    const QString otherFolder = folder + QDir::separator() + QStringLiteral("elsewhere");
    // The size is that of the kept file: 1536 bytes / 1024 gives 1.5 kB, while 300 and 200 are
    // shown in bytes.
    QCOMPARE(rows,
             (QStringList{"diary.qx | " + folder + " | 2024-03-06 18:45:30 | 1.5 kB",
                          "diary.qx | " + folder + " | 2024-03-05 10:00:00 | 300 bytes",
                          "diary.qx | " + otherFolder + " | 2024-03-07 09:00:00 | 200 bytes"}));

    CMainFrame* frame = m_app->MainFrame();
    // Neither the version's name nor its path is taken over, and the star marks the project as
    // changed.
    QCOMPARE(ShownTitle(frame), QStringLiteral("Untitled* - Athlodex"));
    QCOMPARE(m_app.Doc().PraxisArray().at(0).GetName(), QStringLiteral("Squat"));
    auto* exercises = m_app.View()->Page(CAthlodexView::PraxisTab)->findChild<CReportListCtrl*>();
    // The document alone is not enough: the exercise list on screen must have been refilled as
    // well.
    QCOMPARE(exercises->CellText(0, 0), QStringLiteral("Squat"));

    // Save asks for a name; the project's own file keeps its version.
    const QString restored = m_env.FilePath(QStringLiteral("restored.qx"));
    m_app.Prompts().ChooseFile(restored);
    m_app.Trigger("saveAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"save: Athlodex Files (*.qx)"});
    QCOMPARE(ShownTitle(frame), QStringLiteral("restored.qx - Athlodex"));
    QFile file(diary);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Version("Deadlift", 100));
}

void TestRestoreBackup::cancelKeepsTheProject()
{
    const QString diary = m_env.FilePath(QStringLiteral("diary.qx"));
    // Without a kept version the command would only show its message, and there would be no dialog
    // to cancel.
    KeepVersion(diary, Version("Squat", 300), QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    WriteFile(QStringLiteral("diary.qx"), Version("Deadlift", 100));
    QVERIFY(m_app.Start(diary, CAthlodexView::PraxisTab));
    m_app.Dialogs().Then([](QDialog& dialog) { dialog.reject(); });
    m_app.Trigger("restoreBackupAction");
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: restoreBackupDlg: Restore Backup"});
    // No star and the same name: cancelling neither marks the project as changed nor detaches it
    // from its file.
    QCOMPARE(ShownTitle(m_app->MainFrame()), QStringLiteral("diary.qx - Athlodex"));
    QCOMPARE(m_app.Doc().PraxisArray().at(0).GetName(), QStringLiteral("Deadlift"));
}

// The test class is declared in this source file, so the moc output has to be included below for
// its Q_OBJECT code to be built.
ATHLODEX_GUI_TEST_MAIN(TestRestoreBackup)
#include "tst_restorebackup.moc"
