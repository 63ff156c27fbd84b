#include "commands/projectedits.h"
#include "crashleftovers.h"
#include "documenttestcase.h"
#include "documentwindow.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "format/picturefile.h"
#include "format/projectrecovery.h"
#include "format/projectwriter.h"
#include "format/recoveryfile.h"
#include "otherprogram.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

using Window = DocumentWindow;

// diary.qx with Squat renamed to Front Squat, as a save writes it.
const QByteArray kRenamed = OneExerciseProject("Front Squat");

const QString kRestore = QStringLiteral("[Restore | Discard]");

QStringList RecoveryFiles()
{
    return QDir(ProjectRecovery::Folder()).entryList({QStringLiteral("*.qxr")}, QDir::Files);
}

// A small photo's JPEG bytes, different for every `shade`.
QByteArray Jpeg(int shade)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(shade, 255 - shade, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

} // namespace

// The recovery file of a window: written after every change, as a save would
// write the project, removed by whatever leaves nothing unsaved; left behind
// by a crash, offered when the project is opened again.
class TestProjectRecovery : public DocumentTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DocumentTestCase::initTestCase(); }
    void init() { DocumentTestCase::init(); }
    void cleanup() { DocumentTestCase::cleanup(); }
    void cleanupTestCase() { DocumentTestCase::cleanupTestCase(); }

    void changeIsWrittenAsASaveWritesIt();
    void resultIsWrittenAtOnce();
    void namedAfterProjectOnePerWindow();
    void failedWriteKeepsTheLastWholeFile();
    void goneWhenNothingIsUnsaved_data();
    void goneWhenNothingIsUnsaved();
    void restoredAfterACrash();
    void discardedAfterACrash();
    void fileChangedOnDiskIsTold();
    void runningWindowsAreNotOffered();
    void savedButNotRemovedIsNotAsked();
    void changedPictureIsKept();
    void projectNeverSavedIsRecovered();

private:
    // diary.qx: the one exercise Squat (id 5), as Athlodex writes it.
    QString WriteDiary(const QString& name = QStringLiteral("diary.qx"));
    // `window` on `path` with Squat renamed to Front Squat and written down.
    void OpenAndRename(Window& window, const QString& path);
    // The window ends as a crash ends it: its recovery file and lock stay.
    void Crash(std::unique_ptr<Window>& window);
    // diary.qx opened, Squat renamed, written down, then the crash: the
    // project in m_strDiary, the recovery file left in m_strCrashed.
    void CrashAfterRename();
    QString Question(const QString& path) const;

    QString m_strDiary;
    QString m_strCrashed;
};

QString TestProjectRecovery::WriteDiary(const QString& name)
{
    const QString path = m_dir->filePath(name);
    if (!WriteInPlace(path, OneExerciseProject("Squat")))
        qWarning() << "cannot write" << path;
    return path;
}

void TestProjectRecovery::OpenAndRename(Window& window, const QString& path)
{
    QVERIFY(window.doc.OpenProjectFile(path));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(ProjectEdits(window.doc).Rename<CPraxis>(5, QStringLiteral("Front Squat")));
    QVERIFY(window.doc.Recovery().WriteNow());
}

void TestProjectRecovery::Crash(std::unique_ptr<Window>& window)
{
    const CrashLeftovers leftovers(window->doc.Recovery().FilePath());
    QVERIFY(leftovers.IsTaken());
    window.reset();
    QVERIFY(leftovers.PutBack());
}

void TestProjectRecovery::CrashAfterRename()
{
    m_strDiary = WriteDiary();
    auto crashed = std::make_unique<Window>();
    OpenAndRename(*crashed, m_strDiary);
    m_strCrashed = crashed->doc.Recovery().FilePath();
    Crash(crashed);
}

QString TestProjectRecovery::Question(const QString& path) const
{
    return "choose: Athlodex was not closed properly. Restore the changes made to \"" +
           QDir::toNativeSeparators(path) + "\" since it was last saved? " + kRestore;
}

// The change reaches the file within the delay, by the event loop alone; the
// file holds the text a save then writes, and the project file stays as it
// was.
void TestProjectRecovery::changeIsWrittenAsASaveWritesIt()
{
    const QString diary = WriteDiary();
    Window window;
    QVERIFY(window.doc.OpenProjectFile(diary));
    QSignalSpy written(&window.doc.Recovery(), &ProjectRecovery::written);
    QVERIFY(ProjectEdits(window.doc).Rename<CPraxis>(5, QStringLiteral("Front Squat")));
    QVERIFY(window.doc.Recovery().IsWriteDue());
    QCOMPARE(written.count(), 0);
    QVERIFY(written.wait(3 * ProjectRecovery::kDelayMs));
    const QString file = written.at(0).at(0).toString();
    QCOMPARE(file, window.doc.Recovery().FilePath());

    const std::optional<RecoveryFile> recovery = RecoveryFile::Read(file);
    QVERIFY(recovery);
    QCOMPARE(recovery->projectText, kRenamed);
    QCOMPARE(recovery->projectPath, diary);
    QCOMPARE(recovery->codePage, QStringLiteral("UTF-8"));
    QVERIFY(recovery->pictures.isEmpty());
    QCOMPARE(FileBytes(diary), OneExerciseProject("Squat"));

    QVERIFY(window.doc.SaveProject());
    QCOMPARE(FileBytes(diary), kRenamed);
}

// A result stored is written down before the call returns, without waiting
// for the delay.
void TestProjectRecovery::resultIsWrittenAtOnce()
{
    const QString path = m_dir->filePath(QStringLiteral("journal.qx"));
    QVERIFY(WriteInPlace(path, "<JournalArray>\n<prog_elem id=3141 name=\"Journal\" programId=1 "
                               "day=5 month=3 year=2007>\n<journal_day id=2718>\n"
                               "<journal_prax_el id=4711 name=\"Squat\">\n"
                               "<journal_day_appr id=1234 countRep=10 timeOut=2 weightDef=60 "
                               "weightComp=0 CountRepCompl=0></journal_day_appr>\n"
                               "</journal_prax_el>\n</journal_day>\n</prog_elem>\n"
                               "</JournalArray>\n"));
    Window window;
    QVERIFY(window.doc.OpenProjectFile(path));
    QSignalSpy written(&window.doc.Recovery(), &ProjectRecovery::written);
    const qint64 date = window.doc.ProgramElemArray().at(0).startDate;
    QVERIFY(ProjectEdits(window.doc)
                .StoreResults(date, {{1234, 9, Weight(60)}}, ProjectEdits::ResultScope::Typed));
    QCOMPARE(written.count(), 1);
    QVERIFY(!window.doc.Recovery().IsWriteDue());
    const std::optional<RecoveryFile> recovery = RecoveryFile::Read(written.at(0).at(0).toString());
    QVERIFY(recovery);
    QVERIFY(recovery->projectText.contains("<journal_day_appr id=1234 countRep=10 timeOut=2 "
                                           "weightDef=60 weightComp=60 CountRepCompl=9>"));
}

// Named after the project's file, apart for every folder; a second window
// on the same project, and a second project never saved, write their own.
void TestProjectRecovery::namedAfterProjectOnePerWindow()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("other")));
    const QString diary = WriteDiary();
    const QString elsewhere = WriteDiary(QStringLiteral("other/diary.qx"));
    Window first;
    Window second;
    Window third;
    OpenAndRename(first, diary);
    m_prompts->Choose(1); // the second opens it anyway
    QVERIFY(second.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog().size(), 1);
    QVERIFY(ProjectEdits(second.doc).Rename<CPraxis>(5, QStringLiteral("Box Squat")));
    QVERIFY(second.doc.Recovery().WriteNow());
    OpenAndRename(third, elsewhere);

    const QString base = QFileInfo(first.doc.Recovery().FilePath()).fileName();
    QVERIFY2(QRegularExpression(QStringLiteral("^diary\\.qx-[0-9a-f]{16}\\.qxr$"))
                 .match(base)
                 .hasMatch(),
             qPrintable(base));
    QCOMPARE(QFileInfo(second.doc.Recovery().FilePath()).fileName(),
             base.chopped(4) + QStringLiteral("-2.qxr"));
    const QString other = QFileInfo(third.doc.Recovery().FilePath()).fileName();
    QVERIFY(other.startsWith(QStringLiteral("diary.qx-")));
    QVERIFY(other != base);
    QCOMPARE(RecoveryFile::Read(second.doc.Recovery().FilePath()).value().projectText,
             OneExerciseProject("Box Squat"));

    Window untitled;
    Window untitledToo;
    for (Window* window : {&untitled, &untitledToo}) {
        QVERIFY(ProjectEdits(window->doc).Add(CPraxis()));
        QVERIFY(window->doc.Recovery().WriteNow());
    }
    QCOMPARE(QFileInfo(untitled.doc.Recovery().FilePath()).fileName(),
             QStringLiteral("untitled.qxr"));
    QCOMPARE(QFileInfo(untitledToo.doc.Recovery().FilePath()).fileName(),
             QStringLiteral("untitled-2.qxr"));
    QCOMPARE(RecoveryFiles().size(), 5);
}

// A write that cannot be finished (the file may not grow) replaces nothing:
// the file holds the last whole write, and the window's status bar says why.
void TestProjectRecovery::failedWriteKeepsTheLastWholeFile()
{
    const QString diary = WriteDiary();
    Window window;
    OpenAndRename(window, diary);
    const QString file = window.doc.Recovery().FilePath();
    QVERIFY(ProjectEdits(window.doc)
                .SetText<CPraxis>(5, &CPraxis::descr, QString(4000, u'x'), "UNDO_PRAXIS_DESCR"));
    QSignalSpy failed(&window.doc.Recovery(), &ProjectRecovery::failed);
    {
        const FileSizeLimit limit(1000);
        if (!limit.Available())
            QSKIP("this system cannot limit the size of files");
        QVERIFY(!window.doc.Recovery().WriteNow());
    }
    QCOMPARE(failed.count(), 1);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.startsWith(QStringLiteral(
                 "The changes cannot be kept for a recovery after a crash: writing \"")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("File too large")), qPrintable(message));
    QCOMPARE(window.view.note, message);
    QCOMPARE(RecoveryFile::Read(file).value().projectText, kRenamed);
    QCOMPARE(RecoveryFiles().size(), 1);
}

void TestProjectRecovery::goneWhenNothingIsUnsaved_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Save") << "save";
    QTest::newRow("Save As") << "save as";
    QTest::newRow("Close") << "close";
    QTest::newRow("New") << "new";
    QTest::newRow("Open") << "open";
    QTest::newRow("undone to the saved state") << "undo";
    QTest::newRow("the window ends") << "end";
}

// Whatever leaves nothing unsaved takes the file and its lock away; the
// project's file is written only by a save.
void TestProjectRecovery::goneWhenNothingIsUnsaved()
{
    QFETCH(QString, how);
    const QString diary = WriteDiary();
    const QString other = WriteDiary(QStringLiteral("other.qx"));
    auto window = std::make_unique<Window>();
    OpenAndRename(*window, diary);
    const QString file = window->doc.Recovery().FilePath();
    QCOMPARE(RecoveryFiles().size(), 1);
    CAthlodexDoc& doc = window->doc;
    if (how == "save") {
        QVERIFY(doc.SaveProject());
    } else if (how == "save as") {
        m_prompts->ChooseFile(m_dir->filePath(QStringLiteral("copy.qx")));
        QVERIFY(doc.SaveProjectAs());
        QCOMPARE(m_prompts->TakeLog(), QStringList{"save: Athlodex Files (*.qx)"});
    } else if (how == "close" || how == "new" || how == "open") {
        m_prompts->AnswerNo();
        if (how == "close")
            doc.CloseProject();
        else if (how == "new")
            QVERIFY(doc.OnNewDocument());
        else
            QVERIFY(doc.OpenProjectFile(other));
        QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
        QCOMPARE(FileBytes(diary), OneExerciseProject("Squat"));
    } else if (how == "undo") {
        QVERIFY(doc.Undo());
    } else {
        window.reset();
    }
    QCOMPARE(RecoveryFiles(), QStringList());
    QVERIFY(!QFileInfo::exists(file + QStringLiteral(".lock")));
    // New leaves the changed flag as it was: the empty project is then a
    // changed one, written down in its turn.
    if (window && how != "new")
        QVERIFY(!window->doc.Recovery().IsWriteDue());
}

// Started again after a crash, the project's file opens as it is, then the
// question: Restore shows the changes, unsaved; Save writes them.
void TestProjectRecovery::restoredAfterACrash()
{
    CrashAfterRename();
    if (QTest::currentTestFailed())
        return;
    const QString diary = m_strDiary;

    Window window;
    m_prompts->Choose(0);
    QVERIFY(window.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList{Question(diary)});
    QCOMPARE(window.ExerciseNames(), QStringList{"Front Squat"});
    QVERIFY(window.doc.IsChanged());
    QCOMPARE(window.doc.ProjectPath(), diary);
    QCOMPARE(FileBytes(diary), OneExerciseProject("Squat"));
    // The window took the file over: it is neither offered to another
    // window nor left behind.
    QCOMPARE(window.doc.Recovery().FilePath(), m_strCrashed);
    QVERIFY(ProjectRecovery::OrphansOf(diary).empty());

    QVERIFY(window.doc.SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QCOMPARE(FileBytes(diary), kRenamed);
    QVERIFY(!window.doc.IsChanged());
    QCOMPARE(RecoveryFiles(), QStringList());
}

// Discard removes the file; the project stays as its file holds it, and the
// next opening asks nothing.
void TestProjectRecovery::discardedAfterACrash()
{
    CrashAfterRename();
    if (QTest::currentTestFailed())
        return;
    const QString diary = m_strDiary;

    {
        Window window;
        m_prompts->Choose(1);
        QVERIFY(window.doc.OpenProjectFile(diary));
        QCOMPARE(m_prompts->TakeLog(), QStringList{Question(diary)});
        QCOMPARE(window.ExerciseNames(), QStringList{"Squat"});
        QVERIFY(!window.doc.IsChanged());
        QCOMPARE(RecoveryFiles(), QStringList());
    }
    Window again;
    QVERIFY(again.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QCOMPARE(FileBytes(diary), OneExerciseProject("Squat"));
}

// Another program wrote the project's file after the crash: the question
// says so. Cancel leaves the file for the next time: this window's own
// changes go to a file of their own.
void TestProjectRecovery::fileChangedOnDiskIsTold()
{
    CrashAfterRename();
    if (QTest::currentTestFailed())
        return;
    const QString diary = m_strDiary;
    QVERIFY(ReplaceFile(diary, OneExerciseProject("Deadlift")));

    Window window;
    m_prompts->Choose(-1);
    QVERIFY(window.doc.OpenProjectFile(diary));
    const QString name = QDir::toNativeSeparators(diary);
    QCOMPARE(
        m_prompts->TakeLog(),
        QStringList{"choose: Athlodex was not closed properly. Restore the changes made to \"" +
                    name + "\" since it was last saved?\n\n\"" + name +
                    "\" has been changed on disk since these changes were made: saved, they "
                    "replace what it holds now. " +
                    kRestore});
    QCOMPARE(window.ExerciseNames(), QStringList{"Deadlift"});
    QVERIFY(ProjectEdits(window.doc).Rename<CPraxis>(5, QStringLiteral("Romanian Deadlift")));
    QVERIFY(window.doc.Recovery().WriteNow());
    QVERIFY(window.doc.Recovery().FilePath() != m_strCrashed);
    QCOMPARE(RecoveryFile::Read(m_strCrashed).value().projectText, kRenamed);
    QCOMPARE(RecoveryFiles().size(), 2);
    QCOMPARE(ProjectRecovery::OrphansOf(diary).size(), size_t(1));
}

// The file of a window that still runs is that window's: a second window
// on the same project is not offered it.
void TestProjectRecovery::runningWindowsAreNotOffered()
{
    const QString diary = WriteDiary();
    Window running;
    OpenAndRename(running, diary);
    Window second;
    m_prompts->Choose(1);
    QVERIFY(second.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog().size(), 1); // the lock's question, no other
    QVERIFY(ProjectRecovery::OrphansOf(diary).empty());
}

// A window that ended between writing its project and removing its
// recovery file left nothing unsaved: the file goes without a question.
void TestProjectRecovery::savedButNotRemovedIsNotAsked()
{
    CrashAfterRename();
    if (QTest::currentTestFailed())
        return;
    const QString diary = m_strDiary;
    QVERIFY(WriteInPlace(diary, kRenamed));

    Window window;
    QVERIFY(window.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QCOMPARE(RecoveryFiles(), QStringList());
}

// A picture chosen since the last save is in the recovery itself (the file
// beside the project still holds the old one); a picture the folder holds is
// not copied. Restored and saved, the new picture is the file's.
void TestProjectRecovery::changedPictureIsKept()
{
    const QString diary = m_dir->filePath(QStringLiteral("diary.qx"));
    QVERIFY(WriteInPlace(diary, "<PraxisArray>\n<praxis id=5 name=\"Squat\" muscle=\"\" descr=\"\" "
                                "img=\"5.jpg\"></praxis>\n<praxis id=6 name=\"Row\" muscle=\"\" "
                                "descr=\"\" img=\"6.jpg\"></praxis>\n</PraxisArray>\n"));
    const QByteArray old = Jpeg(10);
    const QByteArray row = Jpeg(200);
    const QByteArray chosen = Jpeg(90);
    QVERIFY(WriteInPlace(m_dir->filePath(QStringLiteral("5.jpg")), old));
    QVERIFY(WriteInPlace(m_dir->filePath(QStringLiteral("6.jpg")), row));

    auto crashed = std::make_unique<Window>();
    QVERIFY(crashed->doc.OpenProjectFile(diary));
    QVERIFY(ProjectEdits(crashed->doc).SetPicture(5, PictureFile::FromBytes(chosen)));
    QVERIFY(crashed->doc.Recovery().WriteNow());
    const std::optional<RecoveryFile> recovery =
        RecoveryFile::Read(crashed->doc.Recovery().FilePath());
    QVERIFY(recovery);
    QCOMPARE(recovery->pictures.size(), 1);
    QCOMPARE(recovery->pictures.at(0).praxisId, 5);
    QCOMPARE(recovery->pictures.at(0).jpeg, chosen);
    Crash(crashed);
    QCOMPARE(FileBytes(m_dir->filePath(QStringLiteral("5.jpg"))), old);

    Window window;
    m_prompts->Choose(0);
    QVERIFY(window.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList{Question(diary)});
    QVERIFY(window.doc.PraxisArray().at(0).picture && window.doc.PraxisArray().at(1).picture);
    QCOMPARE(window.doc.PraxisArray().at(0).picture->FileBytes(), chosen);
    QCOMPARE(window.doc.PraxisArray().at(1).picture->FileBytes(), row);
    QVERIFY(window.doc.SaveProject());
    QCOMPARE(FileBytes(m_dir->filePath(QStringLiteral("5.jpg"))), chosen);
    QCOMPARE(FileBytes(m_dir->filePath(QStringLiteral("6.jpg"))), row);
}

// A project never saved has a recovery too, pictures and all; offered on
// a window without a project file, Restore shows it changed and without a
// file, so Save asks where.
void TestProjectRecovery::projectNeverSavedIsRecovered()
{
    auto crashed = std::make_unique<Window>();
    CPraxis plank;
    plank.id = 9;
    plank.SetName(QStringLiteral("Plank"));
    QVERIFY(ProjectEdits(crashed->doc).Add(plank));
    const QByteArray chosen = Jpeg(120);
    QVERIFY(ProjectEdits(crashed->doc).SetPicture(9, PictureFile::FromBytes(chosen)));
    QVERIFY(crashed->doc.Recovery().WriteNow());
    Crash(crashed);

    Window window;
    m_prompts->Choose(0);
    window.doc.OfferRecovery();
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{"choose: Athlodex was not closed properly. Restore the changes made to "
                         "\"Untitled\" since it was last saved? " +
                         kRestore});
    QCOMPARE(window.ExerciseNames(), QStringList{"Plank"});
    QVERIFY(window.doc.PraxisArray().at(0).picture);
    QCOMPARE(window.doc.PraxisArray().at(0).picture->FileBytes(), chosen);
    QVERIFY(window.doc.IsChanged());
    QCOMPARE(window.doc.ProjectPath(), QString());

    const QString saved = m_dir->filePath(QStringLiteral("plank.qx"));
    m_prompts->ChooseFile(saved);
    QVERIFY(window.doc.SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList{"save: Athlodex Files (*.qx)"});
    QCOMPARE(FileBytes(m_dir->filePath(QStringLiteral("9.jpg"))), chosen);
    QCOMPARE(RecoveryFiles(), QStringList());
}

QTEST_GUILESS_MAIN(TestProjectRecovery)
#include "tst_projectrecovery.moc"
