// A file read whole is never larger than the limit: refused by its size
// before a byte is read, and cut off at the limit when it grows while read.
#include "format/fileimage.h"
#include "sparsefile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TestFileImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sizes_data();
    void sizes();
    void fileThatGrowsWhileRead();
};

// Sizes are written as the locale writes them: the C locale's, as with
// the built-in English texts.
void TestFileImage::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestFileImage::sizes_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sparse"); // else filled with bytes that are read back
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("error"); // empty: read

    const qint64 twoGB = qint64(2) << 30;
    QTest::newRow("empty") << qint64(0) << false << qint64(100) << QString();
    QTest::newRow("at the limit") << qint64(100) << false << qint64(100) << QString();
    QTest::newRow("a byte past the limit")
        << qint64(101) << false << qint64(100)
        << "it is 101 bytes, larger than the 100 bytes Athlodex can read";
    QTest::newRow("64 GB") << (qint64(64) << 30) << true << twoGB
                           << "it is 64.0 GB, larger than the 2 GB Athlodex can read";
    QTest::newRow("3 GB") << qint64(3000000000) << true << twoGB
                          << "it is 2.8 GB, larger than the 2 GB Athlodex can read";
    // Rounded, the size would read as the limit itself.
    QTest::newRow("2 GB and a byte")
        << twoGB + 1 << true << twoGB
        << "it is 2147483649 bytes, larger than the 2 GB Athlodex can read";
}

void TestFileImage::sizes()
{
    QFETCH(qint64, size);
    QFETCH(bool, sparse);
    QFETCH(qint64, limit);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.qx"));
    QByteArray bytes;
    if (sparse) {
        QVERIFY(MakeSparseFile(path, size));
    } else {
        for (qint64 i = 0; i < size; ++i)
            bytes.append(char('a' + i % 26));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), size);
    }
    const FileImage image = FileImage::Read(path, limit);
    QCOMPARE(image.ErrorText(), error);
    QCOMPARE(image.IsRead(), error.isEmpty());
    QCOMPARE(image.Bytes(), error.isEmpty() ? bytes : QByteArray());
}

// A file of the process file system says it is empty and holds more: read
// as one that grows while it is read, it is cut off one byte past the limit.
void TestFileImage::fileThatGrowsWhileRead()
{
#ifdef Q_OS_LINUX
    const QString path = QStringLiteral("/proc/self/status");
    QCOMPARE(QFile(path).size(), qint64(0));
    const FileImage small = FileImage::Read(path, 100);
    QCOMPARE(small.ErrorText(), QStringLiteral("it grew past the 100 bytes Athlodex can read while "
                                               "it was being read"));
    QVERIFY(small.Bytes().isEmpty());
    const FileImage whole = FileImage::Read(path);
    QVERIFY2(whole.IsRead(), qPrintable(whole.ErrorText()));
    QVERIFY(whole.Bytes().startsWith("Name:\t"));
    QVERIFY(whole.Bytes().endsWith('\n'));
#else
    QSKIP("needs a file that says it is empty and is not: /proc on Linux");
#endif
}

QTEST_GUILESS_MAIN(TestFileImage)
#include "tst_fileimage.moc"
