/*
 * Drives a running application through taking a training history in and out: a CSV file is picked
 * in a scripted file dialog, looked at in the import preview, brought into the project, undone and
 * redone, and written out again. File choices, answers and dialog scripts are queued on m_app
 * before the command is triggered, because the command goes through its dialogs before Trigger
 * returns. Only then are the logs, the document and the written file compared. m_env serves the
 * whole suite, while m_app is set up and finished around each test and each data row.
 */
#include "format/projectwriter.h"
#include "formulanames.h"
#include "runningapp.h"
#include "shell/importdlg.h"
#include "sparsefile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Ends in a slash, so a file name is appended to it as it stands.
const QString kImport = QStringLiteral(ATHLODEX_TEST_DATA "/import/");

// Copies the texts out of the list, so that they can still be compared when the dialog that owns
// it has closed.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The weights done of every set of the last journal, in order.
QStringList WeightsDone(const CAthlodexDoc& doc)
{
    // The last journal is taken without a check, so the document must hold at least one: call this
    // only after an import that brought something in.
    QStringList weights;
    for (const CJournalDay& day : doc.ProgramElemArray().last().days) {
        for (const CJournalPraxisElem& entry : day.entries) {
            for (const CJournalApproach& set : entry.approaches)
                weights << QString::fromLatin1(set.weightComp.ToText());
        }
    }
    return weights;
}

} // namespace

// File > Import from Another App and File > Export in a running application:
// the preview with its counts, skipped lines and choices, the import shown in
// the journal tab, and the export.
class TestHistoryTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void previewThenImport();
    void secondImportOffersNothing();
    void unknownFormatIsRefused();
    void tooLargeFileIsRefused();
    void exportInStrongFormat();
    void formulaNamesExportedAsTextAndImportedBack_data();
    void formulaNamesExportedAsTextAndImportedBack();

private:
    QString CopyProject();

    // Declared before m_app and so destroyed after it, since m_app is initialised with this
    // environment.
    AppTestEnvironment m_env;
    RunningApp m_app;
};

void TestHistoryTransfer::initTestCase()
{
    // Qt Test runs none of the test functions once initTestCase has failed.
    QVERIFY(m_env.Prepare());
}

void TestHistoryTransfer::init()
{
    m_app.Init(m_env);
}

void TestHistoryTransfer::cleanup()
{
    // Finish comes before the check, because a failing QVERIFY2 leaves the function at once. What
    // it returns is empty when the test left nothing over, and otherwise becomes the failure
    // message.
    const QString left = m_app.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

QString TestHistoryTransfer::CopyProject()
{
    const QString path = m_env.FilePath(QStringLiteral("diary.qx"));
    // QFile::copy does not overwrite, so a copy left by an earlier test has to go first; otherwise
    // the next test would start from a changed project.
    QFile::remove(path);
    QFile::copy(kImport + QStringLiteral("base.qx"), path);
    // The copy takes over the permissions of its source, which may be read-only in a source tree.
    // The owner gets write access back so that the project can be saved.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TestHistoryTransfer::previewThenImport()
{
    const QString project = CopyProject();
    QVERIFY(m_app.Start(project, CAthlodexView::PraxisTab));
    m_app.Prompts().ChooseFile(kImport + QStringLiteral("hevy.csv"));
    QString before;
    QString after;
    QStringList skipped;
    // The script runs while the preview is open and only collects values. A failing QCOMPARE in
    // here would leave just the lambda and not the test, so the comparisons wait until Trigger has
    // returned.
    m_app.Dialogs().Then([&](QDialog& dialog) {
        auto& preview = static_cast<CImportDlg&>(dialog);
        before = preview.Summary()->text();
        skipped = Items(preview.SkippedList());
        preview.WarmUpsBox()->click();
        // The choice is looked up by its text, so the order of the units in the box does not
        // matter.
        preview.UnitBox()->setCurrentIndex(preview.UnitBox()->findText("in kilograms"));
        // The summary is read again after both choices: the sets go from 4 to 3 with the warm-up
        // left out, while dates, workouts and exercises stay the same.
        after = preview.Summary()->text();
        preview.findChild<QPushButton*>(QStringLiteral("importButton"))->click();
    });
    m_app.Trigger("importAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"open: CSV files (*.csv)"});
    // The file dialog starts in the folder of the open project, not in the one the CSV file comes
    // from.
    QCOMPARE(m_app.Prompts().TakeFileStarts(), QStringList{QFileInfo(project).absolutePath()});
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: importDlg: Import from Another App"});
    QCOMPARE(before, QStringLiteral("Format: Hevy CSV\n"
                                    "Dates: 16 January 2024 to 20 January 2024\n"
                                    "Workouts to import: 2\n"
                                    "Sets: 4\n"
                                    "Exercises found in the catalogue (1): Squat (Barbell)"));
    QCOMPARE(after, QStringLiteral("Format: Hevy CSV\n"
                                   "Dates: 16 January 2024 to 20 January 2024\n"
                                   "Workouts to import: 2\n"
                                   "Sets: 3\n"
                                   "Exercises found in the catalogue (1): Squat (Barbell)"));
    // Lines without repetitions are listed with their number in the file and the reason, and do
    // not count among the 4 sets of the summary.
    QCOMPARE(skipped, QStringList({"line 5: no repetitions (cardio or a timed set)",
                                   "line 6: no repetitions (cardio or a timed set)"}));

    // Pounds converted, warm-up left out; the journal tab on the last day.
    QCOMPARE(WeightsDone(m_app.Doc()), QStringList({"102.06", "102.06", "84.14"}));
    // 102.06 kg is what 225 lb comes to: 225 x 0.45359237 = 102.058, rounded to two decimals.
    QVERIFY(m_app.Doc().IsChanged());
    // The application was started on the exercises tab, so it is the import that changed the tab.
    QCOMPARE(m_app.View()->Tabs()->currentIndex(), int(CAthlodexView::JournalTab));
    QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
             QStringLiteral("Imported 2 workouts with 3 sets from hevy.csv"));

    // One command: undone, the project is as it was read; redone, as imported.
    QCOMPARE(m_app->MainFrame()->findChild<QAction*>(QStringLiteral("undoAction"))->text(),
             QStringLiteral("&Undo Import 'hevy.csv'"));
    // Taken before the undo, so that the redo can be measured against it without fixing how many
    // exercises the import adds.
    const qsizetype exercises = m_app.Doc().PraxisArray().size();
    m_app.Trigger("undoAction");
    QCOMPARE(m_app.Doc().ProgramElemArray().size(), 0);
    QCOMPARE(m_app.Doc().ProgramArray().size(), 0);
    // The one exercise left is the project's own. Undo also takes back the changed flag, since the
    // document is again as it was read.
    QCOMPARE(m_app.Doc().PraxisArray().size(), 1);
    QVERIFY(!m_app.Doc().IsChanged());
    m_app.Trigger("redoAction");
    QCOMPARE(m_app.Doc().PraxisArray().size(), exercises);
    QCOMPARE(WeightsDone(m_app.Doc()), QStringList({"102.06", "102.06", "84.14"}));
    QVERIFY(m_app.Doc().IsChanged());
}

void TestHistoryTransfer::secondImportOffersNothing()
{
    QVERIFY(m_app.Start(CopyProject(), CAthlodexView::PraxisTab));
    const QString csv = kImport + QStringLiteral("fitnotes.csv");
    m_app.Prompts().ChooseFile(csv);
    m_app.Dialogs().Then([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("importButton"))->click();
    });
    m_app.Trigger("importAction");
    // Both workouts of the file go into a single journal; the preview of the second import counts
    // them as 2 already in the project.
    QCOMPARE(m_app.Doc().ProgramElemArray().size(), 1);

    m_app.Prompts().ChooseFile(csv);
    QString summary;
    // Starts as true, so the check below fails if the script never ran.
    bool importOffered = true;
    m_app.Dialogs().Then([&](QDialog& dialog) {
        auto& preview = static_cast<CImportDlg&>(dialog);
        summary = preview.Summary()->text();
        importOffered =
            preview.findChild<QPushButton*>(QStringLiteral("importButton"))->isEnabled();
        // There is nothing to import here, so the dialog is left by rejecting it.
        preview.reject();
    });
    m_app.Trigger("importAction");
    // Both logs are emptied without a look; what counts in this test is the summary and the
    // button.
    m_app.Prompts().TakeLog();
    m_app.Dialogs().TakeLog();
    // With no workout left to import the summary has no line of dates, and ends by saying why
    // there is nothing to do.
    QCOMPARE(summary, QStringLiteral("Format: FitNotes CSV\n"
                                     "Workouts to import: 0\n"
                                     "Sets: 0\n"
                                     "Workouts already in the project: 2\n"
                                     "Exercises found in the catalogue (2): Flat Barbell Bench "
                                     "Press, Deadlift\n"
                                     "Nothing to import: every workout of the file is in the "
                                     "project already."));
    QVERIFY(!importOffered);
    // Still the one journal of the first import: nothing was added twice.
    QCOMPARE(m_app.Doc().ProgramElemArray().size(), 1);
}

void TestHistoryTransfer::unknownFormatIsRefused()
{
    QVERIFY(m_app.Start(CopyProject(), CAthlodexView::PraxisTab));
    const QString csv = kImport + QStringLiteral("unknown.csv");
    m_app.Prompts().ChooseFile(csv);
    m_app.Trigger("importAction");
    const QStringList log = m_app.Prompts().TakeLog();
    // The first entry is the file dialog, the second the message. The size is checked first
    // because at(1) needs two entries.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(1), "message: " + QDir::toNativeSeparators(csv) +
                            " is not an export of a known training log. Athlodex reads the CSV "
                            "exports of Strong, Hevy and FitNotes.");
    // No dialog was opened, so the refusal comes before the preview.
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList());
    QVERIFY(!m_app.Doc().IsChanged());
}

// An export of 64 GB, whose history would not fit in memory: refused by its
// size, before a byte is read.
void TestHistoryTransfer::tooLargeFileIsRefused()
{
    QVERIFY(m_app.Start(CopyProject(), CAthlodexView::PraxisTab));
    const QString csv = m_env.FilePath(QStringLiteral("huge.csv"));
    // 64 << 30 is 68,719,476,736 bytes, too much for a 32-bit int, hence the qint64. The file is
    // sparse, so it takes up hardly any disk space.
    QVERIFY(MakeSparseFile(csv, qint64(64) << 30));
    m_app.Prompts().ChooseFile(csv);
    m_app.Trigger("importAction");
    const QStringList log = m_app.Prompts().TakeLog();
    QCOMPARE(log.size(), 2);
    // The message counts a GB as 2^30 bytes, which makes the size exactly 64.0.
    QCOMPARE(log.at(1), "message: " + QDir::toNativeSeparators(csv) +
                            " cannot be read:\nit is 64.0 GB, larger than the 2 GB Athlodex can "
                            "read");
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList());
    QVERIFY(!m_app.Doc().IsChanged());
}

void TestHistoryTransfer::exportInStrongFormat()
{
    QVERIFY(m_app.Start(CopyProject(), CAthlodexView::PraxisTab));
    m_app.Prompts().ChooseFile(kImport + QStringLiteral("strong-semicolon.csv"));
    m_app.Dialogs().Then([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("importButton"))->click();
    });
    m_app.Trigger("importAction");
    const QString out = m_env.FilePath(QStringLiteral("history.csv"));
    // The entries of the import are dropped, so that the comparisons below see those of the export
    // alone.
    m_app.Prompts().TakeLog();
    m_app.Prompts().TakeFileStarts();
    m_app.Prompts().ChooseFile(out);
    m_app.Trigger("exportStrongAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"save: CSV files (*.csv)"});
    // The proposed name is made from the project's: diary.qx gives "diary history.csv" in the same
    // folder.
    QCOMPARE(m_app.Prompts().TakeFileStarts(), QStringList{m_env.FilePath("diary history.csv")});
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so the CR LF line ends are compared as written.
    // The note "a; b" needs no quotes, since the separator is a comma.
    QCOMPARE(file.readAll(),
             QByteArray("Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,"
                        "Seconds,Notes,Workout Notes,RPE\r\n"
                        "2024-02-01 00:00:00,Full Body,,Deadlift (Barbell),1,225,5,,,a; b,,\r\n"
                        "2024-02-01 00:00:00,Full Body,,Deadlift (Barbell),2,102.5,5,,,,,\r\n"));
}

void TestHistoryTransfer::formulaNamesExportedAsTextAndImportedBack_data()
{
    // The rows fill the two columns fetched below: name as it stands in the project, and field as
    // the bytes expected for it in the CSV file.
    AddFormulaNameRows();
}

// File > Export writes a name a spreadsheet would run as a formula as text;
// File > Import of that export into a new project gives the name back.
void TestHistoryTransfer::formulaNamesExportedAsTextAndImportedBack()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    const QString project = m_env.FilePath(QStringLiteral("named.qx"));
    // The same name is given to an exercise and to a workout, so both columns of the export are
    // put to the test.
    const ProjectRecords named = ProjectNamed(name);
    ProjectWriter writer(named, project, CodePage::Utf8());
    QVERIFY2(writer.Save(), qPrintable(writer.ErrorString()));
    QVERIFY(m_app.Start(project, CAthlodexView::PraxisTab));

    const QString out = m_env.FilePath(QStringLiteral("named history.csv"));
    m_app.Prompts().ChooseFile(out);
    m_app.Trigger("exportStrongAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"save: CSV files (*.csv)"});
    m_app.Prompts().TakeFileStarts();
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The weight -2.5 begins with a minus sign, as a formula may, and is still written as a plain
    // number; only the names are turned into text.
    QCOMPARE(file.readAll(), "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,"
                             "Distance,Seconds,Notes,Workout Notes,RPE\r\n"
                             "2024-01-16 00:00:00," +
                                 field + ",," + field + ",1,-2.5,5,,,,,\r\n");

    // New asks whether to save the project shown. After No the project is empty, so whatever is
    // found after the import was made from the CSV file.
    m_app.Prompts().AnswerNo();
    m_app.Trigger("newAction");
    m_app.Prompts().ChooseFile(out);
    m_app.Dialogs().Then([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("importButton"))->click();
    });
    m_app.Trigger("importAction");
    QCOMPARE(m_app.Prompts().TakeLog(),
             (QStringList{"ask: Save project?", "open: CSV files (*.csv)"}));
    m_app.Prompts().TakeFileStarts();
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: importDlg: Import from Another App"});
    QCOMPARE(m_app.Doc().PraxisArray().size(), 1);
    // The exercise and the complex must both carry the name itself again, not the form it had in
    // the file.
    QCOMPARE(m_app.Doc().PraxisArray().at(0).GetName(), name);
    QCOMPARE(m_app.Doc().ComplexArray().size(), 1);
    QCOMPARE(m_app.Doc().ComplexArray().at(0).GetName(), name);
    QCOMPARE(WeightsDone(m_app.Doc()), QStringList{"-2.5"});
}

// The generated moc code is included below because the Q_OBJECT class is declared in a .cpp file.
ATHLODEX_GUI_TEST_MAIN(TestHistoryTransfer)
#include "tst_historytransfer.moc"
