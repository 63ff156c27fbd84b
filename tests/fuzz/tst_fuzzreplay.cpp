/*
 * Replays stored inputs through the fuzz entry functions as ordinary test rows. A table ties each
 * target's name to its entry and seed folders; the data function walks those folders and makes one
 * row per file, and the test reads that file whole and hands its bytes to the entry. FuzzSetUp()
 * runs once, before the first row.
 */
#include "fuzzentries.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

const QString kSource = QStringLiteral(ATHLODEX_SOURCE_DIR);

using Entry = void (*)(const uint8_t*, size_t);

struct Target
{
    const char* name;
    Entry entry;
    QStringList seedFolders; // besides fuzz/regressions/<name> and fuzz/corpus/<name>
    QStringList seedPatterns;
};

const Target kTargets[] = {
    {"markupreader", FuzzMarkupReader, {"tests/data", "fuzz/regressions/projectreader"}, {"*.qx"}},
    {"projectreader", FuzzProjectReader, {"tests/data"}, {"*.qx"}},
    {"langfile", FuzzLangFile, {"lang"}, {"*.lng"}},
    {"csvimport", FuzzCsvImport, {"tests/data/import"}, {"*.csv"}},
};

// Sorted because QDirIterator promises no order, so rows keep the same sequence between runs.
// Empty `patterns` filter nothing, and a folder that does not exist gives an empty list.
QStringList FilesIn(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(kSource + u'/' + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void replay_data();
    void replay();
};

void TestFuzzReplay::initTestCase()
{
    FuzzSetUp();
}

void TestFuzzReplay::replay_data()
{
    // An index into kTargets, by which replay() finds the entry again.
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    for (int t = 0; t < int(std::size(kTargets)); ++t) {
        const Target& target = kTargets[t];
        QStringList files = FilesIn(QStringLiteral("fuzz/regressions/") + target.name, {});
        files += FilesIn(QStringLiteral("fuzz/corpus/") + target.name, {});
        for (const QString& folder : target.seedFolders)
            files += FilesIn(folder, target.seedPatterns);
        QVERIFY2(!files.isEmpty(), target.name); // the seeds at least are always there
        for (const QString& file : files) {
            // FilesIn() starts each path with kSource, so cutting that length leaves the slash and
            // what follows: a file in lang becomes "langfile:/lang/" plus its name.
            const QString row = QString::fromLatin1(target.name) + u':' + file.mid(kSource.size());
            QTest::newRow(qPrintable(row)) << t << file;
        }
    }
}

void TestFuzzReplay::replay()
{
    QFETCH(int, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    // A failure aborts inside the entry function, naming the property.
    kTargets[target].entry(reinterpret_cast<const uint8_t*>(input.constData()),
                           size_t(input.size()));
}

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
