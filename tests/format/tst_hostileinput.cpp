// Hostile input: files made to break the readers. Each must end in a clear
// outcome (read, read in part, or refused) without a crash, a hang or memory
// beyond a small multiple of its size. Big inputs are made in memory.
#include "format/markupreader.h"
#include "format/picturefile.h"
#include "format/projectreader.h"
#include "lang/langentries.h"
#include "lang/langfile.h"
#include "model/localdates.h"
#include "sparsefile.h"
#include "testtimezone.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

enum Recipe
{
    QuotedValue,        // a quoted name of `size` bytes
    UnquotedValue,      // an unquoted name of `size` bytes
    EscapedValue,       // a quoted name of `size` bytes, all entities
    ManyAttributes,     // `size` attributes in one tag, the id last
    UnclosedTags,       // `size` opening tags that never close, after one good record
    EndlessTag,         // a tag of `size` bytes without its '>'
    NulBytes,           // NUL bytes between tags and inside a text
    DeepUnknownNesting, // unknown elements nested `size` deep before a record
    ManyOpenings,       // `size` '<' before one '>', then a record
    HugeNumbers,        // numbers past the 32-bit range
    AllYears,           // a journal for every year from 1900 to 9999
};

// One exercise whose tag holds `before`, `count` times `piece` and `after`,
// built in one buffer: big inputs cost their size once, not once per piece.
QByteArray Praxis(QByteArrayView before, QByteArrayView piece = {}, qsizetype count = 0,
                  QByteArrayView after = {})
{
    QByteArray file;
    file.reserve(64 + before.size() + piece.size() * count + after.size());
    file.append("<PraxisArray><praxis ").append(before);
    if (piece.size() == 1)
        file.append(count, piece[0]);
    else
        for (qsizetype i = 0; i < count; ++i)
            file.append(piece);
    return file.append(after).append("></praxis></PraxisArray>");
}

QByteArray Make(Recipe recipe, qsizetype size)
{
    switch (recipe) {
    case QuotedValue:
        return Praxis("id=1 name=\"", "n", size, "\" descr=\"d\"");
    case UnquotedValue:
        return Praxis("id=1 name=", "n", size, " descr=\"d\"");
    case EscapedValue:
        return Praxis("id=1 name=\"", "&amp;", size / 5, "\" descr=\"d\"");
    case ManyAttributes:
        return Praxis({}, "a=1 ", size, "id=2");
    case UnclosedTags:
        return "<PraxisArray><praxis id=1></praxis>" + QByteArray("<praxis id=2>").repeated(size) +
               "</PraxisArray>";
    case EndlessTag:
        return "<ProgramArray><program id=3></program></ProgramArray><PraxisArray><praxis id=" +
               QByteArray(size, '1');
    case NulBytes:
        return QByteArray("\0<PraxisArray>\0<praxis id=1 name=\"a\0b\"></praxis>\0</PraxisArray>\0",
                          64);
    case DeepUnknownNesting:
        return "<PraxisArray><praxis id=1></praxis>" + QByteArray("<x>").repeated(size) +
               QByteArray("</x>").repeated(size) + "<praxis id=2></praxis></PraxisArray>";
    case ManyOpenings:
        return "<PraxisArray>" + QByteArray(size, '<') + "><praxis id=1></praxis></PraxisArray>";
    case HugeNumbers:
        return "<PraxisArray><praxis id=4294967296></praxis><praxis id=-99999999999></praxis>"
               "</PraxisArray><ComplexArray><complex id=1><praxel id=1 timeOut=2147483648>"
               "<approach weight=99999999999999999999999></approach></praxel></complex>"
               "</ComplexArray>";
    case AllYears: {
        QByteArray file = "<JournalArray>";
        for (int year = 1900; year <= 9999; ++year)
            file +=
                "<prog_elem id=1 day=1 month=1 year=" + QByteArray::number(year) + "></prog_elem>";
        return file + "</JournalArray>";
    }
    }
    return {};
}

// What was read, in a few words.
QString Summary(const ProjectRecords& records)
{
    QStringList parts;
    for (const CPraxis& praxis : records.praxis) {
        parts << QStringLiteral("praxis %1 name %2 descr %3")
                     .arg(praxis.id)
                     .arg(praxis.GetName().size())
                     .arg(praxis.descr.size());
    }
    for (const CComplex& complex : records.complexes) {
        for (const CPraxisElement& entry : complex.entries) {
            parts << QStringLiteral("entry timeOut %1 weight %2")
                         .arg(QString::fromLatin1(entry.timeOut.ToText()))
                         .arg(QString::fromLatin1(entry.approaches.value(0).weight.ToText()));
        }
    }
    for (const CProgram& program : records.programs)
        parts << QStringLiteral("program %1").arg(program.id);
    return parts.join(QLatin1String("; "));
}

QString LangFilePath(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("hostile.lng"));
}

QByteArray Utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void projectFiles_data();
    void projectFiles();
    void longElementNames_data();
    void longElementNames();
    void everyYearFrom1900To9999();
    void projectPathThatIsNoFile_data();
    void projectPathThatIsNoFile();
    void pictureThatIsAPipe();
    void languageFiles_data();
    void languageFiles();
};

void TestHostileInput::initTestCase()
{
    QLocale::setDefault(QLocale::c()); // sizes in messages as the built-in English writes them
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
}

void TestHostileInput::projectFiles_data()
{
    QTest::addColumn<int>("recipe");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("partial"); // read in part: records skipped, or the file cut off

    // Names and values are cut to 2047 bytes; the rest of the tag still counts.
    QTest::newRow("quoted value of 256 MB")
        << int(QuotedValue) << (qsizetype(256) << 20) << "praxis 1 name 2047 descr 1" << false;
    QTest::newRow("unquoted value of 256 MB")
        << int(UnquotedValue) << (qsizetype(256) << 20) << "praxis 1 name 2047 descr 1" << false;
    QTest::newRow("escaped value of 64 MB")
        << int(EscapedValue) << (qsizetype(64) << 20) << "praxis 1 name 2047 descr 1" << false;
    QTest::newRow("a million attributes in one tag")
        << int(ManyAttributes) << qsizetype(1000000) << "praxis 2 name 0 descr 0" << false;
    // Each element without its closing tag is skipped and counted.
    QTest::newRow("a million tags that never close")
        << int(UnclosedTags) << qsizetype(1000000) << "praxis 1 name 0 descr 0" << true;
    // The file ends inside <PraxisArray>, in the tag of its first record.
    QTest::newRow("a tag of 64 MB that never ends")
        << int(EndlessTag) << (qsizetype(64) << 20) << "program 3" << true;
    // No writer puts a raw NUL anywhere: the exercise with one in its tag is
    // skipped, and the NULs between tags count as damage.
    QTest::newRow("NUL bytes") << int(NulBytes) << qsizetype(0) << "" << true;
    // One stretch of damage; the record after it is read.
    QTest::newRow("unknown elements a million deep")
        << int(DeepUnknownNesting) << qsizetype(1000000)
        << "praxis 1 name 0 descr 0; praxis 2 name 0 descr 0" << true;
    QTest::newRow("a million '<' before one '>'")
        << int(ManyOpenings) << qsizetype(1000000) << "praxis 1 name 0 descr 0" << true;
    // atoi of the value, clamped to the 32-bit range: an id past it is no id 0.
    QTest::newRow("numbers past 32 bits")
        << int(HugeNumbers) << qsizetype(0)
        << "praxis 2147483647 name 0 descr 0; praxis -2147483648 name 0 descr 0; "
           "entry timeOut 2147483647 weight 2147483647"
        << false;
}

void TestHostileInput::projectFiles()
{
    QFETCH(int, recipe);
    QFETCH(qsizetype, size);
    QFETCH(QString, expected);
    QFETCH(bool, partial);

    const QByteArray file = Make(Recipe(recipe), size);
    ProjectRecords records;
    ProjectReader reader(records, QString(), CodePage::Utf8());
    reader.SetPictures(ProjectReader::Pictures::Names);
    QCOMPARE(reader.ReadProjectFile(file),
             partial ? ProjectReader::Status::Partial : ProjectReader::Status::Ok);
    QCOMPARE(Summary(records), expected);
}

void TestHostileInput::longElementNames_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<QByteArray>("closingTail"); // after "</" and the name
    QTest::addColumn<bool>("closes");

    // Tag words are cut to 2047 bytes, so "/" and a name of 2047 bytes or more
    // never match: such an element never closes. A closing word longer than the
    // limit counts by its first 2047 bytes.
    QTest::newRow("2046 bytes") << 2046 << QByteArray(">") << true;
    QTest::newRow("2047 bytes") << 2047 << QByteArray(">") << false;
    QTest::newRow("3000 bytes") << 3000 << QByteArray(">") << false;
    QTest::newRow("2046 bytes, longer closing word") << 2046 << QByteArray("xyz>") << true;
    QTest::newRow("2045 bytes, longer closing word") << 2045 << QByteArray("xyz>") << false;
    QTest::newRow("2045 bytes, closing word and attribute") << 2045 << QByteArray(" a=1>") << true;
}

void TestHostileInput::longElementNames()
{
    QFETCH(int, nameLength);
    QFETCH(QByteArray, closingTail);
    QFETCH(bool, closes);

    const QByteArray name(nameLength, 'e');
    const QByteArray image = "<" + name + " v=1></" + name + closingTail;
    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    MarkupElement element;
    QCOMPARE(reader.NextElement(root, element), closes);
    if (closes)
        QCOMPARE(element.Name(), QByteArrayView(name).first(qMin(nameLength, 2047)));
}

void TestHostileInput::everyYearFrom1900To9999()
{
    const QByteArray file = Make(AllYears, 0);
    ProjectRecords records;
    ProjectReader reader(records, QString(), CodePage::Utf8());
    QCOMPARE(reader.ReadProjectFile(file), ProjectReader::Status::Ok);
    QCOMPARE(records.journals.size(), 9999 - 1900 + 1);
    for (int year = 1900; year <= 9999; ++year) {
        const QDate date = LocalDates::DateOf(records.journals.at(year - 1900).startDate);
        QCOMPARE(date, QDate(year, 1, 1));
    }
}

void TestHostileInput::projectPathThatIsNoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "MISSING"
                             << "the file does not exist";
    QTest::newRow("a directory") << "DIR"
                                 << "it is a folder";
    // Refused by its size: read, it would take more memory than there is.
    QTest::newRow("a file of 64 GB") << "SPARSE"
                                     << "it is 64.0 GB, larger than the 2 GB Athlodex can read";
#ifdef Q_OS_UNIX
    QTest::newRow("a device without end") << "/dev/zero"
                                          << "it is not a regular file";
    QTest::newRow("a pipe nobody writes to") << "PIPE"
                                             << "it is not a regular file";
    QTest::newRow("no permission to read") << "UNREADABLE"
                                           << "permission to read it is denied";
    // The path itself cannot be followed: the file may well be there.
    QTest::newRow("a loop of symbolic links") << "LOOP"
                                              << "too many levels of symbolic links";
    QTest::newRow("a folder on the way that may not be searched") << "SEALED"
                                                                  << "Permission denied";
    QTest::newRow("a name longer than the system takes") << "LONG"
                                                         << "File name too long";
#endif
#ifdef Q_OS_LINUX
    // A regular file whose first read fails: address 0 of the process is not mapped.
    QTest::newRow("a read error") << "/proc/self/mem"
                                  << "reading it failed (Input/output error)";
#endif
}

// Refused before any byte is read: /dev/zero would never end, a pipe never
// answer, a file of 64 GB not fit in memory. The message names the file and
// the reason.
void TestHostileInput::projectPathThatIsNoFile()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    if (path == "MISSING")
        path = dir.filePath("missing.qx");
    if (path == "DIR")
        path = dir.path();
    if (path == "SPARSE") {
        path = dir.filePath("huge.qx");
        QVERIFY(MakeSparseFile(path, qint64(64) << 30));
    }
#ifdef Q_OS_UNIX
    if (path == "PIPE") {
        path = dir.filePath("pipe.qx");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    if (path == "UNREADABLE") {
        if (geteuid() == 0)
            QSKIP("the superuser may read every file");
        path = dir.filePath("locked.qx");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<PraxisArray></PraxisArray>");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    }
    if (path == "LOOP") {
        path = dir.filePath("there.qx");
        QVERIFY(QFile::link(dir.filePath("back.qx"), path));
        QVERIFY(QFile::link(path, dir.filePath("back.qx")));
    }
    if (path == "LONG")
        path = dir.filePath(QString(300, u'x') + ".qx");
    const QString sealed = dir.filePath("sealed");
    if (path == "SEALED") {
        if (geteuid() == 0)
            QSKIP("the superuser may search every folder");
        QVERIFY(QDir().mkdir(sealed));
        QVERIFY(QFile::setPermissions(sealed, QFileDevice::WriteOwner));
        path = sealed + "/diary.qx";
    }
#endif
    ProjectRecords records;
    ProjectReader reader(records, path, CodePage::Utf8());
    QCOMPARE(reader.ReadFile(), ProjectReader::Status::CannotOpen);
    const QString error = reader.ErrorText();
#ifdef Q_OS_UNIX
    QFile::setPermissions(sealed, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner); // for the folder's removal
#endif
    QCOMPARE(error, u'"' + QDir::toNativeSeparators(path) +
                        QStringLiteral("\" cannot be opened: ") + reason + u'.');
}

void TestHostileInput::pictureThatIsAPipe()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);
    ProjectRecords records;
    ProjectReader reader(records, dir.filePath("p.qx"), CodePage::Utf8());
    QCOMPARE(reader.ReadProjectFile(Praxis("id=1 img=\"pipe.jpg\"")), ProjectReader::Status::Ok);
    QCOMPARE(records.praxis.size(), 1);
    QVERIFY(records.praxis.at(0).picture);
    QCOMPARE(PictureFile::Reason(*records.praxis.at(0).picture),
             QStringLiteral("it is not a regular file"));
    QVERIFY(!records.praxis.at(0).picture->HasBytes());
#else
    QSKIP("named pipes are a Unix thing");
#endif
}

void TestHostileInput::languageFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("longestText");
    QTest::addColumn<int>("damage");

    // As long as a language file may be: 8 MB, the entry's 12 characters included.
    const QString value((8 << 20) / 2 - 12, u'x');
    QTest::newRow("one line of 8 MB without a line end")
        << Utf16("\"LANGUAGE\"=\"" + value) << 1 << int(value.size())
        << int(CLangFile::Damage::None);
    QTest::newRow("only high surrogates")
        << Utf16(QString(4096, QChar(0xD800))) << 0 << 0 << int(CLangFile::Damage::BrokenSurrogate);
    QTest::newRow("NUL characters inside an entry")
        << Utf16(QString::fromUtf16(u"\"K\0\"=\"a\0b\"", 10)) << 1 << 3
        << int(CLangFile::Damage::None);
    QTest::newRow("CR alone is no line end")
        << Utf16("\"A\"=\"1\"\r\"B\"=\"2\"") << 1 << 1 << int(CLangFile::Damage::None);
    QTest::newRow("a project file, not text")
        << Make(NulBytes, 0) << 0 << 0 << int(CLangFile::Damage::None);
}

void TestHostileInput::languageFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    QFETCH(int, longestText);
    QFETCH(int, damage);

    QTemporaryDir dir;
    QFile file(LangFilePath(dir));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    CLangEntries read;
    CLangFile::Damage found = CLangFile::Damage::None;
    QVERIFY(CLangFile::ReadEntries(LangFilePath(dir), read, &found));
    QCOMPARE(read.Count(), entries);
    qsizetype longest = 0;
    for (const CLangEntries::Entry& entry : read.Items())
        longest = qMax(longest, entry.text.size());
    QCOMPARE(longest, qsizetype(longestText));
    QCOMPARE(int(found), damage);
}

QTEST_GUILESS_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
