#include "commands/projectedits.h"
#include "documenttest.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "format/projectbackups.h"
#include "format/projectreader.h"
#include "format/projectwriter.h"
#include "lang/langdictionary.h"
#include "sparsefile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSaveDialog = QStringLiteral("save: Athlodex Files (*.qx)");

QStringList NamesIn(const QString& file)
{
    ProjectRecords records;
    ProjectReader reader(records, file, CodePage::Utf8());
    reader.SetPictures(ProjectReader::Pictures::Names);
    reader.ReadFile();
    QStringList names;
    for (const CPraxis& praxis : records.praxis)
        names << praxis.GetName();
    return names;
}

QStringList FileNames(const QList<ProjectBackup>& backups)
{
    QStringList names;
    for (const ProjectBackup& backup : backups)
        names << QFileInfo(backup.filePath).fileName();
    return names;
}

} // namespace

// The versions a save replaces, kept in the per-user data folder, and a
// kept version opened again.
class TestProjectBackups : public DocumentTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void threeSavesLeaveThreeBackups();
    void oldestDroppedPastTen();
    void unchangedFileIsKeptOnce();
    void newestBackupIsCompared();
    void comparisonReadsEveryBlock_data();
    void comparisonReadsEveryBlock();
    void backupThatCannotBeWrittenNamesFileAndReason();
    void newFileHasNothingToKeep();
    void projectsAreKeptApart();
    void noteThatIsNoPathNamesNoProject();
    void backupKeepsTheVersionsDateAndSize();
    void backupThatCannotBeMadeAsks_data();
    void backupThatCannotBeMadeAsks();
    void fileTooLargeToReadIsNotCopied_data();
    void fileTooLargeToReadIsNotCopied();
    void restoredBackupOpensUnsaved();
    void restoringAChangedProjectAsksFirst();
    void vanishedBackupIsTold();
    void backupIsNeverWrittenThroughALink_data();
    void backupIsNeverWrittenThroughALink();

private:
    // A project file with one exercise named "v0", opened in the document.
    QString OpenProject(const QString& relativePath);
    // Adds an exercise and saves; the save must succeed.
    void EditAndSave(const QString& name);
};

void TestProjectBackups::initTestCase()
{
    StartTestCase();
}

void TestProjectBackups::init()
{
    QFile::remove(ProjectBackups::Folder()); // a blocker a failed test left
    QDir(ProjectBackups::Folder()).removeRecursively();
    StartDocument();
}

void TestProjectBackups::cleanup()
{
    StopDocument();
}

void TestProjectBackups::cleanupTestCase()
{
    QFile::remove(ProjectBackups::Folder());
    StopTestCase();
}

QString TestProjectBackups::OpenProject(const QString& relativePath)
{
    const QString path = m_dir->filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ProjectRecords records;
    CPraxis praxis;
    praxis.id = 7;
    praxis.SetName(QStringLiteral("v0"));
    records.praxis.append(praxis);
    ProjectWriter writer(records, path, CodePage::Utf8());
    if (!writer.Save() || !m_doc->OpenProjectFile(path))
        qWarning() << "cannot make" << path;
    return path;
}

void TestProjectBackups::EditAndSave(const QString& name)
{
    CPraxis praxis;
    praxis.SetName(name);
    QVERIFY(ProjectEdits(*m_doc).Add(praxis));
    QVERIFY(m_doc->SaveProject());
}

void TestProjectBackups::threeSavesLeaveThreeBackups()
{
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    for (const char* name : {"v1", "v2", "v3"})
        EditAndSave(QLatin1String(name));
    const QList<ProjectBackup> backups = ProjectBackups::Of(path);
    QCOMPARE(FileNames(backups), (QStringList{"000003.qx", "000002.qx", "000001.qx"}));
    // Newest first, each the file as that save found it.
    QCOMPARE(NamesIn(backups.at(0).filePath), (QStringList{"v0", "v1", "v2"}));
    QCOMPARE(NamesIn(backups.at(1).filePath), (QStringList{"v0", "v1"}));
    QCOMPARE(NamesIn(backups.at(2).filePath), QStringList{"v0"});
    QCOMPARE(NamesIn(path), (QStringList{"v0", "v1", "v2", "v3"}));
    for (const ProjectBackup& backup : backups)
        QCOMPARE(backup.projectPath, path);
}

void TestProjectBackups::oldestDroppedPastTen()
{
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    for (int i = 1; i <= 12; ++i)
        EditAndSave(QStringLiteral("v%1").arg(i));
    const QList<ProjectBackup> backups = ProjectBackups::Of(path);
    QCOMPARE(FileNames(backups),
             (QStringList{"000012.qx", "000011.qx", "000010.qx", "000009.qx", "000008.qx",
                          "000007.qx", "000006.qx", "000005.qx", "000004.qx", "000003.qx"}));
    QList<qsizetype> exercises;
    for (const ProjectBackup& backup : backups)
        exercises << NamesIn(backup.filePath).size();
    QCOMPARE(exercises, (QList<qsizetype>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    // Nothing else is left in the project's folder of backups.
    QCOMPARE(QDir(QFileInfo(backups.at(0).filePath).absolutePath())
                 .entryList(QDir::Files, QDir::Name)
                 .size(),
             11); // the ten and the note of the project's path
}

// Saving again and again without a change keeps one copy, so the older
// versions are not pushed out by copies of the same file.
void TestProjectBackups::unchangedFileIsKeptOnce()
{
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    for (int i = 0; i < 5; ++i)
        QVERIFY(m_doc->SaveProject());
    QCOMPARE(FileNames(ProjectBackups::Of(path)), QStringList{"000001.qx"});
    // The file the next save replaces is still the one kept.
    EditAndSave(QStringLiteral("v1"));
    QCOMPARE(FileNames(ProjectBackups::Of(path)), QStringList{"000001.qx"});
    EditAndSave(QStringLiteral("v2"));
    const QList<ProjectBackup> backups = ProjectBackups::Of(path);
    QCOMPARE(FileNames(backups), (QStringList{"000002.qx", "000001.qx"}));
    QCOMPARE(NamesIn(backups.at(0).filePath), (QStringList{"v0", "v1"}));
    QCOMPARE(NamesIn(backups.at(1).filePath), QStringList{"v0"});
}

// Two saves that each replace another version keep both; a save that
// replaces the version kept last keeps nothing new (compared with the newest
// backup, not with the first).
void TestProjectBackups::newestBackupIsCompared()
{
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    EditAndSave(QStringLiteral("v1")); // keeps v0
    QVERIFY(m_doc->SaveProject());     // keeps v0 v1, writes it again
    QCOMPARE(FileNames(ProjectBackups::Of(path)), (QStringList{"000002.qx", "000001.qx"}));
    QVERIFY(m_doc->SaveProject()); // replaces v0 v1 once more
    const QList<ProjectBackup> backups = ProjectBackups::Of(path);
    QCOMPARE(FileNames(backups), (QStringList{"000002.qx", "000001.qx"}));
    QCOMPARE(NamesIn(backups.at(0).filePath), (QStringList{"v0", "v1"}));
}

void TestProjectBackups::comparisonReadsEveryBlock_data()
{
    QTest::addColumn<int>("changedByte"); // -1: none
    QTest::addColumn<int>("backups");
    QTest::newRow("the same bytes") << -1 << 1;
    QTest::newRow("the first byte differs") << 0 << 2;
    QTest::newRow("the last byte of the first block differs") << 65535 << 2;
    QTest::newRow("the first byte of the second block differs") << 65536 << 2;
    QTest::newRow("the last byte differs") << 199999 << 2;
}

// Files of the same size are compared block by block to their last byte.
void TestProjectBackups::comparisonReadsEveryBlock()
{
    QFETCH(int, changedByte);
    QFETCH(int, backups);
    const QString path = m_dir->filePath(QStringLiteral("big.qx"));
    QByteArray bytes(200000, 'a');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QString error;
    QVERIFY(ProjectBackups::Keep(path, error));
    if (changedByte >= 0) {
        bytes[changedByte] = 'b';
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
    }
    QVERIFY(ProjectBackups::Keep(path, error));
    const QList<ProjectBackup> kept = ProjectBackups::Of(path);
    QCOMPARE(kept.size(), backups);
    QCOMPARE(FileBytes(kept.at(0).filePath), bytes);
}

// A backup that cannot be written (a file-size limit smaller than the
// project, as a full disk) names the backup file and the system's reason,
// and leaves no backup file behind.
void TestProjectBackups::backupThatCannotBeWrittenNamesFileAndReason()
{
    const QString path = m_dir->filePath(QStringLiteral("big.qx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(100000, 'a')), 100000);
    file.close();
    QString error;
    bool kept = true;
    {
        const FileSizeLimit limit(64 * 1024);
        if (!limit.Available())
            QSKIP("needs a file size limit");
        kept = ProjectBackups::Keep(path, error);
    }
    QVERIFY(!kept);
    const QStringList folders =
        QDir(ProjectBackups::Folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    QCOMPARE(
        QDir(ProjectBackups::Folder() + u'/' + folders.at(0)).entryList(QDir::Files | QDir::Hidden),
        QStringList{"project"});
    QVERIFY2(error.startsWith("writing \"" + ProjectBackups::Folder() + "/big.qx-"),
             qPrintable(error));
    QVERIFY2(error.endsWith("/000001.qx\" failed: File too large"), qPrintable(error));
}

void TestProjectBackups::newFileHasNothingToKeep()
{
    const QString path = m_dir->filePath(QStringLiteral("new.qx"));
    m_prompts->ChooseFile(path);
    QVERIFY(m_doc->SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    QCOMPARE(ProjectBackups::Of(path).size(), 0);
    QVERIFY(!QDir(ProjectBackups::Folder()).exists());

    // Save As over another file keeps that file.
    const QString other = m_dir->filePath(QStringLiteral("other.qx"));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<PraxisArray>\n</PraxisArray>\n");
    file.close();
    m_prompts->ChooseFile(other);
    QVERIFY(m_doc->SaveProjectAs());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    const QList<ProjectBackup> backups = ProjectBackups::Of(other);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(FileBytes(backups.at(0).filePath), QByteArray("<PraxisArray>\n</PraxisArray>\n"));
}

// Two projects of one file name in two folders each keep their own; the list
// of every project starts with the shown one's.
void TestProjectBackups::projectsAreKeptApart()
{
    const QString a = OpenProject(QStringLiteral("a/diary.qx"));
    EditAndSave(QStringLiteral("a1"));
    const QString b = OpenProject(QStringLiteral("b/diary.qx"));
    EditAndSave(QStringLiteral("b1"));
    EditAndSave(QStringLiteral("b2"));
    QCOMPARE(ProjectBackups::Of(a).size(), 1);
    QCOMPARE(ProjectBackups::Of(b).size(), 2);

    QStringList listed;
    for (const ProjectBackup& backup : ProjectBackups::All(a))
        listed << QFileInfo(backup.projectPath).dir().dirName() + u' ' +
                      QFileInfo(backup.filePath).fileName();
    QCOMPARE(listed, (QStringList{"a 000001.qx", "b 000002.qx", "b 000001.qx"}));
    listed.clear();
    for (const ProjectBackup& backup : ProjectBackups::All(b))
        listed << QFileInfo(backup.projectPath).dir().dirName() + u' ' +
                      QFileInfo(backup.filePath).fileName();
    QCOMPARE(listed.first(), QStringLiteral("b 000002.qx"));
    QCOMPARE(listed.last(), QStringLiteral("a 000001.qx"));
}

// The note of a folder is read only as far as a path can go: one of 64 GB
// names no project, and the backups are still listed.
void TestProjectBackups::noteThatIsNoPathNamesNoProject()
{
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    EditAndSave(QStringLiteral("v1"));
    QCOMPARE(ProjectBackups::All(path).size(), 1);
    const QString folder = QFileInfo(ProjectBackups::All(path).at(0).filePath).path();
    QVERIFY(MakeSparseFile(folder + QStringLiteral("/project"), qint64(64) << 30));
    const QList<ProjectBackup> backups = ProjectBackups::All(path);
    QCOMPARE(FileNames(backups), QStringList{"000001.qx"});
    QCOMPARE(backups.at(0).projectPath, QString());
}

void TestProjectBackups::backupKeepsTheVersionsDateAndSize()
{
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    const QDateTime written(QDate(2024, 3, 5), QTime(14, 30, 15));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    const qint64 size = QFileInfo(path).size();
    EditAndSave(QStringLiteral("v1"));
    const QList<ProjectBackup> backups = ProjectBackups::Of(path);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups.at(0).saved, written);
    QCOMPARE(backups.at(0).size, size);
    // The v0 file: the four arrays and the one line of exercise v0.
    QCOMPARE(size, qint64(174));
}

void TestProjectBackups::backupThatCannotBeMadeAsks_data()
{
    QTest::addColumn<bool>("saveAnyway");
    QTest::newRow("No: nothing written") << false;
    QTest::newRow("Yes: saved without a backup") << true;
}

void TestProjectBackups::backupThatCannotBeMadeAsks()
{
    QFETCH(bool, saveAnyway);
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    const QByteArray before = FileBytes(path);
    // A file where the folder of backups should be.
    QVERIFY(QDir().mkpath(QFileInfo(ProjectBackups::Folder()).absolutePath()));
    QFile blocker(ProjectBackups::Folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    CPraxis praxis;
    praxis.SetName(QStringLiteral("v1"));
    QVERIFY(ProjectEdits(*m_doc).Add(praxis));
    if (saveAnyway)
        m_prompts->AnswerYes();
    else
        m_prompts->AnswerNo();
    QCOMPARE(m_doc->SaveProject(), saveAnyway);
    const QStringList log = m_prompts->TakeLog();
    QCOMPARE(log.size(), 1);
    QVERIFY2(
        log.at(0).startsWith("ask: The version of \"" + QDir::toNativeSeparators(path) +
                             "\" that this save replaces cannot be kept as a backup: the "
                             "folder \"" +
                             QDir::toNativeSeparators(ProjectBackups::Folder() + "/diary.qx-")),
        qPrintable(log.at(0)));
#ifdef Q_OS_WIN
    // Qt's making of folders leaves no reason there to pass on.
    const QString end = QStringLiteral("\" cannot be written to.\n\nSave anyway?");
#else
    const QString end =
        QStringLiteral("\" cannot be written to (Not a directory).\n\nSave anyway?");
#endif
    QVERIFY2(log.at(0).endsWith(end), qPrintable(log.at(0)));
    QCOMPARE(m_doc->IsChanged(), !saveAnyway);
    if (saveAnyway)
        QCOMPARE(NamesIn(path), (QStringList{"v0", "v1"}));
    else
        QCOMPARE(FileBytes(path), before);
    QVERIFY(QFile::remove(ProjectBackups::Folder()));
}

void TestProjectBackups::fileTooLargeToReadIsNotCopied_data()
{
    QTest::addColumn<bool>("saveAnyway");
    QTest::newRow("No: the file stays") << false;
    QTest::newRow("Yes: saved over it without a backup") << true;
}

// Save As onto a file larger than any project (one byte past 2 GB) asks
// before it replaces it: a backup of it would be a copy no Athlodex could
// open, and copying a disk image chosen by mistake would fill the disk.
void TestProjectBackups::fileTooLargeToReadIsNotCopied()
{
    QFETCH(bool, saveAnyway);
    OpenProject(QStringLiteral("diary.qx"));
    const QString huge = m_dir->filePath(QStringLiteral("huge.qx"));
    QVERIFY(MakeSparseFile(huge, 2147483649));
    // A copy that was started anyway fails at once instead of writing gigabytes.
    const FileSizeLimit limit(1024 * 1024);

    m_prompts->ChooseFile(huge);
    if (saveAnyway)
        m_prompts->AnswerYes();
    else
        m_prompts->AnswerNo();
    QCOMPARE(m_doc->SaveProjectAs(), saveAnyway);
    QCOMPARE(m_prompts->TakeLog(),
             (QStringList{kSaveDialog,
                          "ask: The version of \"" + QDir::toNativeSeparators(huge) +
                              "\" that this save replaces cannot be kept as a backup: it is "
                              "2,147,483,649 bytes, larger than the 2 GB Athlodex can read."
                              "\n\nSave anyway?"}));
    QVERIFY(!QDir(ProjectBackups::Folder()).exists());
    if (saveAnyway) {
        QCOMPARE(NamesIn(huge), QStringList{"v0"});
    } else {
        QCOMPARE(QFileInfo(huge).size(), Q_INT64_C(2147483649));
        QCOMPARE(m_doc->ProjectPath(), m_dir->filePath(QStringLiteral("diary.qx")));
    }
}

// A kept version opens with the pictures of the project's folder, as a
// changed project without a file; Save asks for a name, and neither the
// backup nor the project's file is touched.
void TestProjectBackups::restoredBackupOpensUnsaved()
{
    const QString path = m_dir->filePath(QStringLiteral("sample.qx"));
    QVERIFY(QFile::copy(QStringLiteral(ATHLODEX_TEST_DATA "/sample/sample.qx"), path));
    QVERIFY(QFile::copy(QStringLiteral(ATHLODEX_TEST_DATA "/sample/4711.jpg"),
                        m_dir->filePath(QStringLiteral("4711.jpg"))));
    QVERIFY(m_doc->OpenProjectFile(path));
    // A journal freezes the exercise's name, not its muscle group.
    QVERIFY(ProjectEdits(*m_doc).SetText<CPraxis>(m_doc->PraxisArray().at(0).id, &CPraxis::muscle,
                                                  QStringLiteral("Legs"), "UNDO_PRAXIS_MUSCLE"));
    QVERIFY(m_doc->SaveProject());
    const QByteArray saved = FileBytes(path);
    const ProjectBackup backup = ProjectBackups::Of(path).at(0);
    const QByteArray kept = FileBytes(backup.filePath);
    QCOMPARE(kept, FileBytes(QStringLiteral(ATHLODEX_TEST_DATA "/sample/sample.qx")));

    const int fills = m_view->fills;
    QVERIFY(m_doc->OpenBackup(backup.filePath, backup.projectPath));
    QCOMPARE(m_doc->PraxisArray().at(0).GetName(), QStringLiteral("Exercise name"));
    QVERIFY(m_doc->PraxisArray().at(0).picture);
    QCOMPARE(m_doc->PraxisArray().at(0).picture->Image().size(), QSize(64, 48));
    QCOMPARE(m_doc->ProjectPath(), QString());
    QVERIFY(m_doc->IsChanged());
    QVERIFY(m_view->shown);
    QCOMPARE(m_view->fills, fills + 1);

    const QString restored = m_dir->filePath(QStringLiteral("restored.qx"));
    m_prompts->ChooseFile(restored);
    QVERIFY(m_doc->SaveProject());
    QCOMPARE(m_prompts->TakeLog(), QStringList{kSaveDialog});
    QCOMPARE(m_doc->ProjectPath(), restored);
    QCOMPARE(NamesIn(restored), QStringList{"Exercise name"});
    QCOMPARE(FileBytes(backup.filePath), kept);
    QCOMPARE(FileBytes(path), saved);
}

void TestProjectBackups::restoringAChangedProjectAsksFirst()
{
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    EditAndSave(QStringLiteral("v1"));
    const ProjectBackup backup = ProjectBackups::Of(path).at(0);
    CPraxis praxis;
    praxis.SetName(QStringLiteral("typed"));
    QVERIFY(ProjectEdits(*m_doc).Add(praxis));

    m_prompts->AnswerCancel();
    QVERIFY(!m_doc->OpenBackup(backup.filePath, backup.projectPath));
    QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(m_doc->PraxisArray().size(), 3);
    QCOMPARE(m_doc->ProjectPath(), path);

    m_prompts->AnswerNo();
    QVERIFY(m_doc->OpenBackup(backup.filePath, backup.projectPath));
    QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(m_doc->PraxisArray().size(), 1);
}

void TestProjectBackups::vanishedBackupIsTold()
{
    const QString path = OpenProject(QStringLiteral("diary.qx"));
    EditAndSave(QStringLiteral("v1"));
    const ProjectBackup backup = ProjectBackups::Of(path).at(0);
    QVERIFY(QFile::remove(backup.filePath));
    QVERIFY(!m_doc->OpenBackup(backup.filePath, backup.projectPath));
    QCOMPARE(m_prompts->TakeLog(), QStringList{"message: Could not open the file\n\"" +
                                               QDir::toNativeSeparators(backup.filePath) +
                                               "\" cannot be opened: the file does not exist."});
    QCOMPARE(m_doc->ProjectPath(), path);
    QCOMPARE(m_doc->PraxisArray().size(), 2);
    QVERIFY(!m_doc->IsChanged());
}

void TestProjectBackups::backupIsNeverWrittenThroughALink_data()
{
    QTest::addColumn<QString>("link");      // in the project's backup folder
    QTest::addColumn<QByteArray>("before"); // what the link leads to holds (none: nothing there)
    QTest::newRow("the next backup's name, leading nowhere") << "000002.qx" << QByteArray();
    QTest::newRow("the note of the project's path, leading to a file")
        << "project" << QByteArray("somebody's file");
}

// A link in the backup folder, where a backup or the note is written next,
// is replaced by the file; where it leads stays as it was.
void TestProjectBackups::backupIsNeverWrittenThroughALink()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, link);
    QFETCH(QByteArray, before);
    const QString path = m_dir->filePath(QStringLiteral("diary.qx"));
    QFile project(path);
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("first version");
    project.close();
    QString error;
    QVERIFY(ProjectBackups::Keep(path, error));
    const QString folder = QFileInfo(ProjectBackups::Of(path).at(0).filePath).absolutePath();

    const QString target = m_dir->filePath(QStringLiteral("outside/target"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    if (!before.isNull()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const QString linkPath = folder + u'/' + link;
    QFile::remove(linkPath);
    QVERIFY(QFile::link(target, linkPath));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("second version");
    project.close();

    QVERIFY2(ProjectBackups::Keep(path, error), qPrintable(error));
    QCOMPARE(QFileInfo::exists(target), !before.isNull());
    if (!before.isNull())
        QCOMPARE(FileBytes(target), before);
    QVERIFY(!QFileInfo(linkPath).isSymLink());
    QCOMPARE(FileBytes(folder + QStringLiteral("/000002.qx")), QByteArray("second version"));
    QCOMPARE(FileBytes(folder + QStringLiteral("/project")),
             QFileInfo(path).absoluteFilePath().toUtf8());
#else
    QSKIP("symbolic links are made here only on Unix");
#endif
}

QTEST_GUILESS_MAIN(TestProjectBackups)
#include "tst_projectbackups.moc"
