#include "documentrecords.h"
#include "documenttestcase.h"
#include "documentwindow.h"
#include "filebytes.h"
#include "format/projectfilestamp.h"
#include "otherprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

using State = ProjectFileStamp::State;

const QString kSaveDialog = QStringLiteral("save: Athlodex Files (*.qx)");

// What another program does to a stamped file, and what the stamp then says.
const std::pair<const char*, State> kChanges[] = {
    {"none", State::Same},
    {"same size, other bytes", State::Changed},
    {"same size, other bytes, time put back", State::Changed},
    {"one byte more", State::Changed},
    {"touched", State::Same},
    {"replaced by the same bytes", State::Same},
    {"deleted", State::Gone},
    {"a folder in its place", State::Changed},
};

bool SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

using Window = DocumentWindow;

} // namespace

// What a window knows of its project's file, and what it does when another
// program changed the file behind it: Save asks before it writes over the
// change, and the window offers to read the file again; its own saves are
// never taken for such a change.
class TestProjectFileStamp : public DocumentTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void compare_data();
    void compare();
    void saveAsksWhenTheFileChanged_data();
    void saveAsksWhenTheFileChanged();
    void ownSavesAreNoChange();
    void offersToReadAChangedFileAgain();
    void reloadAsksBeforeDiscardingChanges();

private:
    QString Path(const char* name) const { return m_dir->filePath(QLatin1String(name)); }
    QString Changed(const QString& path) const;
    QString SaveQuestion(const QString& path) const;
    void Change(const QString& path, const QString& change);
    // The project at `path` (Squat) opened in `window` and renamed there
    // (Front squat), then written by another program (Row).
    void ChangeOnBothSides(Window& window, const QString& path);

    // Files last written more than the clock's resolution before any test
    // stamps them, one for each row of compare() stamped as read or written.
    QTemporaryDir m_aged;
};

// The files of compare() on an old file, made once.
void TestProjectFileStamp::initTestCase()
{
    DocumentTestCase::initTestCase();
    for (const char* kind : {"read", "written"})
        for (const auto& [change, state] : kChanges)
            QVERIFY(WriteInPlace(m_aged.filePath(QStringLiteral("%1, %2").arg(kind, change)),
                                 OneExerciseProject("Squat")));
    // Two seconds and a little: the stamps of these files are not taken in
    // the tick of the clock they were written in.
    QTest::qSleep(2100);
}

// The first paragraph of every question about a changed file.
QString TestProjectFileStamp::Changed(const QString& path) const
{
    return "\"" + QDir::toNativeSeparators(path) +
           "\" has been changed by another program (or on another computer) since it was opened "
           "or last saved here.\n\n";
}

QString TestProjectFileStamp::SaveQuestion(const QString& path) const
{
    return "choose: " + Changed(path) +
           "Saving over it replaces those changes with this window's project. Save the project "
           "under another name instead? [Save As... | Overwrite]";
}

void TestProjectFileStamp::ChangeOnBothSides(Window& window, const QString& path)
{
    QVERIFY(WriteInPlace(path, OneExerciseProject("Squat")));
    QVERIFY(window.doc.OpenProjectFile(path));
    QVERIFY(RenameFirstExercise(window.doc, QStringLiteral("Front squat")));
    QVERIFY(WriteInPlace(path, OneExerciseProject("Row")));
}

void TestProjectFileStamp::compare_data()
{
    QTest::addColumn<QString>("stamped");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("state");
    for (const char* stamped : {"read", "written", "in the tick of the change"}) {
        for (const auto& [change, state] : kChanges) {
            QTest::addRow("%s, %s", stamped, change)
                << QString::fromLatin1(stamped) << QString::fromLatin1(change) << int(state);
        }
    }
}

// What another program does to the file at `path`.
void TestProjectFileStamp::Change(const QString& path, const QString& change)
{
    const QByteArray squat = OneExerciseProject("Squat");
    const QDateTime modified = QFileInfo(path).lastModified();
    if (change == "same size, other bytes") {
        QVERIFY(WriteInPlace(path, OneExerciseProject("Sqaut")));
    } else if (change == "same size, other bytes, time put back") {
        QVERIFY(WriteInPlace(path, OneExerciseProject("Sqaut")));
        QVERIFY(SetModified(path, modified));
    } else if (change == "one byte more") {
        QVERIFY(WriteInPlace(path, squat + '\n'));
    } else if (change == "touched") {
        QVERIFY(SetModified(path, modified.addSecs(60)));
    } else if (change == "replaced by the same bytes") {
        QVERIFY(ReplaceFile(path, squat));
    } else if (change == "deleted") {
        QVERIFY(QFile::remove(path));
    } else if (change == "a folder in its place") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    }
}

// Whatever another program did to the file, the stamp tells whether the
// file still holds the bytes stamped; asked twice, it answers the same.
// Stamped as read or as written, the file was written long before; "in the
// tick of the change", the other program's write came so soon after the
// stamp's times were taken that the file system's clock shows none of it:
// the times of the stamp are those of the file after the change, its bytes
// those before, and only the bytes can tell.
void TestProjectFileStamp::compare()
{
    QFETCH(QString, stamped);
    QFETCH(QString, change);
    QFETCH(int, state);
    const QByteArray squat = OneExerciseProject("Squat");
    ProjectFileStamp stamp;
    if (stamped == "in the tick of the change") {
        const QString path = Path("diary.qx");
        QVERIFY(WriteInPlace(path, squat));
        // A file that goes is stamped while it is there.
        const bool goes = change == "deleted" || change == "a folder in its place";
        if (goes)
            stamp = ProjectFileStamp::TimesOf(path).WithBytes(squat);
        Change(path, change);
        if (!goes)
            stamp = ProjectFileStamp::TimesOf(path).WithBytes(squat);
        QVERIFY(!QTest::currentTestFailed() && stamp.IsKnown());
        QCOMPARE(int(stamp.Compare(path)), state);
        QCOMPARE(int(stamp.Compare(path)), state);
        return;
    }
    const QString path = m_aged.filePath(QStringLiteral("%1, %2").arg(stamped, change));
    stamp = stamped == "read" ? ProjectFileStamp::TimesOf(path).WithBytes(FileBytes(path))
                              : ProjectFileStamp::OfFile(path);
    QVERIFY(stamp.IsKnown());
    Change(path, change);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(int(stamp.Compare(path)), state);
    QCOMPARE(int(stamp.Compare(path)), state);
}

void TestProjectFileStamp::saveAsksWhenTheFileChanged_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QByteArray>("exercise"); // in the project's file afterwards
    QTest::newRow("Cancel") << -1 << false << QByteArray("Row");
    QTest::newRow("Save As") << 0 << true << QByteArray("Row");
    QTest::newRow("Overwrite") << 1 << true << QByteArray("Front squat");
}

// Another program changed the file while it was open: Save asks, and only
// Overwrite writes over that program's change. Once the window has saved,
// its next Save asks nothing; after Cancel it asks again.
void TestProjectFileStamp::saveAsksWhenTheFileChanged()
{
    QFETCH(int, choice);
    QFETCH(bool, saved);
    QFETCH(QByteArray, exercise);
    const QString diary = Path("diary.qx");
    const QString copy = Path("copy.qx");
    Window window;
    ChangeOnBothSides(window, diary);
    QCOMPARE(window.doc.CheckFileOnDisk(), State::Changed);

    const QString question = SaveQuestion(diary);
    m_prompts->Choose(choice);
    if (choice == 0)
        m_prompts->ChooseFile(copy);
    QCOMPARE(window.doc.SaveProject(), saved);
    QCOMPARE(m_prompts->TakeLog(),
             (choice == 0 ? QStringList{question, kSaveDialog} : QStringList{question}));
    QCOMPARE(FileBytes(diary), OneExerciseProject(exercise));
    QCOMPARE(window.doc.IsChanged(), !saved);
    QCOMPARE(window.doc.ProjectPath(), choice == 0 ? copy : diary);
    if (choice == 0)
        QCOMPARE(FileBytes(copy), OneExerciseProject("Front squat"));

    if (!saved)
        m_prompts->Choose(-1);
    QCOMPARE(window.doc.SaveProject(), saved);
    QCOMPARE(m_prompts->TakeLog(), saved ? QStringList() : QStringList{question});
}

// What the window wrote itself is no change: saving again, after Save As,
// or after the file was only touched asks nothing, and nothing is offered.
void TestProjectFileStamp::ownSavesAreNoChange()
{
    const QString diary = Path("diary.qx");
    QVERIFY(WriteInPlace(diary, OneExerciseProject("Squat")));
    Window window;
    QVERIFY(window.doc.OpenProjectFile(diary));
    QVERIFY(RenameFirstExercise(window.doc, QStringLiteral("Front squat")));
    QVERIFY(window.doc.SaveProject());
    QVERIFY(RenameFirstExercise(window.doc, QStringLiteral("Back squat")));
    QVERIFY(window.doc.SaveProject());
    QCOMPARE(window.doc.CheckFileOnDisk(), State::Same);
    window.doc.OfferReload();

    m_prompts->ChooseFile(Path("copy.qx"));
    QVERIFY(window.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    QVERIFY(SetModified(Path("copy.qx"), QDateTime::currentDateTime().addSecs(60)));
    QVERIFY(window.doc.SaveProject());
    window.doc.OfferReload();
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QCOMPARE(FileBytes(Path("copy.qx")), OneExerciseProject("Back squat"));
}

// A change of the file is offered for reading once: declined, the same
// change is not offered again, a later one is; accepted, the window shows
// what the file holds now and saves without a question.
void TestProjectFileStamp::offersToReadAChangedFileAgain()
{
    const QString diary = Path("diary.qx");
    QVERIFY(WriteInPlace(diary, OneExerciseProject("Squat")));
    Window window;
    QVERIFY(window.doc.OpenProjectFile(diary));
    window.doc.OfferReload();
    QCOMPARE(m_prompts->TakeLog(), QStringList());

    const QString offer = "ask: " + Changed(diary) + "Read it again, to show what it holds now?";
    QVERIFY(WriteInPlace(diary, OneExerciseProject("Row")));
    m_prompts->AnswerNo();
    window.doc.OfferReload();
    window.doc.OfferReload();
    QCOMPARE(m_prompts->TakeLog(), QStringList{offer});
    QCOMPARE(window.ExerciseNames(), QStringList{"Squat"});

    QVERIFY(ReplaceFile(diary, OneExerciseProject("Bench press")));
    m_prompts->AnswerYes();
    window.doc.OfferReload();
    QCOMPARE(m_prompts->TakeLog(), QStringList{offer});
    QCOMPARE(window.ExerciseNames(), QStringList{"Bench press"});
    QVERIFY(!window.doc.IsChanged());
    QCOMPARE(window.doc.CheckFileOnDisk(), State::Same);
    window.doc.SetChanged();
    QVERIFY(window.doc.SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// With changes not saved, the offer says they would be lost; declined, they
// stay, and Save still asks before writing over the other program's change.
void TestProjectFileStamp::reloadAsksBeforeDiscardingChanges()
{
    const QString diary = Path("diary.qx");
    Window window;
    ChangeOnBothSides(window, diary);

    const QString offer = "ask: " + Changed(diary) +
                          "Read it again, to show what it holds now? The changes made here since "
                          "the last save would be lost.";
    m_prompts->AnswerNo();
    window.doc.OfferReload();
    QCOMPARE(m_prompts->TakeLog(), QStringList{offer});
    QCOMPARE(window.ExerciseNames(), QStringList{"Front squat"});
    QVERIFY(window.doc.IsChanged());
    m_prompts->Choose(-1);
    QVERIFY(!window.doc.SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList{SaveQuestion(diary)});

    QVERIFY(WriteInPlace(diary, OneExerciseProject("Bench")));
    m_prompts->AnswerYes();
    window.doc.OfferReload();
    QCOMPARE(m_prompts->TakeLog(), QStringList{offer});
    QCOMPARE(window.ExerciseNames(), QStringList{"Bench"});
    QVERIFY(!window.doc.IsChanged());
}

QTEST_GUILESS_MAIN(TestProjectFileStamp)
#include "tst_projectfilestamp.moc"
