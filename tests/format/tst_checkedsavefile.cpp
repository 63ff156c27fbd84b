/*
 * Drives saves into failures and checks that the error text carries the system's reason and that
 * the old file keeps its bytes. Saves under a size limit and onto a full disk go through
 * ProjectWriter, while the missing folder and the read-only mount are tried on CheckedSaveFile
 * directly. The last test takes the successful path, where the new bytes replace the old ones
 * completely. Tests that depend on a size limit or a small mounted disk are skipped where the
 * system does not offer it.
 */
#include "filebytes.h"
#include "filesizelimit.h"
#include "format/checkedsavefile.h"
#include "format/projectwriter.h"
#include "lang/langdictionary.h"
#include "smalldisk.h"
#include "systemreasons.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A project whose file is about 90 bytes per exercise.
ProjectRecords ProjectOfExercises(int exercises)
{
    ProjectRecords records;
    for (int i = 0; i < exercises; ++i) {
        CPraxis praxis;
        praxis.SetName(QStringLiteral("Exercise %1").arg(i));
        praxis.muscle = QStringLiteral("Legs");
        praxis.descr = QStringLiteral("Slowly");
        records.praxis.append(praxis);
    }
    return records;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // QVERIFY returns only from this helper: after a failure here the calling test is marked as
    // failed but still runs on.
    QVERIFY(WriteBytes(path, bytes));
}

} // namespace

// Saves whose bytes do not all reach the disk fail, say why and leave the old
// file as it was.
class TestCheckedSaveFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void saveUnderAFileSizeLimit_data();
    void saveUnderAFileSizeLimit();
    void saveOntoAFullDisk();
    void reasons_data();
    void reasons();
    void replaceWritesEveryByte();

private:
    CLangDictionary m_dictionary;
};

void TestCheckedSaveFile::initTestCase()
{
    m_dictionary.LoadDefaults();
}

void TestCheckedSaveFile::saveUnderAFileSizeLimit_data()
{
    QTest::addColumn<int>("exercises");
    QTest::addColumn<int>("smallest"); // bounds of the project file's size
    QTest::addColumn<int>("largest");
    // At about 90 bytes per exercise, 36 make some 3 KB, 450 some 40 KB and 4500 some 400 KB. Each
    // is past the 1 KB limit, but the cut is met at a different stage of writing.
    QTest::newRow("smaller than Qt's write buffer of 16 KB") << 36 << 2000 << 16383;
    QTest::newRow("larger than Qt's write buffer") << 450 << 16385 << 120 * 1024;
    // The upper bound needs its parentheses: without them the row would be given 1 and 30 as two
    // separate values.
    QTest::newRow("larger than the writer's own blocks of 120 KB")
        << 4500 << 120 * 1024 << (1 << 30);
}

// A file may not grow beyond 1 KB (`ulimit -f 1`): the cut was taken for a
// complete file when it showed only in the last flush, and named as "Unknown
// error" when it showed in a write.
void TestCheckedSaveFile::saveUnderAFileSizeLimit()
{
    QFETCH(int, exercises);
    QFETCH(int, smallest);
    QFETCH(int, largest);
    QTemporaryDir dir;
    const QString path = dir.filePath("p.qx");
    const QByteArray old = "<PraxisArray>\n</PraxisArray>\n";
    WriteFile(path, old);
    const ProjectRecords records = ProjectOfExercises(exercises);
    // The same records are first written to memory to measure them, so a change of format that
    // moves a row out of its size range fails here instead of quietly testing another case.
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    QVERIFY(ProjectWriter(records, QString(), CodePage::Utf8()).WriteProjectFile(whole));
    QVERIFY2(whole.size() >= smallest && whole.size() <= largest,
             qPrintable(QString::number(whole.size())));
    ProjectWriter writer(records, path, CodePage::Utf8());
    // Declared outside the block so that the result outlives the limit object, which is destroyed
    // before the checks run.
    bool saved = true;
    {
        const FileSizeLimit limit(1024);
        if (!limit.Available())
            QSKIP("needs a file size limit");
        saved = writer.Save();
    }
    QVERIFY(!saved);
    QCOMPARE(writer.ErrorString(), '"' + path + "\" could not be written: File too large.");
    QCOMPARE(FileBytes(path), old);
    // A temporary file left behind by the failed save would show up as a second name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.qx"});
}

void TestCheckedSaveFile::saveOntoAFullDisk()
{
    SmallDisk disk(64 * 1024);
    if (!disk.Available())
        QSKIP("mounting a small tmpfs is not permitted here");
    const QString path = disk.FilePath("p.qx");
    const QByteArray old = "<PraxisArray>\n</PraxisArray>\n";
    // The old file has to be written before Fill() uses up the space.
    WriteFile(path, old);
    QVERIFY(disk.Fill());
    const ProjectRecords records = ProjectOfExercises(30);
    ProjectWriter writer(records, path, CodePage::Utf8());
    QVERIFY(!writer.Save());
    QCOMPARE(writer.ErrorString(),
             '"' + path + "\" could not be written: No space left on device.");
    QCOMPARE(FileBytes(path), old);
}

void TestCheckedSaveFile::reasons_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist") << "missing" << SystemReasons::NoSuchFolder();
    QTest::newRow("a read-only file system") << "read-only"
                                             << "Read-only file system";
}

// The reason is the system's, where QSaveFile would say only that the file
// "is not writable".
void TestCheckedSaveFile::reasons()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Built for both rows but asked for Available() only in the read-only one, so the missing
    // folder is tested even where mounting is not permitted.
    SmallDisk disk(64 * 1024);
    QString path = dir.filePath("no/such/folder/p.qx");
    if (where == "read-only") {
        if (!disk.Available())
            QSKIP("mounting a small tmpfs is not permitted here");
        path = disk.FilePath("p.qx");
        // This must come before MakeReadOnly(), after which the file could not be created.
        WriteFile(path, "old");
        QVERIFY(disk.MakeReadOnly());
    }
    CheckedSaveFile file(path);
    QVERIFY(!file.Open());
    QCOMPARE(file.Reason(), reason);
    QCOMPARE(file.ErrorText(),
             '"' + QDir::toNativeSeparators(path) + "\" could not be written: " + reason + '.');
    // Committing after a failed Open() must report failure too, so a caller that overlooks the
    // first result still learns of it.
    QVERIFY(!file.Commit());
}

void TestCheckedSaveFile::replaceWritesEveryByte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bytes.bin");
    WriteFile(path, "old");
    QByteArray bytes(300 * 1024, '\0');
    // Within 256 bytes the factor 7 runs through all byte values, and i / 256 shifts each
    // following run by one: byte 0 is 0, byte 256 is 1. A lost or swapped block therefore shows in
    // the comparison.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 256);
    // Starts non-empty so that the check below proves that success clears it.
    QString reason = QStringLiteral("unset");
    QVERIFY(CheckedSaveFile::Replace(path, bytes, reason));
    QCOMPARE(reason, QString());
    QCOMPARE(FileBytes(path), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"bytes.bin"});
}

QTEST_GUILESS_MAIN(TestCheckedSaveFile)
#include "tst_checkedsavefile.moc"
