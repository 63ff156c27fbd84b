#include "commands/projectedits.h"
#include "documentrecords.h"
#include "documenttestcase.h"
#include "documentwindow.h"
#include "endedprocess.h"
#include "filebytes.h"
#include "format/projectbackups.h"
#include "format/projectlock.h"
#include "format/projectwriter.h"
#include "lockquestion.h"
#include "sparsefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <unistd.h>
#endif

namespace {

const QString kSaveDialog = QStringLiteral("save: Athlodex Files (*.qx)");

using Window = DocumentWindow;

// Writes at `lockFile` the lock file this process would write, with some of
// its lines put in: 0 the process id, 2 the host's name, 3 the host's id.
bool WriteLockFile(const QString& lockFile, const QMap<int, QByteArray>& lines)
{
    QList<QByteArray> contents;
    {
        QLockFile real(lockFile);
        if (!real.tryLock(0))
            return false;
        QFile file(lockFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        contents = file.readAll().split('\n');
    }
    for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
        if (line.key() >= contents.size())
            return false;
        contents[line.key()] = line.value();
    }
    QFile file(lockFile);
    const QByteArray bytes = contents.join('\n');
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A second name of the file `target`, in any folder of its file system.
bool HardLink(const QString& target, const QString& link)
{
#ifdef Q_OS_WIN
    return CreateHardLinkW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(link).utf16()),
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()), nullptr);
#else
    return ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
#endif
}

} // namespace

// The lock file beside an open project: a second window on the same file is
// warned and opens it read-only, anyway or not at all; the lock goes with
// the project; a lock of a process that has ended on this computer is taken
// over, one of another computer never.
class TestProjectLock : public DocumentTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void secondWindowIsWarned_data();
    void secondWindowIsWarned();
    void readOnlyNeverSavesOverTheFile();
    void saveAsOverAFileOpenElsewhereIsRefused();
    void lockGoesWithTheProject_data();
    void lockGoesWithTheProject();
    void reopeningKeepsTheLock();
    void staleLockIsTakenOver();
    void lockOfAnotherComputerIsKept_data();
    void lockOfAnotherComputerIsKept();
    void sameFileUnderAnotherPath_data();
    void sameFileUnderAnotherPath();
    void hardLinkInAnotherFolder();
    void unreadableLockIsAskedAboutOnce_data();
    void unreadableLockIsAskedAboutOnce();
    void saveAsOverAnUnreadableLock();

private:
    // A project file with the exercises `names`.
    QString WriteProject(const QString& name, const QStringList& names);
    // A lock file that says nothing, of the kind `kind`, beside `path`.
    bool PutUnreadableLock(const QString& path, const QString& kind) const;
    QString UnreadableQuestion(const QString& path) const;
    // The message refusing Save As over `path`, which this process holds.
    static QString Refused(const QString& path);
    // `path` opened in `first`, then read-only in `second` after the warning.
    void OpenTwice(Window& first, Window& second, const QString& path);
};

QString TestProjectLock::WriteProject(const QString& name, const QStringList& names)
{
    ProjectRecords records;
    for (const QString& exercise : names) {
        CPraxis praxis;
        praxis.id = static_cast<qint32>(records.praxis.size() + 1);
        praxis.SetName(exercise);
        records.praxis.append(praxis);
    }
    const QString path = m_dir->filePath(name);
    ProjectWriter writer(records, path, CodePage::Utf8());
    if (!writer.Save())
        qWarning() << "cannot write" << path;
    return path;
}

QString TestProjectLock::Refused(const QString& path)
{
    return QStringLiteral("message: \"%1\" is open in another Athlodex (process %2 on %3), so it "
                          "is not saved over. Save the project under another name.")
        .arg(QDir::toNativeSeparators(path))
        .arg(QCoreApplication::applicationPid())
        .arg(LockHost());
}

void TestProjectLock::OpenTwice(Window& first, Window& second, const QString& path)
{
    QVERIFY(first.doc.OpenProjectFile(path));
    m_prompts->Choose(0);
    QVERIFY(second.doc.OpenProjectFile(path));
    QCOMPARE(m_prompts->TakeLog(), QStringList{LockQuestion(path)});
    QVERIFY(second.doc.IsReadOnly());
}

void TestProjectLock::secondWindowIsWarned_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("Cancel: the shown project stays") << -1 << false << false;
    QTest::newRow("Open Read-Only") << 0 << true << true;
    QTest::newRow("Open Anyway") << 1 << true << false;
}

void TestProjectLock::secondWindowIsWarned()
{
    QFETCH(int, choice);
    QFETCH(bool, opened);
    QFETCH(bool, readOnly);
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString other = WriteProject(QStringLiteral("other.qx"), {"Row"});
    Window first;
    QVERIFY(first.doc.OpenProjectFile(diary));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
    QCOMPARE(m_prompts->TakeLog(), QStringList());

    Window second;
    QVERIFY(second.doc.OpenProjectFile(other));
    m_prompts->Choose(choice);
    QCOMPARE(second.doc.OpenProjectFile(diary), opened);
    QCOMPARE(m_prompts->TakeLog(), QStringList{LockQuestion(diary)});
    QCOMPARE(second.doc.ProjectPath(), opened ? diary : other);
    QCOMPARE(second.ExerciseNames(), opened ? QStringList{"Squat"} : QStringList{"Row"});
    QCOMPARE(second.doc.IsReadOnly(), readOnly);
    // The second window's lock of its former project went with it; the first
    // window keeps the lock of the diary whatever the second chose.
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral(".other.qx.lock"))), !opened);
    first.doc.CloseProject();
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
}

// Save of a project open read-only offers Save As only; the file stays as it
// was, and Save As under another name makes the project editable there.
void TestProjectLock::readOnlyNeverSavesOverTheFile()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QByteArray before = FileBytes(diary);
    Window first;
    Window second;
    OpenTwice(first, second, diary);
    QVERIFY(RenameFirstExercise(second.doc, QStringLiteral("Front squat")));

    const QString question =
        "choose: \"" + QDir::toNativeSeparators(diary) +
        "\" is open read-only: another Athlodex has it open. Save the project under another "
        "name? [Save As...]";
    m_prompts->Choose(-1);
    QVERIFY(!second.doc.SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList{question});
    QVERIFY(second.doc.IsChanged());

    // The save question on closing leads to the same offer.
    m_prompts->AnswerYes().Choose(-1);
    second.doc.CloseProject();
    QCOMPARE(m_prompts->TakeLog(), (QStringList{"ask: Save project?", question}));
    QCOMPARE(second.ExerciseNames(), QStringList{"Front squat"});
    QCOMPARE(FileBytes(diary), before);
    QCOMPARE(ProjectBackups::Of(diary).size(), 0);

    const QString copy = m_dir->filePath(QStringLiteral("copy.qx"));
    m_prompts->Choose(0).ChooseFile(copy);
    QVERIFY(second.doc.SaveProject());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{question, kSaveDialog}));
    QCOMPARE(second.doc.ProjectPath(), copy);
    QVERIFY(!second.doc.IsReadOnly());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral(".copy.qx.lock"))));
    QCOMPARE(FileBytes(diary), before);
    QVERIFY(second.doc.SaveProject()); // now Save writes its own file
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// Whichever way the save comes, a file another window has open is not
// written: Save As over it from a read-only copy, or from another project.
void TestProjectLock::saveAsOverAFileOpenElsewhereIsRefused()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString other = WriteProject(QStringLiteral("other.qx"), {"Row"});
    const QByteArray before = FileBytes(diary);
    Window first;
    Window second;
    OpenTwice(first, second, diary);

    const QString refused = Refused(diary);
    m_prompts->ChooseFile(diary);
    QVERIFY(!second.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, refused}));
    QVERIFY(second.doc.IsReadOnly());

    Window third;
    QVERIFY(third.doc.OpenProjectFile(other));
    m_prompts->ChooseFile(diary);
    QVERIFY(!third.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, refused}));
    QCOMPARE(third.doc.ProjectPath(), other);
    QCOMPARE(FileBytes(diary), before);

    // Once the first window has closed it, the read-only copy may take it.
    first.doc.CloseProject();
    m_prompts->ChooseFile(diary);
    QVERIFY(second.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    QVERIFY(!second.doc.IsReadOnly());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
}

void TestProjectLock::lockGoesWithTheProject_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Close") << "close";
    QTest::newRow("New") << "new";
    QTest::newRow("another project opened") << "open";
    QTest::newRow("a backup opened") << "backup";
    QTest::newRow("the window closed") << "destroyed";
}

// However the project stops being shown, its lock file goes, and another
// window then opens it without a warning.
void TestProjectLock::lockGoesWithTheProject()
{
    QFETCH(QString, ending);
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString other = WriteProject(QStringLiteral("other.qx"), {"Row"});
    const QString lockFile = m_dir->filePath(QStringLiteral(".diary.qx.lock"));
    auto first = std::make_unique<Window>();
    QVERIFY(first->doc.OpenProjectFile(diary));
    QVERIFY(QFile::exists(lockFile));
    QFile lock(lockFile);
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
    lock.close();

    if (ending == "close") {
        first->doc.CloseProject();
    } else if (ending == "new") {
        m_prompts->AnswerNo();
        QVERIFY(first->doc.OnNewDocument());
        QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
        QCOMPARE(first->doc.ProjectPath(), QString());
    } else if (ending == "open") {
        QVERIFY(first->doc.OpenProjectFile(other));
    } else if (ending == "backup") {
        QFile::copy(other, m_dir->filePath(QStringLiteral("kept.qx")));
        QVERIFY(first->doc.OpenBackup(m_dir->filePath(QStringLiteral("kept.qx")), diary));
    } else {
        first.reset();
    }
    QVERIFY(!QFile::exists(lockFile));

    Window second;
    QVERIFY(second.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(!second.doc.IsReadOnly());
}

// Reading the shown file again (another code page) is no second window.
void TestProjectLock::reopeningKeepsTheLock()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    Window first;
    QVERIFY(first.doc.OpenProjectFile(diary));
    QVERIFY(first.doc.ReopenWithCodePage(CodePage::Utf8()));
    QVERIFY(first.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
    QVERIFY(!first.doc.IsReadOnly());

    // A window reading it read-only stays read-only when it reads it again.
    Window second;
    m_prompts->Choose(0);
    QVERIFY(second.doc.OpenProjectFile(diary));
    QVERIFY(second.doc.ReopenWithCodePage(CodePage::Utf8()));
    QCOMPARE(m_prompts->TakeLog(), QStringList{LockQuestion(diary)});
    QVERIFY(second.doc.IsReadOnly());
}

// A lock left by an Athlodex that ended without removing it (a crash, a
// power cut) holds nothing: the project opens without a warning and the
// lock becomes this window's.
void TestProjectLock::staleLockIsTakenOver()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString lockFile = m_dir->filePath(QStringLiteral(".diary.qx.lock"));
    const qint64 ended = EndedProcessId();
    QVERIFY(ended > 0);
    QVERIFY(WriteLockFile(lockFile, {{0, QByteArray::number(ended)}}));

    Window window;
    QVERIFY(window.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(!window.doc.IsReadOnly());
    QFile file(lockFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
}

void TestProjectLock::lockOfAnotherComputerIsKept_data()
{
    QTest::addColumn<int>("ageSeconds");
    QTest::newRow("written a minute ago") << 60;
    QTest::newRow("written a week ago") << 7 * 24 * 3600;
}

// A project in a folder that computers share: whether the Athlodex holding
// it on another computer still runs cannot be told from here, and a project
// may stay open for days, so its lock holds whatever its age (and whatever
// runs under its process id here). The question names the other computer.
void TestProjectLock::lockOfAnotherComputerIsKept()
{
    QFETCH(int, ageSeconds);
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString lockFile = m_dir->filePath(QStringLiteral(".diary.qx.lock"));
    const qint64 ended = EndedProcessId();
    QVERIFY(ended > 0);
    QVERIFY(WriteLockFile(lockFile, {{0, QByteArray::number(ended)},
                                     {2, "gym-laptop"},
                                     {3, "0123456789abcdef0123456789abcdef"}}));
    {
        QFile file(lockFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    }
    const QByteArray written = FileBytes(lockFile);

    Window window;
    m_prompts->Choose(0);
    QVERIFY(window.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{LockQuestion(diary, ended, QStringLiteral("gym-laptop"))});
    QVERIFY(window.doc.IsReadOnly());
    QCOMPARE(FileBytes(lockFile), written);
}

void TestProjectLock::sameFileUnderAnotherPath_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::newRow("a folder and back") << "sub/../diary.qx";
    QTest::newRow("a dot step") << "./diary.qx";
#ifndef Q_OS_WIN // QFile::link makes a shortcut there, which the file system does not follow
    QTest::newRow("a symbolic link to the file") << "link.qx";
    QTest::newRow("through a linked folder") << "linked/diary.qx";
    // "far/hop" leads to "sub": its ".." is the project's folder, not "far".
    QTest::newRow("a linked folder and back") << "far/hop/../diary.qx";
#endif
}

// A project is one file however its path is spelled: a second window that
// reaches the file another way is warned, its Save As over it is refused,
// and the window that has it open reads it again under any name.
void TestProjectLock::sameFileUnderAnotherPath()
{
    QFETCH(QString, spelling);
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    QVERIFY(QFile::link(diary, m_dir->filePath(QStringLiteral("link.qx"))));
    QVERIFY(QFile::link(m_dir->path(), m_dir->filePath(QStringLiteral("linked"))));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("far")));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("sub")),
                        m_dir->filePath(QStringLiteral("far/hop"))));
    const QString other = m_dir->path() + u'/' + spelling;

    Window first;
    QVERIFY(first.doc.OpenProjectFile(other));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    // The lock lies beside the file itself, named after it.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral(".*.lock")}, QDir::Files | QDir::Hidden),
             QStringList{".diary.qx.lock"});

    Window second;
    m_prompts->Choose(-1);
    QVERIFY(!second.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList{LockQuestion(diary)});

    const QString refused = Refused(other);
    m_prompts->ChooseFile(other);
    QVERIFY(!second.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, refused}));

    // The first window reads its own file again, without a question.
    QVERIFY(first.doc.OpenProjectFile(diary));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(!first.doc.IsReadOnly());
    first.doc.CloseProject();
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral(".diary.qx.lock"))));
}

// A hard link in another folder has no lock beside it: the project is known
// open by the file's identity. A save puts a new file in the project's
// place; links made to it afterwards find it open as well, also after the
// window read it again under another name and saved it there.
void TestProjectLock::hardLinkInAnotherFolder()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("elsewhere")));
    const QString link = m_dir->filePath(QStringLiteral("elsewhere/diary.qx"));
    QVERIFY(HardLink(diary, link));

    Window first;
    QVERIFY(first.doc.OpenProjectFile(diary));
    Window second;
    m_prompts->Choose(-1);
    QVERIFY(!second.doc.OpenProjectFile(link));
    QCOMPARE(m_prompts->TakeLog(), QStringList{LockQuestion(link)});
    m_prompts->ChooseFile(link);
    QVERIFY(!second.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, Refused(link)}));
    QCOMPARE(FileBytes(link), FileBytes(diary));

    const auto saveAndLink = [&](const QString& name) {
        const QString path = m_dir->filePath(QStringLiteral("elsewhere/") + name + ".qx");
        return RenameFirstExercise(first.doc, name) && first.doc.SaveProject() &&
                       HardLink(first.doc.ProjectPath(), path)
                   ? path
                   : QString();
    };
    const QString later = saveAndLink(QStringLiteral("Front squat"));
    QVERIFY(!later.isEmpty());
    m_prompts->Choose(-1);
    QVERIFY(!second.doc.OpenProjectFile(later));
    QCOMPARE(m_prompts->TakeLog(), QStringList{LockQuestion(later)});

    // The window that has it open reads it under its other name without a
    // question, as its own file, and saves it there.
    QVERIFY(first.doc.OpenProjectFile(later));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(!first.doc.IsReadOnly());
    const QString last = saveAndLink(QStringLiteral("Box squat"));
    QVERIFY(!last.isEmpty());
    m_prompts->Choose(-1);
    QVERIFY(!second.doc.OpenProjectFile(last));
    QCOMPARE(m_prompts->TakeLog(), QStringList{LockQuestion(last)});

    // Closed, it is open nowhere, under no name.
    first.doc.CloseProject();
    QVERIFY(second.doc.OpenProjectFile(last));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QCOMPARE(second.ExerciseNames(), QStringList{"Box squat"});
    second.doc.CloseProject();
    QCOMPARE(QDir(ProjectLock::IdentityLockFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList());
}

bool TestProjectLock::PutUnreadableLock(const QString& path, const QString& kind) const
{
    const QString lockFile = ProjectLock::LockFilePath(path);
    if (kind == "folder")
        return QDir().mkdir(lockFile);
    if (kind == "folder holding a file")
        return QDir().mkdir(lockFile) && QFile(lockFile + "/kept").open(QIODevice::WriteOnly);
    if (kind == "64 GB")
        return MakeSparseFile(lockFile, qint64(64) << 30);
#ifdef Q_OS_UNIX
    if (kind == "pipe")
        return mkfifo(QFile::encodeName(lockFile).constData(), 0600) == 0;
#endif
    QFile file(lockFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind == "garbage")
        file.write("\x01\xfe not a lock\n\n");
    return true; // "empty"
}

QString TestProjectLock::UnreadableQuestion(const QString& path) const
{
    return QStringLiteral("choose: The lock file \"%1\" of \"%2\" cannot be read: it is empty or "
                          "damaged, so it does not tell whether another Athlodex has the project "
                          "open.\n\nOpen the project read-only, or open it anyway (this window's "
                          "lock then takes the place of the lock file)? [Open Read-Only | Open "
                          "Anyway]")
        .arg(QDir::toNativeSeparators(m_dir->filePath(QStringLiteral(".diary.qx.lock"))),
             QDir::toNativeSeparators(path));
}

void TestProjectLock::unreadableLockIsAskedAboutOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("empty, Open Anyway") << "empty" << 1 << true << false << true;
    QTest::newRow("garbage, Open Anyway") << "garbage" << 1 << true << false << true;
    QTest::newRow("a folder, Open Anyway") << "folder" << 1 << true << false << true;
    // Read whole, it would take more memory than there is; a pipe would
    // never answer.
    QTest::newRow("a file of 64 GB, Open Anyway") << "64 GB" << 1 << true << false << true;
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe, Open Anyway") << "pipe" << 1 << true << false << true;
#endif
    // Not ours to delete: opened without a lock, and asked about again.
    QTest::newRow("a folder holding a file, Open Anyway")
        << "folder holding a file" << 1 << true << false << false;
    QTest::newRow("garbage, Open Read-Only") << "garbage" << 0 << true << true << false;
    QTest::newRow("garbage, Cancel") << "garbage" << -1 << false << false << false;
}

// A lock file that cannot be read is asked about once: opened anyway, this
// window's lock takes its place and goes when the project is closed, so the
// next open asks nothing. Left as it was, it is asked about again.
void TestProjectLock::unreadableLockIsAskedAboutOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, choice);
    QFETCH(bool, opened);
    QFETCH(bool, readOnly);
    QFETCH(bool, replaced);
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QString lockFile = m_dir->filePath(QStringLiteral(".diary.qx.lock"));
    QVERIFY(PutUnreadableLock(diary, kind));

    Window window;
    m_prompts->Choose(choice);
    QCOMPARE(window.doc.OpenProjectFile(diary), opened);
    QCOMPARE(m_prompts->TakeLog(), QStringList{UnreadableQuestion(diary)});
    QCOMPARE(window.doc.IsReadOnly(), readOnly);
    QFile lock(lockFile);
    if (replaced) {
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
        lock.close();
    }

    window.doc.CloseProject();
    QCOMPARE(QFileInfo::exists(lockFile), !replaced);
    Window next;
    if (!replaced)
        m_prompts->Choose(-1);
    QCOMPARE(next.doc.OpenProjectFile(diary), replaced);
    QCOMPARE(m_prompts->TakeLog(),
             replaced ? QStringList() : QStringList{UnreadableQuestion(diary)});
}

// Save As over a file whose lock file says nothing asks before it replaces
// the lock and the file.
void TestProjectLock::saveAsOverAnUnreadableLock()
{
    const QString diary = WriteProject(QStringLiteral("diary.qx"), {"Squat"});
    const QByteArray before = FileBytes(diary);
    QVERIFY(PutUnreadableLock(diary, QStringLiteral("garbage")));
    Window window;
    QVERIFY(ProjectEdits(window.doc).Add(CPraxis()));
    const QString question =
        QStringLiteral("ask: The lock file \"%1\" of \"%2\" cannot be read: it is empty or "
                       "damaged, so it does not tell whether another Athlodex has the project "
                       "open.\n\nSave over the project anyway (this window's lock then takes the "
                       "place of the lock file)?")
            .arg(QDir::toNativeSeparators(m_dir->filePath(QStringLiteral(".diary.qx.lock"))),
                 QDir::toNativeSeparators(diary));

    m_prompts->ChooseFile(diary).AnswerNo();
    QVERIFY(!window.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, question}));
    QCOMPARE(FileBytes(diary), before);

    m_prompts->ChooseFile(diary).AnswerYes();
    QVERIFY(window.doc.SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), (QStringList{kSaveDialog, question}));
    QVERIFY(FileBytes(diary) != before);
    QFile lock(m_dir->filePath(QStringLiteral(".diary.qx.lock")));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
}

QTEST_GUILESS_MAIN(TestProjectLock)
#include "tst_projectlock.moc"
