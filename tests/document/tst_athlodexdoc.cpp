/*
 * Exercises opening, saving, closing and replacing projects in a CAthlodexDoc without a user, and
 * compares what the document holds, what is on disk and which prompts came up. A test first queues
 * its answers on m_prompts, then makes the call that will ask for them, then takes the log of
 * prompts. The order of answers therefore has to match the order in which the document asks.
 * Taking the log also empties it, so each comparison covers just the calls since the previous one.
 * Files lie in m_dir, and m_view tells whether a project is shown.
 */
#include "commands/projectedits.h"
#include "documenttest.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "format/projectbackups.h"
#include "format/projectwriter.h"
#include "lang/langdictionary.h"
#include "sparsefile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The log entries are compared in full, the kind of prompt before the colon and its English text
// after it. They hold only while the dictionary has its built-in texts, so a test that loads
// another language must put those back.
const QString kAsk = QStringLiteral("ask: Save project?");
const QString kSaveDialog = QStringLiteral("save: Athlodex Files (*.qx)");
const QString kOpenDialog = QStringLiteral("open: Athlodex Files (*.qx)");

// Keeps the order of the array, so one comparison with a list of names checks the number of
// exercises and their order too.
QStringList Names(const CPraxisArray& exercises)
{
    QStringList names;
    for (const CPraxis& praxis : exercises)
        names << praxis.GetName();
    return names;
}

// Adding through ProjectEdits also leaves the document changed. Tests rely on that to get a
// project that has something to save, without calling SetChanged themselves.
void AddExercise(CAthlodexDoc& doc, const QString& name)
{
    CPraxis praxis;
    praxis.SetName(name);
    ProjectEdits(doc).Add(praxis);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data only
// fills the table for the slot of the same name, which then runs once per row.
class TestAthlodexDoc : public DocumentTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void saveWithoutPathIsSaveAs();
    void cancelledSaveAsKeepsTheChanges();
    void closeAsks_data();
    void closeAsks();
    void newAsksEvenWhenUnchanged();
    void openOverAChangedProjectAsksOnce();
    void unreadableFiles();
    void tooLargeFileIsRefusedBeforeReading_data();
    void tooLargeFileIsRefusedBeforeReading();
    void pendingProjectOpensOnFirstNew();
    void partlyReadFileIsShownWithAMessage();
    void partlyReadFileIsNotSavedOverSilently_data();
    void partlyReadFileIsNotSavedOverSilently();
    void failedSaveKeepsTheOldFile();
    void fileOfTheOriginalIsReadAndSavedInItsCodePage();
    void textNoteIsNotOpenedNorOverwritten();
    void truncatedFileShowsItsCompleteRecords();
    void damagedFileShowsTheRecordsAroundTheDamage();
    void duplicateSetIdsAreRenewed();
    void guards_data();
    void guards();

private:
    QString ProjectWithExercises(const QString& fileName, const QStringList& names);
};

void TestAthlodexDoc::initTestCase()
{
    StartTestCase();
}

void TestAthlodexDoc::cleanupTestCase()
{
    StopTestCase();
}

// Qt Test calls this before each test function and before each row of a table, so changes made to
// the document by one row do not reach the next.
void TestAthlodexDoc::init()
{
    StartDocument(); // an empty project, shown
}

void TestAthlodexDoc::cleanup()
{
    StopDocument();
}

// Writes a UTF-8 project file directly with ProjectWriter, leaving m_doc untouched, and returns
// its path. A failed write only warns, because QVERIFY would need a function returning void; the
// calling test then fails at its own comparisons. A second call with the same name aims at the
// same file.
QString TestAthlodexDoc::ProjectWithExercises(const QString& fileName, const QStringList& names)
{
    ProjectRecords records;
    for (const QString& name : names) {
        CPraxis praxis;
        praxis.SetName(name);
        records.praxis.append(praxis);
    }
    const QString path = m_dir->filePath(fileName);
    ProjectWriter writer(records, path, CodePage::Utf8());
    if (!writer.Save())
        qWarning() << "cannot write" << path;
    return path;
}

void TestAthlodexDoc::saveWithoutPathIsSaveAs()
{
    AddExercise(*m_doc, QStringLiteral("Squat"));
    const QString path = m_dir->filePath("new.qx");
    // The answer is queued before the save, since the dialog is answered while SaveProject is
    // still running.
    m_prompts->ChooseFile(path);
    QVERIFY(m_doc->SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    QCOMPARE(m_doc->ProjectPath(), path);
    QVERIFY(!m_doc->IsChanged());
    QVERIFY(FileBytes(path).contains("name=\"Squat\""));

    // Saved once, a second Save writes to the same file without asking.
    AddExercise(*m_doc, QStringLiteral("Press"));
    QVERIFY(m_doc->SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(FileBytes(path).contains("name=\"Press\""));
}

void TestAthlodexDoc::cancelledSaveAsKeepsTheChanges()
{
    AddExercise(*m_doc, QStringLiteral("Squat"));
    // An empty path stands for a file dialog that was cancelled.
    m_prompts->ChooseFile(QString());
    QVERIFY(!m_doc->SaveProjectAs());
    QVERIFY(m_doc->IsChanged());

    // So a following Close still asks, and No then discards on purpose.
    m_prompts->AnswerNo();
    m_doc->CloseProject();
    // The log was not taken after the failed Save As, so this one list proves both prompts and
    // their order: the save dialog first, then the question of Close.
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, kAsk}));
    QVERIFY(!m_view->shown);
    QVERIFY(m_doc->PraxisArray().isEmpty());
}

void TestAthlodexDoc::closeAsks_data()
{
    QTest::addColumn<bool>("changed");
    // The words are separated by spaces and queued from left to right. "Y out.qx" answers the
    // question with Yes and then picks out.qx in the save dialog.
    QTest::addColumn<QString>("answers"); // Y, N, C(ancel), or a file to choose ("-" cancels)
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");

    // The project of this row still holds an exercise; only its changed flag is cleared. So it is
    // the flag, not the content, that decides whether Close asks.
    QTest::newRow("unchanged asks nothing") << false << "" << QStringList() << true << false;
    QTest::newRow("No closes without writing") << true << "N" << QStringList{kAsk} << true << false;
    QTest::newRow("Yes writes, then closes")
        << true << "Y out.qx" << QStringList{kAsk, kSaveDialog} << true << true;
    // A Yes whose save does not happen must not close, or the changes the user wanted to keep
    // would be lost.
    QTest::newRow("Yes, then Save As cancelled stays open")
        << true << "Y -" << QStringList{kAsk, kSaveDialog} << false << false;
    QTest::newRow("Cancel stays open") << true << "C" << QStringList{kAsk} << false << false;
}

void TestAthlodexDoc::closeAsks()
{
    QFETCH(bool, changed);
    QFETCH(QString, answers);
    QFETCH(QStringList, log);
    QFETCH(bool, closed);
    QFETCH(bool, written);

    // The exercise is needed in the unchanged row as well: without it the array would be empty
    // whether or not the project was closed.
    AddExercise(*m_doc, QStringLiteral("Squat"));
    // Needed after AddExercise, which has already set the flag; for the first row this takes it
    // back.
    m_doc->SetChanged(changed);
    // Skipping empty parts matters for the row without answers: splitting an empty string
    // otherwise gives one empty word, which would fall through to the last branch and queue a
    // file.
    for (const QString& answer : answers.split(u' ', Qt::SkipEmptyParts)) {
        if (answer == QLatin1String("Y"))
            m_prompts->AnswerYes();
        else if (answer == QLatin1String("N"))
            m_prompts->AnswerNo();
        else if (answer == QLatin1String("C"))
            m_prompts->AnswerCancel();
        else
            m_prompts->ChooseFile(answer == QLatin1String("-") ? QString()
                                                               : m_dir->filePath(answer));
    }
    m_doc->CloseProject();
    QCOMPARE(m_prompts->TakeLog(), log);
    // A close shows in three places that have to agree: the view is hidden, the exercises are gone
    // and the flag is cleared. When the close is called off, all three stay as they were.
    QCOMPARE(!m_view->shown, closed);
    QCOMPARE(m_doc->PraxisArray().isEmpty(), closed);
    QCOMPARE(m_doc->IsChanged(), !closed);
    // out.qx is written by the third row and must be absent in the two after it, so this check
    // also depends on the directory starting without it in each row.
    QCOMPARE(QFile::exists(m_dir->filePath("out.qx")), written);
}

void TestAthlodexDoc::newAsksEvenWhenUnchanged()
{
    const QString path = ProjectWithExercises("a.qx", {"Squat"});
    m_doc->OpenProjectPath(path);
    QCOMPARE(m_doc->ProjectPath(), path);

    // Nothing was changed since opening, yet New asks because a project is shown. Close and Open,
    // by contrast, ask only when there are changes.
    m_prompts->AnswerNo();
    QVERIFY(m_doc->OnNewDocument());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kAsk});
    QVERIFY(m_doc->PraxisArray().isEmpty());
    QVERIFY(m_doc->ProjectPath().isEmpty());

    // Close keeps the path; the New after it empties it, and asks nothing
    // since no project is shown.
    m_doc->OpenProjectPath(path);
    m_doc->CloseProject();
    QCOMPARE(m_doc->ProjectPath(), path);
    QVERIFY(m_doc->OnNewDocument());
    // The empty log covers the three calls since the last check: opening by path, closing, and the
    // New that follows.
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(m_doc->ProjectPath().isEmpty());
    QVERIFY(m_view->shown);
}

void TestAthlodexDoc::openOverAChangedProjectAsksOnce()
{
    const QString a = ProjectWithExercises("a.qx", {"A1", "A2"});
    const QString b = ProjectWithExercises("b.qx", {"B1"});
    m_doc->OpenProjectPath(a);
    AddExercise(*m_doc, QStringLiteral("A3"));

    // The question comes before the file dialog, so No is queued first and the file second.
    m_prompts->AnswerNo().ChooseFile(b);
    m_doc->OpenProject();
    // One question only. Opening by path asks about changes as well when called on its own, so
    // OpenProject must not let the same changes be asked about twice.
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kAsk, kOpenDialog}));
    QCOMPARE(Names(m_doc->PraxisArray()), QStringList{"B1"});
    QCOMPARE(m_doc->ProjectPath(), b);
    QVERIFY(!m_doc->IsChanged());
    QVERIFY(m_view->shown);

    // Unchanged: Open asks nothing; cancelling the dialog changes nothing.
    m_prompts->ChooseFile(QString());
    // Cancelling leaves b.qx open with its exercise, as the comparison of names below shows.
    m_doc->OpenProject();
    QCOMPARE(m_prompts->TakeLog(), QStringList{kOpenDialog});
    QCOMPARE(Names(m_doc->PraxisArray()), QStringList{"B1"});
}

// A file that cannot be opened is told with its name and the reason, and the
// project shown before stays shown, with its changes, to be saved.
void TestAthlodexDoc::unreadableFiles()
{
    const QString a = ProjectWithExercises("a.qx", {"A1"});
    m_doc->OpenProjectPath(a);
    AddExercise(*m_doc, QStringLiteral("A2"));

    // Not saved on the question: the changes still stay, since nothing opened.
    const QString missing = m_dir->filePath("missing.qx");
    m_prompts->AnswerNo().ChooseFile(missing);
    m_doc->OpenProject();
    const QStringList log = m_prompts->TakeLog();
    // The entry holds the heading, a line break and then the quoted path with the separators of
    // the platform, hence the conversion before comparing.
    QCOMPARE(log, (QStringList{kAsk, kOpenDialog,
                               "message: Could not open the file\n\"" +
                                   QDir::toNativeSeparators(missing) +
                                   "\" cannot be opened: the file does not exist."}));
    QVERIFY(m_view->shown);
    QCOMPARE(Names(m_doc->PraxisArray()), (QStringList{"A1", "A2"}));
    QCOMPARE(m_doc->ProjectPath(), a);
    QVERIFY(m_doc->IsChanged());

    // A2 is still unsaved after the failed open above, so the question comes again, before the
    // folder turns out not to be a project. The log then holds the question and no message.
    m_prompts->AnswerNo();
    m_doc->OpenProjectPath(m_dir->path()); // a folder, by path: silently refused
    QCOMPARE(m_prompts->TakeLog(), QStringList{kAsk});
    QVERIFY(m_view->shown);
    QCOMPARE(Names(m_doc->PraxisArray()), (QStringList{"A1", "A2"}));
}

void TestAthlodexDoc::tooLargeFileIsRefusedBeforeReading_data()
{
    // An empty name skips loading a language file, so that row runs with the texts already in the
    // dictionary.
    QTest::addColumn<QString>("langFile"); // none: the built-in English texts
    QTest::addColumn<QString>("locale");
    // The size is part of the expected text because its decimal mark follows the default locale:
    // 64.0 in the C locale, 64,0 in the German and Russian ones.
    QTest::addColumn<QString>("message"); // %1: the file

    QTest::newRow("English") << QString() << "C"
                             << "Could not open the file\n%1 cannot be opened: it is 64.0 GB, "
                                "larger than the 2 GB Athlodex can read.";
    QTest::newRow("German") << "German.lng"
                            << "de_DE"
                            << QStringLiteral("Die Datei konnte nicht geöffnet werden.\n%1 kann "
                                              "nicht geöffnet werden: sie ist 64,0 GB groß, "
                                              "Athlodex kann höchstens 2 GB lesen.");
    QTest::newRow("Russian") << "Russian.lng"
                             << "ru_RU"
                             << QStringLiteral("Не удалось открыть файл.\n%1 не удаётся открыть: "
                                               "его размер 64,0 ГБ, а Athlodex читает не больше "
                                               "2 ГБ.");
}

// A file of 64 GB, read whole, would take more memory than there is: it is
// refused by its size, with the usual message, and the shown project stays.
void TestAthlodexDoc::tooLargeFileIsRefusedBeforeReading()
{
    QFETCH(QString, langFile);
    QFETCH(QString, locale);
    QFETCH(QString, message);

    const QString a = ProjectWithExercises("a.qx", {"A1"});
    m_doc->OpenProjectPath(a);
    const QString huge = m_dir->filePath("huge.qx");
    // The size is 64 × 2^30 = 68,719,476,736 bytes. The cast comes before the shift because the
    // result does not fit in a 32-bit int.
    QVERIFY(MakeSparseFile(huge, qint64(64) << 30));
    // The dictionary and the default locale are shared by the whole process. The guard restores
    // both even when a check below returns early, and it is set up before the language file is
    // loaded so that a failed load is undone too. Without it, later tests would compare English
    // texts with translated ones.
    const auto builtIn = qScopeGuard([] {
        g_pDictionary->LoadDefaults();
        QLocale::setDefault(QLocale::c());
    });
    if (!langFile.isEmpty())
        QVERIFY(
            g_pDictionary->LoadEntries(QStringLiteral(ATHLODEX_SOURCE_DIR "/lang/") + langFile));
    QLocale::setDefault(QLocale(locale));
    m_prompts->ChooseFile(huge);
    m_doc->OpenProject();
    const QStringList log = m_prompts->TakeLog();
    // The size is checked before the entries are read, as at() must not go past the end of the
    // list. The first entry comes from the open dialog, and only the second, the message, is
    // compared here.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(1), "message: " + message.arg(u'"' + QDir::toNativeSeparators(huge) + u'"'));
    QCOMPARE(Names(m_doc->PraxisArray()), QStringList{"A1"});
    QCOMPARE(m_doc->ProjectPath(), a);
}

void TestAthlodexDoc::pendingProjectOpensOnFirstNew()
{
    const QString a = ProjectWithExercises("a.qx", {"A1"});
    // Uses documents of its own, because the one from init() has already been given its project,
    // while a pending path is meant for the first New.
    CAthlodexDoc doc;
    FakeDocumentView view;
    doc.SetView(&view);
    doc.SetPendingProjectPath(a);
    QVERIFY(doc.OnNewDocument());
    QCOMPARE(Names(doc.PraxisArray()), QStringList{"A1"});
    // The path is used up by that New, so a later one does not open the same file again.
    QVERIFY(doc.PendingProjectPath().isEmpty());

    // A stored project that no longer opens gives an empty project, silently.
    CAthlodexDoc other;
    FakeDocumentView otherView;
    other.SetView(&otherView);
    // No test step creates gone.qx, so opening it fails. The empty log at the end shows that no
    // message came up in either half of the test.
    other.SetPendingProjectPath(m_dir->filePath("gone.qx"));
    QVERIFY(other.OnNewDocument());
    QVERIFY(otherView.shown);
    QVERIFY(other.PraxisArray().isEmpty());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestAthlodexDoc::partlyReadFileIsShownWithAMessage()
{
    const QString path = m_dir->filePath("partial.qx");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Month 13 makes the journal record invalid, while the exercise before it is well formed. The
    // message has to name the record that was refused, and the exercise must still be there.
    file.write(
        "<PraxisArray><praxis id=1 name=\"Squat\"></praxis></PraxisArray><JournalArray>"
        "<prog_elem id=2 name=\"Broken\" day=1 month=13 year=2026></prog_elem></JournalArray>");
    // Closing flushes the buffered bytes to disk; the document opens the file on its own by path
    // and could otherwise find it empty or cut short.
    file.close();
    m_doc->OpenProjectPath(path);
    const QStringList log = m_prompts->TakeLog();
    QCOMPARE(log.size(), 1);
    QVERIFY(log.at(0).startsWith("message: ") && log.at(0).contains("Broken"));
    QCOMPARE(Names(m_doc->PraxisArray()), QStringList{"Squat"});
    QVERIFY(m_view->shown);
    QVERIFY(m_doc->IsReadInPart());
}

// Saving over a file read only in part would drop what was not read: Save
// first offers Save As, Overwrite and Cancel.
void TestAthlodexDoc::partlyReadFileIsNotSavedOverSilently_data()
{
    QTest::addColumn<int>("choice"); // 0 Save As, 1 Overwrite, -1 Cancel
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("overwritten");
    // Saved and overwritten differ in this row: the save succeeds, but into another file, and the
    // partial one keeps its bytes.
    QTest::newRow("Save As") << 0 << true << false;
    QTest::newRow("Overwrite") << 1 << true << true;
    QTest::newRow("Cancel") << -1 << false << false;
}

void TestAthlodexDoc::partlyReadFileIsNotSavedOverSilently()
{
    QFETCH(int, choice);
    QFETCH(bool, saved);
    QFETCH(bool, overwritten);
    const QString path = m_dir->filePath("partial.qx");
    const QByteArray partial =
        "<PraxisArray><praxis id=1 name=\"Squat\"></praxis></PraxisArray><JournalArray>"
        "<prog_elem id=2 name=\"Broken\" day=1 month=13 year=2026></prog_elem>"
        "<prog_elem id=3 name=\"Lost\" day=1 month=1 year=2026></prog_elem></JournalArray>";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(partial);
    file.close();
    m_doc->OpenProjectPath(path);
    // Drops the message shown on opening, so that the log taken later begins with the choice
    // offered by SaveProject.
    m_prompts->TakeLog();
    AddExercise(*m_doc, QStringLiteral("Press"));

    const QString other = m_dir->filePath("complete.qx");
    // The number is the position of the button in the list that ends the logged text: 0 is Save
    // As, 1 is Overwrite, and -1 dismisses the prompt.
    m_prompts->Choose(choice);
    if (choice == 0)
        m_prompts->ChooseFile(other);
    QCOMPARE(m_doc->SaveProject(), saved);
    const QStringList log = m_prompts->TakeLog();
    QVERIFY2(log.at(0).startsWith("choose: ") && log.at(0).contains("Broken") &&
                 log.at(0).endsWith(
                     " would be lost. Save the project under another name instead? [Save As... "
                     "| Overwrite]"),
             qPrintable(log.at(0)));
    // After the choice only Save As leads to another prompt. Overwrite writes at once, and Cancel
    // ends the save.
    QCOMPARE(log.mid(1), choice == 0 ? QStringList{kSaveDialog} : QStringList());
    // The file is compared with the bytes written above, so even a rewrite that loses a single
    // record would show in the rows that must leave it alone.
    QCOMPARE(FileBytes(path) == partial, !overwritten);
    QCOMPARE(QFile::exists(other), choice == 0);
    QCOMPARE(m_doc->IsChanged(), !saved);
    // A successful save clears this flag along with the changed flag, by Overwrite as well as by
    // Save As, since the file now holds all that the document holds.
    QCOMPARE(m_doc->IsReadInPart(), !saved);
    // The cancelled row ends here: its project still counts as read in part, so another save would
    // ask again and find no queued answer.
    if (!saved)
        return;
    // What is saved now is complete: the next Save asks nothing.
    AddExercise(*m_doc, QStringLiteral("Row"));
    QVERIFY(m_doc->SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestAthlodexDoc::failedSaveKeepsTheOldFile()
{
    const QString path = ProjectWithExercises("p.qx", {"Old"});
    const QByteArray old = FileBytes(path);
    m_doc->OpenProjectPath(path);
    // Several megabytes of new data against a file size limit of 64 KB: the
    // write fails partway, as on a full disk.
    for (int i = 0; i < 2000; ++i)
        AddExercise(*m_doc, QString(1000, u'x'));

    bool savedOk = true;
    {
        // The 2000 names of 1000 characters take 2,000,000 bytes in UTF-8, about thirty times the
        // 65,536 allowed. The block ends the lifetime of the limit before the results are checked.
        const FileSizeLimit limit(64 * 1024);
        if (!limit.Available())
            QSKIP("needs a file size limit");
        savedOk = m_doc->SaveProject();
    }
    QVERIFY(!savedOk);
    // The last words are the system's own text for a write beyond the file size limit, so the
    // reason reported by the failed write has to reach the message.
    QCOMPARE(m_prompts->TakeLog(), QStringList{"message: The project could not be saved.\n\"" +
                                               path + "\" could not be written: File too large."});
    // The old file is intact to the byte, so a failed save costs nothing on disk. The document
    // stays changed and keeps its path, and the user can try again.
    QCOMPARE(FileBytes(path), old);
    QVERIFY(m_doc->IsChanged());
    QCOMPARE(m_doc->ProjectPath(), path);
}

// A windows-1251 file of the original opened while the code page is UTF-8:
// read in the fallback, shown with its Cyrillic names, and saved back in it
// byte for byte. Reopening in another code page reads it again in that one.
void TestAthlodexDoc::fileOfTheOriginalIsReadAndSavedInItsCodePage()
{
    // The names are not valid UTF-8: 0xCF opens a two-byte sequence, but 0xF0 after it is no
    // continuation byte. That is what sends the reading to the fallback. The line breaks, the
    // order of attributes and the empty sections must match what the writer produces, since the
    // saved file is compared with these bytes.
    const QByteArray original =
        "<PraxisArray>\n"
        "<praxis id=7 name=\"\xCF\xF0\xE8\xF1\xE5\xE4\" "
        "muscle=\"\xCD\xEE\xE3\xE8\" descr=\"\"></praxis>\n"
        "</PraxisArray>\n<ComplexArray>\n</ComplexArray>\n"
        "<ProgramArray>\n</ProgramArray>\n<JournalArray>\n</JournalArray>\n";
    const QString path = m_dir->filePath("original.qx");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();
    // Has to be set before the file is opened, because the code page is settled while reading.
    m_doc->SetFallbackCodePage(*CodePage::FromName(QStringLiteral("windows-1251")));

    m_doc->OpenProjectPath(path);
    QCOMPARE(Names(m_doc->PraxisArray()), QStringList{QStringLiteral("Присед")});
    QCOMPARE(m_doc->PraxisArray().at(0).muscle, QStringLiteral("Ноги"));
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("windows-1251"));
    QVERIFY(m_doc->IsReadInFallback());
    // Marks the project changed without altering its data, so any difference in the saved file
    // would come from reading or writing.
    m_doc->SetChanged();
    QVERIFY(m_doc->SaveProject());
    QCOMPARE(FileBytes(path), original);

    QVERIFY(m_doc->ReopenWithCodePage(*CodePage::FromName(QStringLiteral("windows-1252"))));
    // The same bytes read in the other code page: 0xCF is П in windows-1251 and Ï in windows-1252.
    // The garbled name proves that the file was read again rather than only relabelled.
    QCOMPARE(Names(m_doc->PraxisArray()), QStringList{QStringLiteral("Ïðèñåä")});
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("windows-1252"));
    // A code page picked explicitly is not a fallback, even though the file is the same.
    QVERIFY(!m_doc->IsReadInFallback());
    QCOMPARE(m_prompts->TakeLog(), QStringList());

    // A new project is made in the code page of the settings again.
    m_prompts->AnswerNo();
    QVERIFY(m_doc->OnNewDocument());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kAsk});
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("UTF-8"));
}

void TestAthlodexDoc::textNoteIsNotOpenedNorOverwritten()
{
    const QString a = ProjectWithExercises("a.qx", {"A1"});
    m_doc->OpenProjectPath(a);
    const QString note = m_dir->filePath("note.qx");
    QFile file(note);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Shopping list\nmilk\n");
    file.close();

    m_prompts->ChooseFile(note);
    m_doc->OpenProject();
    QCOMPARE(m_prompts->TakeLog(),
             (QStringList{kOpenDialog, "message: Could not open the file\n\"" +
                                           QDir::toNativeSeparators(note) +
                                           "\" is not an Athlodex project file."}));
    // The refused note must not become the project path, or the save below would write the project
    // over it. The changes go to a.qx instead.
    QCOMPARE(m_doc->ProjectPath(), a);
    AddExercise(*m_doc, QStringLiteral("A2"));
    QVERIFY(m_doc->SaveProject());
    QCOMPARE(FileBytes(note), QByteArray("Shopping list\nmilk\n"));
    QVERIFY(FileBytes(a).contains("name=\"A2\""));
}

void TestAthlodexDoc::truncatedFileShowsItsCompleteRecords()
{
    const QString path = m_dir->filePath("cut.qx");
    // The text breaks off inside the name of the second exercise, so that record is incomplete and
    // the section has no end tag. Only the first exercise can be kept, and the message names the
    // section that was cut.
    const QByteArray cut = "<PraxisArray>\n<praxis id=1 name=\"Squat\"></praxis>\n"
                           "<praxis id=2 name=\"Pre";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(cut);
    file.close();
    m_doc->OpenProjectPath(path);
    const QStringList log = m_prompts->TakeLog();
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.at(0).contains("PraxisArray"), qPrintable(log.at(0)));
    QCOMPARE(Names(m_doc->PraxisArray()), QStringList{"Squat"});
    QVERIFY(m_doc->IsReadInPart());

    // With the prompt dismissed, SaveProject reports failure and the cut file keeps its bytes,
    // including the half record that the document does not hold.
    m_prompts->Choose(-1);
    QVERIFY(!m_doc->SaveProject());
    QCOMPARE(m_prompts->TakeLog().size(), 1);
    QCOMPARE(FileBytes(path), cut);
}

void TestAthlodexDoc::damagedFileShowsTheRecordsAroundTheDamage()
{
    const QString path = m_dir->filePath("damaged.qx");
    const QByteArray damaged = "<PraxisArray>\n<praxis id=1 name=\"Squat\"></praxis>\n"
                               "<praxis id=2 name=\"Press></praxis>\n"
                               "<praxis id=3 name=\"Row\"></praxis>\n</PraxisArray>\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    m_doc->OpenProjectPath(path);
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{"message: \"" + QDir::toNativeSeparators(path) +
                         "\" is damaged: records that could not be read were skipped at 1 "
                         "place(s), the first at line 3. Everything else was read."});
    QCOMPARE(Names(m_doc->PraxisArray()), (QStringList{"Squat", "Row"}));
    QVERIFY(m_doc->IsReadInPart());
    // Skipped records do not count as a change by the user. The flag for a partial read is what
    // protects the file instead, as the refused save below shows.
    QVERIFY(!m_doc->IsChanged());

    m_prompts->Choose(-1);
    QVERIFY(!m_doc->SaveProject());
    QVERIFY(m_prompts->TakeLog().at(0).startsWith("choose: \"" + QDir::toNativeSeparators(path) +
                                                  "\" is damaged: "));
    QCOMPARE(FileBytes(path), damaged);
}

// The day pane finds a journal set by its identifier: sets that share one
// get fresh identifiers when the file is read, and the project is changed.
void TestAthlodexDoc::duplicateSetIdsAreRenewed()
{
    const QString path = m_dir->filePath("shared.qx");
    // The text starts inside a journal and closes it, so it can follow two different opening tags.
    // Both journals then contain sets 70 and 71.
    const QByteArray journal = "<journal_day id=5>\n<journal_prax_el id=1 name=\"Squat\">\n"
                               "<journal_day_appr id=70 countRep=5></journal_day_appr>\n"
                               "<journal_day_appr id=71 countRep=5></journal_day_appr>\n"
                               "</journal_prax_el>\n</journal_day>\n</prog_elem>\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<JournalArray>\n<prog_elem id=1 name=\"A\" day=1 month=3 year=2026>\n" + journal +
               "<prog_elem id=2 name=\"B\" day=1 month=3 year=2026>\n" + journal +
               "</JournalArray>\n");
    file.close();
    m_doc->OpenProjectPath(path);
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    const CProgramElemArray& journals = m_doc->ProgramElemArray();
    // Reads the two sets of the first entry on the first day; at() requires that they exist.
    const auto setIds = [](const CProgramElement& j) {
        const CJournalApproachArray& sets = j.days.at(0).entries.at(0).approaches;
        return QList<qint32>{sets.at(0).id, sets.at(1).id};
    };
    // The journal read first keeps its identifiers, and only the later duplicates are replaced.
    QCOMPARE(setIds(journals.at(0)), (QList<qint32>{70, 71}));
    const QList<qint32> renewed = setIds(journals.at(1));
    // The new values are not fixed by the test. They only have to differ from those in use and
    // from each other.
    QVERIFY(!renewed.contains(70) && !renewed.contains(71) && renewed.at(0) != renewed.at(1));
    QVERIFY(m_doc->IsChanged());
    // The count is 2, for sets 70 and 71 of the second journal. The text goes to the view as a
    // note, not to a prompt, which is why the log above is empty.
    QCOMPARE(m_view->note, QStringLiteral("Journal sets whose identifier another set already had "
                                          "were given new ones: 2."));
    QVERIFY(!m_doc->IsReadInPart());

    // The renewed identifiers are a change not yet saved.
    m_prompts->AnswerNo();
    m_doc->OpenProjectPath(ProjectWithExercises("plain.qx", {"Squat"}));
    QCOMPARE(m_prompts->TakeLog(), QStringList{kAsk});
    QVERIFY(!m_doc->IsChanged());
}

void TestAthlodexDoc::guards_data()
{
    // The identifiers refer to the project built in guards(). Program 9 does not exist there, so
    // no journal can refer to it.
    QTest::addColumn<QString>("guard");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("message"); // empty: allowed

    QTest::newRow("program in a journal")
        << "program" << 1 << "This program is used by a journal and can't be changed.";
    QTest::newRow("program without journal") << "program" << 9 << "";
    QTest::newRow("complex in a journal day")
        << "complex" << 2 << "This complex is used by a journal and can't be changed.";
    QTest::newRow("complex only in a program") << "complex" << 5 << "";
    QTest::newRow("exercise in a journal entry")
        << "praxis" << 3 << "This exercise is used by a journal and can't be changed.";
    QTest::newRow("exercise only in a complex") << "praxis" << 4 << "";
}

void TestAthlodexDoc::guards()
{
    QFETCH(QString, guard);
    QFETCH(int, id);
    QFETCH(QString, message);

    // Program 1 (days: complex 2, complex 5) has a journal; complex 5's day in
    // the journal is the second, reached through the first day only.
    CProgram program;
    program.id = 1;
    // Complex 2 is only referred to and never added as a record, since the guards compare
    // identifiers. Complex 5 is used by the program but by no journal day, so it may be changed.
    program.days = {CProgramDay{2}, CProgramDay{5}};
    QVERIFY(ProjectEdits(*m_doc).Add(program));
    CComplex complex;
    complex.id = 5;
    CPraxisElement entry;
    entry.praxisID = 4;
    complex.entries.append(entry);
    QVERIFY(ProjectEdits(*m_doc).Add(complex));
    CProgramElement journal;
    journal.programId = 1;
    CJournalDay day;
    // In a journal the day carries the identifier of its complex and the entry that of its
    // exercise. This makes complex 2 and exercise 3 the ones in use, while exercise 4 appears only
    // in complex 5.
    day.id = 2;
    CJournalPraxisElem journalEntry;
    journalEntry.id = 3;
    day.entries.append(journalEntry);
    journal.days.append(day);
    QVERIFY(ProjectEdits(*m_doc).Add(journal));

    bool allowed = false;
    if (guard == QLatin1String("program"))
        allowed = m_doc->CanChangeProgram(id);
    else if (guard == QLatin1String("complex"))
        allowed = m_doc->CanChangeComplex(id);
    else
        allowed = m_doc->CanChangePraxis(id);
    // The guards do more than answer: a refusal also shows its message, while permission shows
    // nothing. Both are checked, so a refusal without an explanation fails here.
    QCOMPARE(allowed, message.isEmpty());
    QCOMPARE(m_prompts->TakeLog(),
             message.isEmpty() ? QStringList() : QStringList{"message: " + message});
}

QTEST_GUILESS_MAIN(TestAthlodexDoc)
#include "tst_athlodexdoc.moc"
