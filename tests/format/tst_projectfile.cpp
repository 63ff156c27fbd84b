/*
 * Checks that project files survive reading and writing: file images go through ProjectReader into
 * a ProjectRecords, the records go through ProjectWriter, and the bytes that come out are compared
 * with what is expected. Two small helpers, one for each direction, do this in memory; tests about
 * messages, pictures or saving build their own reader or writer and work in a temporary folder.
 * Cases mostly come from data tables, and damaged, cut or foreign input must give a status, a
 * message and the records that could still be read. The tests share only the fixture paths and the
 * time zone, which is set before the first of them because journal dates are local midnights.
 */
#include "damagedproject.h"
#include "filebytes.h"
#include "format/markupreader.h"
#include "format/picturefile.h"
#include "format/projectfolder.h"
#include "format/projectreader.h"
#include "format/projectwriter.h"
#include "model/localdates.h"
#include "testtimezone.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

namespace {

// Ends in a slash so that a file name can be appended directly. The macro is joined to the text
// beside it by the compiler, so it has to expand to a string literal.
const QString kSampleFolder = QStringLiteral(ATHLODEX_TEST_DATA "/sample/");
// Four exercises, two complexes, two programs, three journals of 16 sets each.
const QString kHistory = QStringLiteral(ATHLODEX_TEST_DATA "/history/history.qx");

// Returns the bytes the writer makes of the records. A failed write only warns, since QVERIFY
// cannot be used in a function that returns a value; the caller then sees the failure as bytes
// that do not match.
QByteArray Write(const ProjectRecords& records, const QString& projectPath = QString(),
                 const CodePage& codePage = CodePage::Utf8())
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The path and the code page are passed on because both shape the result: the code page
    // decides how each text is stored, and the path is the project's place, which matters for
    // pictures.
    ProjectWriter writer(records, projectPath, codePage);
    if (!writer.WriteProjectFile(buffer))
        qWarning() << "write failed" << writer.ErrorString();
    return buffer.data();
}

// Adds what the image holds to the records and returns only the status. The reader is gone
// afterwards and its messages with it, so a test that compares ErrorText, PictureWarnings or
// UsedCodePage has to make its own reader.
ProjectReader::Status Read(const QByteArray& image, ProjectRecords& records,
                           const QString& projectPath = QString(),
                           const CodePage& codePage = CodePage::Utf8())
{
    ProjectReader reader(records, projectPath, codePage);
    return reader.ReadProjectFile(image);
}

// A device that accepts a few bytes and then fails, like a disk that fills up.
class FailingDevice : public QIODevice
{
public:
    // Opens itself, so that a test can hand it to the writer at once; a QIODevice that is not open
    // refuses a write before writeData is asked.
    explicit FailingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    // QIODevice declares this pure virtual, so it must be here for the class to be usable. The
    // device is open for writing only, and -1 is the answer for an error.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        // A piece is taken whole or refused whole. With room for 100 bytes, a piece of 60 leaves
        // 40, and a second piece of 60 is refused although 40 of its bytes would fit.
        if (len > m_room) {
            // Set before returning, because the -1 alone carries no reason;
            // failingDeviceIsReported expects this very text from the writer.
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_room -= len;
        return len;
    }

private:
    // Bytes that are still accepted; each accepted piece lowers it and a refused one leaves it as
    // it is.
    qint64 m_room;
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test: it fills the table for the test of the same name, which then runs once for each row.
// The class has no members and no init or cleanup, so a test makes its records and folders itself.
class TestProjectFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sampleRoundTripsByteForByte();
    void emptyProjectIsEightLines();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void longTextsAreCutOnCharacterBoundaries_data();
    void longTextsAreCutOnCharacterBoundaries();
    void identifierRules_data();
    void identifierRules();
    void weights_data();
    void weights();
    void everyFixtureRoundTripsByteForByte_data();
    void everyFixtureRoundTripsByteForByte();
    void extensionsRoundTrip_data();
    void extensionsRoundTrip();
    void extensionsAreWrittenOnlyWhenSet();
    void journalDates_data();
    void journalDates();
    void invalidJournalDateStopsAndKeepsWhatWasRead();
    void notAProject_data();
    void notAProject();
    void notAProjectFileIsNamed_data();
    void notAProjectFileIsNamed();
    void truncatedFile_data();
    void truncatedFile();
    void cutAtEveryByte();
    void damagedFiles_data();
    void damagedFiles();
    void fallbackCodePage_data();
    void fallbackCodePage();
    void picturesAreSavedAsJpegNamedAfterTheExercise();
    void picturesThatCannotBeLoaded_data();
    void picturesThatCannotBeLoaded();
    void failingDeviceIsReported();
    void saveReplacesOnlyWhenComplete();
    void projectFolder_data();
    void projectFolder();
};

// Runs before the other slots, and a skip here skips the whole class.
void TestProjectFile::initTestCase()
{
    // Start dates are compared as local midnights, so the result must not depend on the zone of
    // the machine. This zone has daylight saving time, which the "spring change day" row of
    // journalDates needs.
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
}

// The sample goes through the whole chain once: read with its picture, looked at in memory, saved
// elsewhere and compared byte for byte.
void TestProjectFile::sampleRoundTripsByteForByte()
{
    const QByteArray sample = FileBytes(kSampleFolder + "sample.qx");
    // Pins the fixture: a sample that gained or lost a line fails here, before the checks that
    // rely on its contents.
    QCOMPARE(sample.count('\n'), 29);

    ProjectRecords records;
    // The path tells the reader where the project lies, so that the picture beside the sample is
    // found; without it the picture checks below could not hold.
    QCOMPARE(Read(sample, records, kSampleFolder + "sample.qx"), ProjectReader::Status::Ok);
    QCOMPARE(records.praxis.size(), 1);
    QVERIFY(records.praxis.at(0).picture);
    QCOMPARE(records.praxis.at(0).picture->Image().size(), QSize(64, 48));
    QCOMPARE(records.complexes.at(0).entries.at(0).approaches.size(), 2);
    // The second day holds -1, which has to stay apart from 0, the value a day without a complexID
    // gets (see identifierRules).
    QCOMPARE(records.programs.at(0).days.at(1).complexID, -1);
    const CProgramElement& journal = records.journals.at(0);
    // The journal points at the program list inside these same records and holds no list of its
    // own, so the pointer is good only while `records` lives.
    QCOMPARE(journal.programs, &records.programs);
    QCOMPARE(journal.startDate, LocalDates::Midnight(QDate(2007, 3, 5)));
    QCOMPARE(journal.days.size(), 2);
    QCOMPARE(journal.days.at(0).entries.at(0).approaches.at(0).CountRepCompl, 10);

    QTemporaryDir dir;
    // Another folder and another file name: the bytes can only be equal if neither of them finds
    // its way into the file.
    const QString out = dir.filePath("copy.qx");
    ProjectWriter writer(records, out, CodePage::Utf8());
    QVERIFY(writer.Save());
    QCOMPARE(FileBytes(out), sample);
    // Save also puts the picture beside the new project, named after the exercise's id. For a file
    // that is missing or no picture the format would be empty.
    QImageReader picture(dir.filePath("4711.jpg"));
    QCOMPARE(picture.format(), QByteArray("jpeg"));
}

// The four arrays are written even when they are empty, two lines each and in this order.
// saveReplacesOnlyWhenComplete counts on the same eight lines.
void TestProjectFile::emptyProjectIsEightLines()
{
    QCOMPARE(Write(ProjectRecords()), QByteArray("<PraxisArray>\n</PraxisArray>\n"
                                                 "<ComplexArray>\n</ComplexArray>\n"
                                                 "<ProgramArray>\n</ProgramArray>\n"
                                                 "<JournalArray>\n</JournalArray>\n"));
}

// `written` is the value as bytes in the file, `readBack` the text after reading. The latter
// differs from `text` only in the rows where a character cannot be stored and becomes a question
// mark.
void TestProjectFile::textsRoundTrip_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("markup characters")
        << "UTF-8" << QStringLiteral("a\"b&c<d>e") << QByteArray("a&quot;b&amp;c&lt;d&gt;e")
        << QStringLiteral("a\"b&c<d>e");
    // Texts the one-pass UTF-8 path does not take are escaped all the same.
    QTest::newRow("markup characters in windows-1251")
        << "windows-1251" << QStringLiteral("Жим \"узко\" & <быстро>")
        << QByteArray(
               "\xc6\xe8\xec &quot;\xf3\xe7\xea\xee&quot; &amp; &lt;\xe1\xfb\xf1\xf2\xf0\xee&gt;")
        << QStringLiteral("Жим \"узко\" & <быстро>");
    // The 400 letters make the text long but keep it well under the 2047 bytes at which
    // longTextsAreCutOnCharacterBoundaries sees values cut, so only the escaping is tested.
    QTest::newRow("markup characters in a long UTF-8 text")
        << "UTF-8" << QString(400, u'x') + QStringLiteral("a\"b&c<d>e")
        << QByteArray(400, 'x') + "a&quot;b&amp;c&lt;d&gt;e"
        << QString(400, u'x') + QStringLiteral("a\"b&c<d>e");
    // This character is a pair of UTF-16 units and four bytes in UTF-8. The pair has to be encoded
    // as one character, although characters that need escaping follow it directly.
    QTest::newRow("markup characters beside a character beyond the first 65,536")
        << "UTF-8" << QStringLiteral("\U0001F4AA\"&<>")
        << QByteArray("\xf0\x9f\x92\xaa&quot;&amp;&lt;&gt;") << QStringLiteral("\U0001F4AA\"&<>");
    // The ampersand is escaped even where the text already looks like an entity. Reading undoes
    // exactly one level, so "&amp;amp;" comes back as "&amp;" and not as a bare "&".
    QTest::newRow("already an entity")
        << "UTF-8" << QStringLiteral("&amp;") << QByteArray("&amp;amp;") << QStringLiteral("&amp;");
    // A value may hold line breaks, so one record can span several lines of the file. Both kinds
    // of break, CR LF and LF, must come back unchanged.
    QTest::newRow("line breaks stay raw")
        << "UTF-8" << QStringLiteral("one\r\ntwo\nthree") << QByteArray("one\r\ntwo\nthree")
        << QStringLiteral("one\r\ntwo\nthree");
    // One byte for each letter: c6, e8 and ec are the three letters in this code page, where UTF-8
    // would need six bytes.
    QTest::newRow("Cyrillic in windows-1251")
        << "windows-1251" << QStringLiteral("Жим") << QByteArray::fromHex("c6e8ec")
        << QStringLiteral("Жим");
    // The code page has no Cyrillic, so each of the three letters becomes a question mark, while
    // the euro sign has a place at 0x80. The literal is split after \x80 because the 5 would
    // otherwise be taken as a further digit of the escape.
    QTest::newRow("lost characters read back as ?") << "windows-1252" << QStringLiteral("Жим €5")
                                                    << QByteArray("??? \x80"
                                                                  "5")
                                                    << QStringLiteral("??? €5");
    // A NUL cannot be stored: the value would end there. It is written as '?'.
    QTest::newRow("NUL in UTF-8") << "UTF-8" << QString::fromUtf16(u"a\0b", 3) << QByteArray("a?b")
                                  << QStringLiteral("a?b");
    // The NUL is replaced in a long text too, and the letter after it must still be there: d0 b6
    // is its UTF-8 form.
    QTest::newRow("NUL in a long UTF-8 text")
        << "UTF-8" << QString(400, u'x') + QChar(0) + u'\u0436'
        << QByteArray(400, 'x') + "?\xd0\xb6" << QString(400, u'x') + QStringLiteral("?\u0436");
    // The length 4 is given because the NUL would otherwise end the literal after "a". NUL and the
    // Cyrillic letter both become a question mark, for different reasons, and the euro sign
    // becomes 0x80.
    QTest::newRow("NUL in windows-1252 beside a lost character")
        << "windows-1252" << QString::fromUtf16(u"a\0\u0436\u20ac", 4) << QByteArray("a??\x80")
        << QStringLiteral("a??€");
}

// Puts the same text into two attributes, checks the written line exactly, then reads the file in
// the same code page.
void TestProjectFile::textsRoundTrip()
{
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QFETCH(QString, readBack);

    // The name is looked up and the result used without a check, so a row must name a code page
    // that FromName knows.
    const CodePage page = *CodePage::FromName(codePage);
    ProjectRecords records;
    // No id is set here: the test relies on a new CPraxis bringing one that is not 0, since an
    // exercise with id 0 is skipped on reading and there would be no first exercise to look at.
    CPraxis praxis;
    praxis.SetName(text);
    praxis.descr = text;
    records.praxis.append(praxis);

    const QByteArray file = Write(records, QString(), page);
    // The expected line has an empty muscle and no img attribute, which is written only for an
    // exercise with a picture. The closing tag and the line break are part of it, so nothing may
    // follow descr.
    const QByteArray line = "<praxis id=" + QByteArray::number(praxis.id) + " name=\"" + written +
                            "\" muscle=\"\" descr=\"" + written + "\"></praxis>\n";
    QVERIFY2(file.contains(line), file.constData());

    ProjectRecords back;
    QCOMPARE(Read(file, back, QString(), page), ProjectReader::Status::Ok);
    QCOMPARE(back.praxis.at(0).GetName(), readBack);
    QCOMPARE(back.praxis.at(0).descr, readBack);
}

void TestProjectFile::longTextsAreCutOnCharacterBoundaries_data()
{
    // The written text is at most 2047 bytes; what is read back is a prefix
    // of whole characters of this length (in UTF-16 units).
    QTest::addColumn<QString>("text");
    // Counted in UTF-16 units, as QString does, not in bytes or characters: 511 characters beyond
    // the first 65,536 are 1022 units.
    QTest::addColumn<int>("readLength");
    // Two-byte letters: 1023 of them fill 2046 bytes.
    QTest::newRow("two-byte characters") << QString(1500, QChar(0x0436)) << 1023;
    // "&amp;" is five bytes: 409 fit in 2045 bytes, the 410th would be split.
    QTest::newRow("entities") << QString(500, u'&') << 409;
    // Four-byte characters: 511 fill 2044 bytes, each two UTF-16 units.
    QTest::newRow("surrogate pairs") << QString::fromUtf8("😀").repeated(600) << 1022;
    // One byte for each letter fills the 2047 bytes exactly, and nothing may be lost; a limit one
    // too small would show here.
    QTest::newRow("exactly the limit") << QString(2047, u'a') << 2047;
}

// Reads back what was written and compares it with the start of the text. Half an entity or half a
// character at the cut would make the two differ.
void TestProjectFile::longTextsAreCutOnCharacterBoundaries()
{
    QFETCH(QString, text);
    QFETCH(int, readLength);

    ProjectRecords records;
    CPraxis praxis;
    praxis.SetName(text);
    records.praxis.append(praxis);
    ProjectRecords back;
    QCOMPARE(Read(Write(records), back), ProjectReader::Status::Ok);
    QCOMPARE(back.praxis.at(0).GetName(), text.left(readLength));
}

// `expected` is the summary that the test builds from the records, a part for each record, joined
// by "; ". A record that was skipped is simply absent from it.
void TestProjectFile::identifierRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    const QByteArray empty = "<ComplexArray></ComplexArray><ProgramArray></ProgramArray>";
    // A missing id counts as 0, and 0 means no exercise: "a" and "b" are passed over and only "c"
    // is read. The reading still ends with Ok, as this is not damage.
    QTest::newRow("exercise with id 0 or none is skipped")
        << QByteArray("<PraxisArray><praxis id=0 name=\"a\"></praxis><praxis name=\"b\"></praxis>"
                      "<praxis id=5 name=\"c\"></praxis></PraxisArray>")
        << "praxis 5";
    // The two sets have no id at all and are both kept, unlike the entry with id 0 before them.
    // The second complex is dropped for its id 0.
    QTest::newRow("entry with id 0 is dropped, sets always kept")
        << QByteArray("<ComplexArray><complex id=3><praxel id=0></praxel><praxel id=4>"
                      "<approach></approach><approach weight=5></approach></praxel></complex>"
                      "<complex id=0></complex></ComplexArray>")
        << "complex 3 [entry 4 sets 2]";
    // Days have no id to be judged by, so both are kept: the one without an attribute as 0, the
    // other as -1. The program without an id is dropped.
    QTest::newRow("program days always kept, missing complexID is 0")
        << QByteArray("<ProgramArray><program id=8><day></day><day complexID=-1></day></program>"
                      "<program></program></ProgramArray>")
        << "program 8 days 0,-1";
    // Each day shows as id:entries. Day 0 stays with none, day -1 loses the entry it holds in the
    // file, and day 7 keeps one of two because the other has id 0. The set with id 0 is kept,
    // which gives "sets 1".
    QTest::newRow("journal day 0 kept, rest day loses its entries")
        << QByteArray("<JournalArray><prog_elem id=9 day=1 month=1 year=2026><journal_day "
                      "id=0></journal_day>"
                      "<journal_day id=-1><journal_prax_el id=2></journal_prax_el></journal_day>"
                      "<journal_day id=7><journal_prax_el id=0></journal_prax_el>"
                      "<journal_prax_el id=2><journal_day_appr id=0></journal_day_appr>"
                      "</journal_prax_el></journal_day></prog_elem></JournalArray>")
        << "journal 9 days 0:0,-1:0,7:1 sets 1";
    // The second ProgramArray adds to the first and does not replace it. The exercise comes first
    // in the summary because the test lists by kind of record, not by place in the file. The space
    // after "days" stays because there are no days to list.
    QTest::newRow("arrays in any order and number")
        << QByteArray("<ProgramArray><program id=1></program></ProgramArray>"
                      "<PraxisArray><praxis id=2></praxis></PraxisArray>"
                      "<ProgramArray><program id=3></program></ProgramArray>")
        << "praxis 2; program 1 days ; program 3 days ";
    // Arrays that are absent are no damage: the status is Ok and their lists stay empty.
    QTest::newRow("only programs")
        << QByteArray("<ProgramArray><program id=1></program></ProgramArray>") << "program 1 days ";
    // Also has a tab in place of the space before an attribute and another before the end of a
    // closing tag; both must still be read as tags.
    QTest::newRow("declarations and comments are passed over")
        << QByteArray("<?xml v=1?><!-- x --><PraxisArray><praxis\tid=3></praxis\t>"
                      "<!-- y --><praxis id=4></praxis></PraxisArray>")
        << "praxis 3; praxis 4";
    Q_UNUSED(empty);
}

// Turns the records into one line of text, so that a row can state in a few words what was kept,
// and compares that line.
void TestProjectFile::identifierRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);

    ProjectRecords records;
    QCOMPARE(Read(file, records), ProjectReader::Status::Ok);
    QStringList parts;
    for (const CPraxis& p : records.praxis)
        parts << QStringLiteral("praxis %1").arg(p.id);
    for (const CComplex& c : records.complexes) {
        QString part = QStringLiteral("complex %1").arg(c.id);
        for (const CPraxisElement& e : c.entries)
            part += QStringLiteral(" [entry %1 sets %2]").arg(e.id).arg(e.approaches.size());
        parts << part;
    }
    for (const CProgram& p : records.programs) {
        QStringList days;
        for (const CProgramDay& d : p.days)
            days << QString::number(d.complexID);
        parts << QStringLiteral("program %1 days %2").arg(p.id).arg(days.join(u','));
    }
    for (const CProgramElement& j : records.journals) {
        QStringList days;
        // Counted over the whole journal, not for each day, unlike the entries.
        int sets = 0;
        for (const CJournalDay& d : j.days) {
            days << QStringLiteral("%1:%2").arg(d.id).arg(d.entries.size());
            for (const CJournalPraxisElem& e : d.entries)
                sets += e.approaches.size();
        }
        parts << QStringLiteral("journal %1 days %2 sets %3")
                     .arg(j.id)
                     .arg(days.join(u','))
                     .arg(sets);
    }
    QCOMPARE(parts.join(QLatin1String("; ")), expected);
}

// A weight keeps its hundredths through reading and writing; a whole one is
// written as it always was, so a reader of whole numbers reads what it did.
void TestProjectFile::weights_data()
{
    // `value` is the number as the file has it, `hundredths` what is held in memory, `written`
    // what a save makes of it. The last is the shortest form: no zero decimals and no bare point.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("a half") << QByteArray("112.5") << qint64(11250) << QByteArray("112.5");
    QTest::newRow("a quarter") << QByteArray("1.25") << qint64(125) << QByteArray("1.25");
    QTest::newRow("below one") << QByteArray("0.5") << qint64(50) << QByteArray("0.5");
    QTest::newRow("whole") << QByteArray("100") << qint64(10000) << QByteArray("100");
    QTest::newRow("a zero decimal is no decimal")
        << QByteArray("100.0") << qint64(10000) << QByteArray("100");
    // Cut, not rounded: 112.505 becomes 11250 hundredths and not 11251, and a save then writes
    // 112.5.
    QTest::newRow("a third decimal is dropped")
        << QByteArray("112.505") << qint64(11250) << QByteArray("112.5");
    // Reading stops at the second point, so 1.2 is left, which is 120 hundredths.
    QTest::newRow("a second point ends it")
        << QByteArray("1.2.3") << qint64(120) << QByteArray("1.2");
    QTest::newRow("a letter ends it, as ever")
        << QByteArray("12a") << qint64(1200) << QByteArray("12");
    // The sign holds for the decimals as well: -2 and a half is -250, where adding 50 to -200
    // would give -150.
    QTest::newRow("negative") << QByteArray("-2.5") << qint64(-250) << QByteArray("-2.5");
    // 2147483647 times 100 plus 99 is 214748364799, far beyond 32 bits, which is why the column
    // and the hundredths are 64 bits wide.
    QTest::newRow("largest whole part")
        << QByteArray("2147483647.99") << qint64(214748364799) << QByteArray("2147483647.99");
}

void TestProjectFile::weights()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, hundredths);
    QFETCH(QByteArray, written);

    // The same value stands in the three places a weight can have here: a set of a complex, and
    // the planned and completed weight of a journal's set. The surrounding ids are not 0, so no
    // record is skipped.
    const QByteArray file =
        "<ComplexArray><complex id=1><praxel id=2 praxisID=3><approach countRepetition=5 "
        "weight=" +
        value +
        "></approach></praxel></complex></ComplexArray>"
        "<JournalArray><prog_elem id=4 day=1 month=1 year=2026><journal_day id=1><journal_prax_el "
        "id=3>"
        "<journal_day_appr id=5 countRep=5 weightDef=" +
        value + " weightComp=" + value +
        " CountRepCompl=5></journal_day_appr></journal_prax_el></journal_day></prog_elem>"
        "</JournalArray>";
    ProjectRecords records;
    QCOMPARE(Read(file, records), ProjectReader::Status::Ok);
    QCOMPARE(records.complexes.at(0).entries.at(0).approaches.at(0).weight.Hundredths(),
             hundredths);
    const CJournalApproach& set = records.journals.at(0).days.at(0).entries.at(0).approaches.at(0);
    QCOMPARE(set.weightDef.Hundredths(), hundredths);
    QCOMPARE(set.weightComp.Hundredths(), hundredths);

    const QByteArray out = Write(records);
    // The text looked for goes on past the number to the end of the tag, so a longer number such
    // as 112.50 would not pass for 112.5.
    QVERIFY2(out.contains("<approach countRepetition=5 weight=" + written + "></approach>\n"),
             out.constData());
    // Here the next attribute marks the end of each number for the same reason.
    QVERIFY2(out.contains(" weightDef=" + written + " weightComp=" + written + " CountRepCompl=5>"),
             out.constData());
}

void TestProjectFile::everyFixtureRoundTripsByteForByte_data()
{
    QTest::addColumn<QString>("path");
    // The files the tests read, the starter projects and the fuzz regressions.
    const QStringList folders{QStringLiteral(ATHLODEX_TEST_DATA),
                              QStringLiteral(ATHLODEX_SOURCE_DIR "/starter"),
                              QStringLiteral(ATHLODEX_SOURCE_DIR "/fuzz/regressions")};
    // A .qx file added below one of these folders becomes a row by itself. If it is damaged on
    // purpose, its name must also go into kDamaged in the test, or the row fails.
    for (const QString& folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.qx")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The path relative to the source folder names the row, so files of the same name in
            // different folders can be told apart and the names do not depend on where the sources
            // lie.
            QTest::newRow(
                qPrintable(QDir(QStringLiteral(ATHLODEX_SOURCE_DIR)).relativeFilePath(path)))
                << path;
        }
    }
}

// A project written before RPE, notes and rests with seconds is written again
// exactly as it was; only the fixtures that are damaged on purpose are read
// in part, and they are named here.
void TestProjectFile::everyFixtureRoundTripsByteForByte()
{
    QFETCH(QString, path);
    // Matched by file name alone, whatever folder the file is in, so another fixture of one of
    // these names would be expected to be damaged too.
    static const QStringList kDamaged{QStringLiteral("baddate.qx"), QStringLiteral("truncated.qx")};
    const QByteArray image = FileBytes(path);
    // An empty image would be read as an empty project with status Ok and fail only at the sizes
    // below, without telling that the file gave no bytes.
    QVERIFY(!image.isEmpty());
    ProjectRecords records;
    ProjectReader reader(records, path, CodePage::Utf8());
    // With names only, each picture's name is written back as it was read. Loading the pictures
    // could change it, since a picture whose bytes are held is saved under the exercise's id.
    reader.SetPictures(ProjectReader::Pictures::Names);
    const ProjectReader::Status status = reader.ReadProjectFile(image);
    if (kDamaged.contains(QFileInfo(path).fileName())) {
        // What is left of a damaged file cannot give its bytes again, so the status is checked and
        // the comparison left out.
        QCOMPARE(status, ProjectReader::Status::Partial);
        return;
    }
    QCOMPARE(status, ProjectReader::Status::Ok);
    const QByteArray written = Write(records, path);
    // The sizes come first because QCOMPARE prints both numbers; the check of the contents after
    // it only says that they differ.
    QCOMPARE(written.size(), image.size());
    QVERIFY(written == image);
}

void TestProjectFile::extensionsRoundTrip_data()
{
    // `restText` goes into both places where a rest is stored; the two attribute columns are
    // pasted into their tags, so a non-empty one starts with a space. `rest` and `rpe` are in
    // hundredths, `restByAnOldReader` is in whole minutes.
    QTest::addColumn<QByteArray>("restText");
    QTest::addColumn<QByteArray>("entryAttributes");
    QTest::addColumn<QByteArray>("setAttributes");
    QTest::addColumn<qint64>("rest");
    QTest::addColumn<QString>("note");
    QTest::addColumn<qint64>("rpe");
    QTest::addColumn<qint32>("restByAnOldReader");

    QTest::newRow("none") << QByteArray("2") << QByteArray() << QByteArray() << qint64(200)
                          << QString() << qint64(0) << 2;
    // Rests are in minutes: 90 seconds are 1.5, held as 150 hundredths. A reader of whole numbers
    // stops at the point and gets 1.
    QTest::newRow("rest of 90 seconds") << QByteArray("1.5") << QByteArray() << QByteArray()
                                        << qint64(150) << QString() << qint64(0) << 1;
    // 45 seconds are 0.75 minutes, held as 75. Read as a whole number this is 0, so the shortest
    // rests vanish for an old reader but do not disturb it.
    QTest::newRow("rest of 45 seconds") << QByteArray("0.75") << QByteArray() << QByteArray()
                                        << qint64(75) << QString() << qint64(0) << 0;
    // An RPE is held in hundredths like a weight, so 8 is 800. In the rows without the attribute
    // it is 0, and 0 is not written.
    QTest::newRow("whole RPE") << QByteArray("2") << QByteArray() << QByteArray(" rpe=8")
                               << qint64(200) << QString() << qint64(800) << 2;
    QTest::newRow("half RPE") << QByteArray("2") << QByteArray() << QByteArray(" rpe=9.5")
                              << qint64(200) << QString() << qint64(950) << 2;
    // Only a file edited by hand holds one that cannot be entered: it is kept.
    QTest::newRow("RPE beyond 10, kept")
        << QByteArray("2") << QByteArray() << QByteArray(" rpe=12.25") << qint64(200) << QString()
        << qint64(1225) << 2;
    // The quotes and angle brackets must be escaped, or the value or the tag would end early; the
    // CR LF stays raw inside the value.
    QTest::newRow("note with markup and lines")
        << QByteArray("2")
        << QByteArray(" note=\"Knees &quot;in&quot; &amp; &lt;b&gt;\r\nnext: 2.5 more\"")
        << QByteArray() << qint64(200) << QStringLiteral("Knees \"in\" & <b>\r\nnext: 2.5 more")
        << qint64(0) << 2;
    // The note stands at the end of the entry's tag and the RPE at the end of the set's. Both are
    // there together with a rest that has a decimal, which an old reader takes as 2.
    QTest::newRow("every one") << QByteArray("2.5") << QByteArray(" note=\"Грудь\"")
                               << QByteArray(" rpe=7") << qint64(250) << QStringLiteral("Грудь")
                               << qint64(700) << 2;
}

// The attributes added since the format began stand after the ones every
// reader asks for, so those readers pass over them; a rest with seconds is a
// number with a decimal, read by them as its whole minutes.
void TestProjectFile::extensionsRoundTrip()
{
    QFETCH(QByteArray, restText);
    QFETCH(QByteArray, entryAttributes);
    QFETCH(QByteArray, setAttributes);
    QFETCH(qint64, rest);
    QFETCH(QString, note);
    QFETCH(qint64, rpe);
    QFETCH(qint32, restByAnOldReader);

    // Laid out just as the writer does it, down to the space before the > of the complex tag and
    // the order of the attributes, because the whole file is compared with what is written.
    const QByteArray file =
        "<PraxisArray>\n</PraxisArray>\n<ComplexArray>\n"
        "<complex id=21 name=\"A\" muscle=\"\" >\n"
        "<praxel id=5 praxisID=11 name=\"Squat\" timeOut=" +
        restText +
        ">\n<approach countRepetition=5 weight=100></approach>\n</praxel>\n</complex>\n"
        "</ComplexArray>\n<ProgramArray>\n<program id=31 name=\"P\">\n<day complexID=21></day>\n"
        "</program>\n</ProgramArray>\n<JournalArray>\n"
        "<prog_elem id=41 name=\"J\" programId=31 day=5 month=3 year=2026>\n"
        "<journal_day id=21>\n<journal_prax_el id=11 name=\"Squat\"" +
        entryAttributes + ">\n<journal_day_appr id=7 countRep=5 timeOut=" + restText +
        " weightDef=100 weightComp=100 CountRepCompl=5" + setAttributes +
        "></journal_day_appr>\n</journal_prax_el>\n</journal_day>\n</prog_elem>\n"
        "</JournalArray>\n";
    ProjectRecords records;
    QCOMPARE(Read(file, records), ProjectReader::Status::Ok);
    QCOMPARE(records.complexes.at(0).entries.at(0).timeOut.Hundredths(), rest);
    const CJournalPraxisElem& entry = records.journals.at(0).days.at(0).entries.at(0);
    QCOMPARE(entry.note, note);
    QCOMPARE(entry.approaches.at(0).timeOut.Hundredths(), rest);
    QCOMPARE(entry.approaches.at(0).rpe.Hundredths(), rpe);
    // Equality of the whole file also shows that nothing is added: a row without a note or an RPE
    // must not come back with an empty one.
    QCOMPARE(Write(records), file);

    // A reader of whole numbers, as every earlier one is.
    MarkupReader markup(file);
    MarkupElement root = markup.OpenMarkup();
    MarkupElement element;
    // Goes down one level for each name. In the first round `element` is still empty, so the
    // search starts at the root; after that it goes on inside the element found last.
    for (const char* name : {"ComplexArray", "complex", "praxel"}) {
        MarkupElement child;
        // Passes over siblings such as PraxisArray until the name fits. The loop cannot run on for
        // ever: when there is no further element, QVERIFY fails and leaves the test.
        do
            QVERIFY(markup.NextElement(element.Name().isEmpty() ? root : element, child));
        while (child.Name() != QByteArrayView(name));
        element = child;
    }
    QCOMPARE(element.GetAttrInt("timeOut"), restByAnOldReader);
}

// Set in the records, the new attributes appear; taken out again, the lines
// are the ones of a project that never had them.
void TestProjectFile::extensionsAreWrittenOnlyWhenSet()
{
    ProjectRecords records;
    // Built from the inside out: append stores a copy, so a set must be complete before it goes
    // into its entry, the entry before it goes into its day, and so on.
    CProgramElement journal;
    journal.id = 41;
    journal.startDate = LocalDates::Midnight(QDate(2026, 3, 5));
    CJournalDay day;
    day.id = 21;
    CJournalPraxisElem entry;
    entry.id = 11;
    CJournalApproach set;
    set.id = 7;
    // 150 hundredths of a minute, written as timeOut=1.5; the 850 of the next line become rpe=8.5.
    set.timeOut = RestMinutes::FromHundredths(150);
    set.rpe = Weight::FromHundredths(850);
    entry.approaches.append(set);
    entry.note = QStringLiteral("easy");
    day.entries.append(entry);
    journal.days.append(day);
    records.journals.append(journal);
    // The weights and counts were not set and are still written, as 0. Only the note and the RPE
    // are left out when they have no value.
    const QByteArray lines = "<journal_prax_el id=11 name=\"\" note=\"easy\">\n"
                             "<journal_day_appr id=7 countRep=0 timeOut=1.5 weightDef=0 "
                             "weightComp=0 CountRepCompl=0 rpe=8.5></journal_day_appr>\n";
    QVERIFY2(Write(records).contains(lines), Write(records).constData());

    // A reference into the records, not a copy, so the changes below are what the next Write sees.
    CJournalPraxisElem& stored = records.journals[0].days[0].entries[0];
    stored.note.clear();
    stored.approaches[0].rpe = Weight();
    // A whole number is taken as minutes, so the rest is written as 1 with no decimal.
    stored.approaches[0].timeOut = 1;
    // Neither note="" nor rpe=0 may appear: the tags have to be those of a file from before these
    // attributes.
    const QByteArray plain = "<journal_prax_el id=11 name=\"\">\n"
                             "<journal_day_appr id=7 countRep=0 timeOut=1 weightDef=0 "
                             "weightComp=0 CountRepCompl=0></journal_day_appr>\n";
    QVERIFY2(Write(records).contains(plain), Write(records).constData());
}

void TestProjectFile::journalDates_data()
{
    // The three attributes are pasted into the tag as they stand. Either `expected` is a valid
    // date and `refused` is empty, or the other way round.
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QDate>("expected");  // invalid: refused, the read partial
    QTest::addColumn<QString>("refused"); // the date as the message gives it

    QTest::newRow("plain") << QByteArray("day=5 month=3 year=2007") << QDate(2007, 3, 5)
                           << QString();
    // A day up to 31 that its month does not have counts on into the next: February 2007 has 28
    // days, so the 30th is 2 March.
    QTest::newRow("30 February rolls over")
        << QByteArray("day=30 month=2 year=2007") << QDate(2007, 3, 2) << QString();
    // April has 30 days, so the 31st is 1 May. Day 32 is refused even in January, as
    // invalidJournalDateStopsAndKeepsWhatWasRead shows.
    QTest::newRow("31 April rolls over")
        << QByteArray("day=31 month=4 year=2026") << QDate(2026, 5, 1) << QString();
    // The day in 2026 on which the clocks of the zone set in initTestCase go forward. It has 23
    // hours, and its midnight must still be read and written as this date.
    QTest::newRow("spring change day")
        << QByteArray("day=29 month=3 year=2026") << QDate(2026, 3, 29) << QString();
    // The first date that is accepted; the day before it is refused further down. Together with 31
    // December 9999 it marks the range.
    QTest::newRow("first year") << QByteArray("day=1 month=1 year=1900") << QDate(1900, 1, 1)
                                << QString();
    QTest::newRow("last year") << QByteArray("day=31 month=12 year=9999") << QDate(9999, 12, 31)
                               << QString();
    // Dates the file cannot hold could only be written back as other dates
    // (1 January 1970, once): the journal is named, nothing is changed.
    QTest::newRow("the day before the first year")
        << QByteArray("day=31 month=12 year=1899") << QDate() << "day 31, month 12, year 1899";
    // The message gives the numbers as the file has them and not a date rolled over from them, so
    // the user can find them in the file.
    QTest::newRow("year before 1900, day and month out of range")
        << QByteArray("day=99 month=99 year=1899") << QDate() << "day 99, month 99, year 1899";
    QTest::newRow("year 0") << QByteArray("day=0 month=0 year=0") << QDate()
                            << "day 0, month 0, year 0";
    QTest::newRow("a year before Christ")
        << QByteArray("day=5 month=3 year=-2007") << QDate() << "day 5, month 3, year -2007";
    // One day past the last accepted date; a year must fit into four digits.
    QTest::newRow("a year of five digits")
        << QByteArray("day=1 month=1 year=10000") << QDate() << "day 1, month 1, year 10000";
}

// Follows one of two courses: a refused date must leave no journal and a message with its numbers,
// an accepted one must be held as a local midnight and written back.
void TestProjectFile::journalDates()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QDate, expected);
    QFETCH(QString, refused);

    const QByteArray file =
        "<JournalArray><prog_elem id=1 name=\"J\" " + attributes + "></prog_elem></JournalArray>";
    ProjectRecords records;
    ProjectReader reader(records, QString(), CodePage::Utf8());
    // An invalid QDate in the table marks a date that has to be refused.
    if (!expected.isValid()) {
        QCOMPARE(reader.ReadProjectFile(file), ProjectReader::Status::Partial);
        QVERIFY(records.journals.isEmpty());
        // Without a project path the message starts with "The file"; with one it would name it.
        // The journal is named, as that is what the user can look for.
        QCOMPARE(reader.ErrorText(),
                 "The file was read only up to the journal \"J\", whose start date is invalid (" +
                     refused + ").");
        // No journal was read, so there is nothing to write back and compare.
        return;
    }
    QCOMPARE(reader.ReadProjectFile(file), ProjectReader::Status::Ok);
    QCOMPARE(records.journals.at(0).startDate, LocalDates::Midnight(expected));
    // Written back as the same local date.
    const QByteArray written = Write(records);
    // Made from the expected date and not from the attributes, so a date that rolled over must be
    // written rolled over: 30 February 2007 becomes day=2 month=3. The > at the end keeps a longer
    // year from matching.
    const QByteArray date = QStringLiteral("day=%1 month=%2 year=%3>")
                                .arg(expected.day())
                                .arg(expected.month())
                                .arg(expected.year())
                                .toLatin1();
    QVERIFY2(written.contains(date), written.constData());
}

// The bad journal stands between two good ones: the one before it is kept, and the one after it is
// not read although its own date is fine.
void TestProjectFile::invalidJournalDateStopsAndKeepsWhatWasRead()
{
    // The exercise stands after the journals in the file. That it is read all the same shows that
    // the order of reading is by kind, with the journals after the exercises.
    const QByteArray file = "<JournalArray>"
                            "<prog_elem id=1 name=\"good\" day=1 month=1 year=2026></prog_elem>"
                            "<prog_elem id=2 name=\"bad\" day=1 month=13 year=2026></prog_elem>"
                            "<prog_elem id=3 name=\"after\" day=1 month=1 year=2026></prog_elem>"
                            "</JournalArray>"
                            "<PraxisArray><praxis id=5></praxis></PraxisArray>";
    ProjectRecords records;
    ProjectReader reader(records, QString(), CodePage::Utf8());
    QCOMPARE(reader.ReadProjectFile(file), ProjectReader::Status::Partial);
    QCOMPARE(records.journals.size(), 1);
    QCOMPARE(records.journals.at(0).GetName(), QStringLiteral("good"));
    QCOMPARE(records.praxis.size(), 1); // catalogue passes come first
    QCOMPARE(reader.ErrorText(),
             QStringLiteral("The file was read only up to the journal \"bad\", whose start date "
                            "is invalid (day 1, month 13, year 2026)."));

    // More dates beyond the limits: days below 1 and above 31, and the largest year a 32-bit
    // number can hold, which must be refused without overflowing.
    for (const char* date :
         {"day=0 month=1 year=2026", "day=32 month=1 year=2026", "day=1 month=1 year=2147483647"}) {
        // New records for each date, so that a journal left by one of them could not hide behind
        // the next.
        ProjectRecords more;
        const QByteArray one =
            QByteArray("<JournalArray><prog_elem id=1 ") + date + "></prog_elem></JournalArray>";
        QCOMPARE(Read(one, more), ProjectReader::Status::Partial);
        QVERIFY(more.journals.isEmpty());
    }
}

void TestProjectFile::notAProject_data()
{
    QTest::addColumn<QByteArray>("file");
    // Carried as a plain int and cast back by comparing int with int in the test.
    QTest::addColumn<int>("status");
    const int ok = int(ProjectReader::Status::Ok);
    const int notAProject = int(ProjectReader::Status::NotAProject);

    // A file without a single byte is a project with nothing in it, not a foreign file.
    // cutAtEveryByte expects the same for a cut of length 0.
    QTest::newRow("empty: an empty project") << QByteArray() << ok;
    QTest::newRow("white space: an empty project") << QByteArray(" \r\n\t\n") << ok;
    // One known array is enough to make it a project, whichever of the four it is.
    QTest::newRow("one empty array") << QByteArray("<JournalArray></JournalArray>") << ok;
    QTest::newRow("a text note") << QByteArray("Buy milk.\nCall mum.\n") << notAProject;
    QTest::newRow("random bytes") << QByteArray::fromHex("ffd8ffe000104a46494600013c3e22263e3c")
                                  << notAProject;
    // Sound markup, but none of its elements is one of the arrays, and that is what decides.
    QTest::newRow("markup of another kind")
        << QByteArray("<html><body><p>Hello</p></body></html>") << notAProject;
    // The array holds one byte, so it is not the empty case, and a zero byte does not count as
    // white space.
    QTest::newRow("a NUL byte") << QByteArray(1, '\0') << notAProject;
    // Records are looked for only inside their array, so an exercise standing alone does not make
    // a project.
    QTest::newRow("a record without its array")
        << QByteArray("<praxis id=1 name=\"Squat\"></praxis>") << notAProject;
}

// Read from memory and without a path, so the message cannot name a file; notAProjectFileIsNamed
// covers the case with a name. An accepted file must leave the text empty.
void TestProjectFile::notAProject()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    ProjectRecords records;
    ProjectReader reader(records, QString(), CodePage::Utf8());
    QCOMPARE(int(reader.ReadProjectFile(file)), status);
    QVERIFY(records.praxis.isEmpty() && records.journals.isEmpty());
    QCOMPARE(reader.ErrorText(), status == int(ProjectReader::Status::Ok)
                                     ? QString()
                                     : QStringLiteral("The file is not an Athlodex project file."));
}

namespace {

// `text` in UTF-16 of either byte order, with or without a byte-order mark.
QByteArray Utf16(const QString& text, bool bigEndian, bool mark)
{
    QByteArray bytes;
    // The mark is the unit FEFF in the byte order of the text, so big-endian starts with FE FF and
    // little-endian with FF FE.
    if (mark)
        bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    // Goes by UTF-16 units, so a character beyond the first 65,536 would come out as its two
    // halves in order. For the letter U+0416 the bytes are 04 16 in big-endian and 16 04 in
    // little-endian.
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

} // namespace

// The message names the file and says what it is; the file stays as it was.
// A project an editor saved as UTF-16 has none of its tags where the reader
// looks: it is named as UTF-16 text.
void TestProjectFile::notAProjectFileIsNamed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("what"); // after the file's name
    // Starts with a space because the test puts it straight after the quoted path.
    const QString notAProject = QStringLiteral(" is not an Athlodex project file.");
    const QString utf16 = QStringLiteral(
        " is a UTF-16 text, not a project: Athlodex writes its project files in UTF-8 or in a code "
        "page of one byte per character. An editor that saved the file as UTF-16 (\"Unicode\") "
        "can save it as UTF-8 again.");
    // Cyrillic names, whose code units have no zero byte, among the markup.
    const QString project = QString::fromUtf16(
        u"<PraxisArray>\r\n<praxis id=4711 name=\"Жим лёжа\" muscle=\"Грудь\" descr=\"\">"
        u"</praxis>\r\n</PraxisArray>\r\n<ComplexArray>\r\n</ComplexArray>\r\n");
    QTest::newRow("a text note") << QByteArray("Squat 5x5\n") << notAProject;
    // Zero bytes alone do not make a text UTF-16.
    QTest::newRow("a text note with zero bytes in it")
        << QByteArray("Squat 5x5\n\0\0\0\0Bench 3x8\n", 24) << notAProject;
    // The four rows hold the same project. Without a mark the reader has only the text itself to
    // tell the encoding and its byte order by.
    QTest::newRow("UTF-16LE with a byte-order mark") << Utf16(project, false, true) << utf16;
    QTest::newRow("UTF-16LE without") << Utf16(project, false, false) << utf16;
    QTest::newRow("UTF-16BE with a byte-order mark") << Utf16(project, true, true) << utf16;
    QTest::newRow("UTF-16BE without") << Utf16(project, true, false) << utf16;
}

void TestProjectFile::notAProjectFileIsNamed()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.qx");
    // Goes through the disk, unlike notAProject, because ReadFile opens the path it was given and
    // the message has to name it.
    QVERIFY(WriteBytes(path, file));
    ProjectRecords records;
    ProjectReader reader(records, path, CodePage::Utf8());
    QCOMPARE(reader.ReadFile(), ProjectReader::Status::NotAProject);
    QCOMPARE(reader.ErrorText(), u'"' + QDir::toNativeSeparators(path) + u'"' + what);
    QCOMPARE(FileBytes(path), file);
}

void TestProjectFile::truncatedFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("read");    // names of the records read, in pass order
    QTest::addColumn<QString>("element"); // the element the file ends inside

    // A complete array in front of the cut. It has to be read whatever happens after it, so the
    // rows built on it begin with "Squat" in `read`.
    const QByteArray praxis = "<PraxisArray>\n<praxis id=1 name=\"Squat\"></praxis>\n"
                              "</PraxisArray>\n";
    // The second exercise has its name, but the file ends within its closing tag, so it does not
    // count as complete.
    QTest::newRow("inside an exercise")
        << QByteArray("<PraxisArray>\n<praxis id=1 name=\"Squat\"></praxis>\n"
                      "<praxis id=2 name=\"Press\"></pra")
        << "Squat"
        << "PraxisArray";
    // Inside the second complex an entry and its set are complete. They are still not kept,
    // because the complex around them has no end.
    QTest::newRow("a complex counts only with its closing tag")
        << praxis + "<ComplexArray>\n<complex id=3 name=\"Legs\" >\n</complex>\n"
                    "<complex id=4 name=\"Arms\" >\n<praxel id=5 praxisID=1 name=\"Squat\" "
                    "timeOut=2>\n<approach countRepetition=5 weight=100></approach>\n</praxel>\n"
        << "Squat Legs"
        << "ComplexArray";
    // The array has no record yet, but its opening tag is enough to show that something is
    // missing; this is a cut, not a project without programs.
    QTest::newRow("right after the opening tag") << praxis + "<ProgramArray>\n"
                                                 << "Squat"
                                                 << "ProgramArray";
    // The cut lies three levels deep, yet the message names the array: the element reported is the
    // one at the top, not the innermost.
    QTest::newRow("inside a journal day")
        << praxis + "<JournalArray>\n<prog_elem id=6 name=\"Spring\" programId=7 day=1 month=3 "
                    "year=2026>\n<journal_day id=-1>\n</journal_day>\n</prog_elem>\n"
                    "<prog_elem id=8 name=\"Summer\" programId=7 day=1 month=6 year=2026>\n"
                    "<journal_day id=3>\n<journal_prax_el id=1 name=\"Squat\">\n"
        << "Squat Spring"
        << "JournalArray";
    // The program is complete and is read. Only the array's closing tag is cut, and the reading is
    // partial for that alone.
    QTest::newRow("inside the closing tag")
        << praxis + "<ProgramArray>\n<program id=9 name=\"Base\">\n</program>\n</ProgramArr"
        << "Squat Base"
        << "ProgramArray";
}

// A file cut off inside a top-level element: its complete records are read,
// and the read is partial with a message naming the file and the element.
void TestProjectFile::truncatedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, read);
    QFETCH(QString, element);

    QTemporaryDir dir;
    const QString path = dir.filePath("cut.qx");
    QVERIFY(WriteBytes(path, file));

    ProjectRecords records;
    ProjectReader reader(records, path, CodePage::Utf8());
    QCOMPARE(reader.ReadFile(), ProjectReader::Status::Partial);
    // Collected in the order exercises, complexes, programs, journals, which is the order the
    // names have in the table.
    QStringList names;
    for (const CPraxis& p : records.praxis)
        names << p.GetName();
    for (const CComplex& c : records.complexes)
        names << c.GetName();
    for (const CProgram& p : records.programs)
        names << p.GetName();
    for (const CProgramElement& j : records.journals)
        names << j.GetName();
    QCOMPARE(names.join(u' '), read);
    QCOMPARE(reader.ErrorText(),
             u'"' + QDir::toNativeSeparators(path) + QStringLiteral("\" ends inside the element ") +
                 element + QStringLiteral(" (its closing tag </") + element +
                 QStringLiteral("> is missing): the file was cut off, and the records after the "
                                "cut are missing. Only the complete records before it were read."));
}

// The sample cut after every byte: a cut inside a top-level element (after its
// opening tag, before the end of its closing tag) or inside a tag is a
// partial read; a cut between them reads in full what is there; a cut inside
// the first opening tag leaves no project. Never more records than the whole
// file has.
void TestProjectFile::cutAtEveryByte()
{
    const QByteArray sample = FileBytes(kSampleFolder + "sample.qx");
    const QByteArrayList names = {"PraxisArray", "ComplexArray", "ProgramArray", "JournalArray"};
    // Starts at 0 and includes the full size, so both the empty file and the whole one are among
    // the cuts.
    for (qsizetype n = 0; n <= sample.size(); ++n) {
        const QByteArray cut = sample.first(n);
        // An opening bracket after the last closing one means the cut is within a tag. This works
        // because values store both brackets as entities. For the empty cut both searches give -1,
        // which counts as not inside.
        bool inside = cut.lastIndexOf('<') > cut.lastIndexOf('>');
        for (const QByteArray& name : names) {
            // The offset just after the opening tag: the name's length plus the two brackets.
            // PraxisArray has 11 letters, so a tag at offset 0 gives 13.
            const qsizetype opened = sample.indexOf("<" + name + ">") + name.size() + 2;
            // The offset just after the closing tag, with one more for the slash. A cut exactly
            // here has the whole tag and no longer counts as inside.
            const qsizetype closed = sample.indexOf("</" + name + ">") + name.size() + 3;
            inside = inside || (n >= opened && n < closed);
        }
        // The first tag has 13 characters; sizeof counts the closing NUL too, hence the -1. Cuts
        // of 1 to 12 bytes leave no project, and they must be tested first because they lie inside
        // a tag as well. A cut of 0 bytes is Ok, one of 13 is partial.
        const ProjectReader::Status expected = n > 0 && n < qsizetype(sizeof("<PraxisArray>") - 1)
                                                   ? ProjectReader::Status::NotAProject
                                               : inside ? ProjectReader::Status::Partial
                                                        : ProjectReader::Status::Ok;
        ProjectRecords records;
        ProjectReader reader(records, QString(), CodePage::Utf8());
        // The pictures have no part in this test, so their files are not looked for at each of the
        // cuts.
        reader.SetPictures(ProjectReader::Pictures::Names);
        QCOMPARE(reader.ReadProjectFile(cut), expected);
        // The sample has one record of each kind; a second one would mean that something was read
        // twice.
        QVERIFY(records.praxis.size() <= 1 && records.complexes.size() <= 1 &&
                records.programs.size() <= 1 && records.journals.size() <= 1);
        // Only the whole file has to give the journal. This keeps the check above from passing on
        // a reader that never finds any.
        if (n == sample.size())
            QCOMPARE(records.journals.size(), 1);
    }
}

// A damaged file is read in full (only its layout was changed) or in part:
// then the message says how many records were skipped and where the first
// lies, and the records around them are read. Never fewer records in silence.
void TestProjectFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("error"); // empty: read in full

    using namespace DamagedProject;
    const QByteArray history = FileBytes(kHistory);
    // Builds the message for a number of damaged places and the line of the first. The rows
    // thereby state only these two numbers.
    const auto skipped = [](int count, int line) {
        return QStringLiteral("The file is damaged: records that could not be read were skipped "
                              "at %1 place(s), the first at line %2. Everything else was read.")
            .arg(count)
            .arg(line);
    };
    // The measure for the rows below: 3 journals of 16 sets are 48.
    QTest::newRow("as written") << history
                                << "exercises 4 complexes 2 programs 2 journals 3 sets 48"
                                << QString();
    // Only the space inside the tags is changed, which is no damage: the counts are the same and
    // the message is empty.
    QTest::newRow("tags reformatted with tabs and CR LF")
        << Reformatted(history) << "exercises 4 complexes 2 programs 2 journals 3 sets 48"
        << QString();
    // The journal whose closing tag is damaged is skipped, the next one read.
    QTest::newRow("a flipped byte in a journal's closing tag")
        << Flipped(history, "</prog_elem>", 7, 'f')
        << "exercises 4 complexes 2 programs 2 journals 2 sets 32" << skipped(1, 84);
    // Index 11 is the last character of the tag, its >. The journal is lost with its 16 sets, so
    // 32 of 48 remain.
    QTest::newRow("a journal's closing tag lost its >")
        << Flipped(history, "</prog_elem>", 11, '?')
        << "exercises 4 complexes 2 programs 2 journals 2 sets 32" << skipped(1, 84);
    // Index 2 is the first letter of the name. One capital letter is enough for the tag not to
    // close the set, so names are told apart by case. Only this one set is lost.
    QTest::newRow("a flipped byte in a set's closing tag")
        << Flipped(history, "</journal_day_appr>", 2, 'J')
        << "exercises 4 complexes 2 programs 2 journals 3 sets 47" << skipped(1, 48);
    // A value that is missing after the equals sign is damage and not a 0: the set is skipped,
    // since a weight of 0 would look like something the user had entered.
    QTest::newRow("a truncated attribute")
        << Replaced(history, "weightComp=100 CountRepCompl=8>", "weightComp= CountRepCompl=8>")
        << "exercises 4 complexes 2 programs 2 journals 3 sets 47" << skipped(1, 48);
    QTest::newRow("a closing quote lost")
        << Replaced(history, "name=\"Squat\" muscle", "name=\"Squat muscle")
        << "exercises 3 complexes 2 programs 2 journals 3 sets 48" << skipped(1, 2);
    // From inside the first set of a day to inside its third: the entry
    // holding them is lost, the day and its other entry are read.
    QTest::newRow("a zeroed block")
        << Zeroed(history, "<prog_elem id=52", 100, 300)
        << "exercises 4 complexes 2 programs 2 journals 3 sets 45" << skipped(1, 87);
    // From the first journal's tag to inside the second's last day: the
    // third journal is read.
    QTest::newRow("4096 zero bytes")
        << Zeroed(history, "<prog_elem id=51", 0, 4096)
        << "exercises 4 complexes 2 programs 2 journals 1 sets 16" << skipped(1, 45);
}

// Checks the status, the message and the counts together, so a row fails if records are lost
// without being reported.
void TestProjectFile::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, read);
    QFETCH(QString, error);

    ProjectRecords records;
    ProjectReader reader(records, QString(), CodePage::Utf8());
    // An empty message in the table stands for a full read, so one column gives both the text and
    // the status.
    QCOMPARE(reader.ReadProjectFile(file),
             error.isEmpty() ? ProjectReader::Status::Ok : ProjectReader::Status::Partial);
    QCOMPARE(reader.ErrorText(), error);
    qsizetype sets = 0;
    for (const CProgramElement& journal : records.journals) {
        for (const CJournalDay& day : journal.days) {
            for (const CJournalPraxisElem& entry : day.entries)
                sets += entry.approaches.size();
        }
    }
    QCOMPARE(QStringLiteral("exercises %1 complexes %2 programs %3 journals %4 sets %5")
                 .arg(records.praxis.size())
                 .arg(records.complexes.size())
                 .arg(records.programs.size())
                 .arg(records.journals.size())
                 .arg(sets),
             read);
    // The comparison is with the file as first written, not with the row's bytes: a project with
    // reformatted tags comes back in the writer's own layout.
    if (error.isEmpty())
        QCOMPARE(Write(records), FileBytes(kHistory));
}

void TestProjectFile::fallbackCodePage_data()
{
    QTest::addColumn<QByteArray>("name"); // the bytes of the name in the file
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("fallback"); // empty: none set
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("read");

    const QByteArray utf8 = "\xd0\x96\xd0\xb8\xd0\xbc"; // "Жим"
    const QByteArray cp1251 = "\xc6\xe8\xec";           // "Жим" in windows-1251
    // The fallback is offered but must not be used, as the bytes are sound UTF-8. Used all the
    // same, it would turn the three letters into six.
    QTest::newRow("valid UTF-8 stays UTF-8") << utf8 << "UTF-8"
                                             << "windows-1251"
                                             << "UTF-8" << QStringLiteral("Жим");
    // The byte c6 opens a two-byte sequence in UTF-8, and e8 cannot be its second byte, so the
    // name is not valid and the fallback takes over.
    QTest::newRow("not UTF-8: the fallback") << cp1251 << "UTF-8"
                                             << "windows-1251"
                                             << "windows-1251" << QStringLiteral("Жим");
    // With no fallback each of the three bytes becomes a replacement character. The reading is
    // still Ok and the code page used stays UTF-8.
    QTest::newRow("not UTF-8 without a fallback")
        << cp1251 << "UTF-8" << QString() << "UTF-8" << QStringLiteral("\ufffd\ufffd\ufffd");
    // In a single-byte code page the bytes cannot be told to be wrong, so the fallback is not
    // asked, although the name comes out as three accented letters.
    QTest::newRow("a single-byte code page is used as it is")
        << cp1251 << "windows-1252"
        << "windows-1251"
        << "windows-1252" << QStringLiteral("\u00c6\u00e8\u00ec");
}

// A file that is not valid UTF-8 read under UTF-8 is read in the fallback code
// page, and saving in the code page used writes it back byte for byte.
void TestProjectFile::fallbackCodePage()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, codePage);
    QFETCH(QString, fallback);
    QFETCH(QString, used);
    QFETCH(QString, read);

    // The name goes in as raw bytes, in the layout the writer uses, so that the file can be
    // compared as a whole after a save.
    const QByteArray file = "<PraxisArray>\n<praxis id=7 name=\"" + name +
                            "\" muscle=\"\" descr=\"\"></praxis>\n</PraxisArray>\n"
                            "<ComplexArray>\n</ComplexArray>\n<ProgramArray>\n</ProgramArray>\n"
                            "<JournalArray>\n</JournalArray>\n";
    ProjectRecords records;
    ProjectReader reader(records, QString(), *CodePage::FromName(codePage));
    QCOMPARE(reader.UsedCodePage().Name(), codePage); // before any reading
    // Has to be set before the reading, which is when the choice between the two code pages is
    // made.
    if (!fallback.isEmpty())
        reader.SetFallbackCodePage(*CodePage::FromName(fallback));
    QCOMPARE(reader.ReadProjectFile(file), ProjectReader::Status::Ok);
    QCOMPARE(reader.UsedCodePage().Name(), used);
    QCOMPARE(records.praxis.at(0).GetName(), read);
    // Once a byte has become a replacement character it cannot be recovered, so the comparison is
    // only made for names that were read whole.
    if (!read.contains(QChar(0xfffd)))
        QCOMPARE(Write(records, QString(), reader.UsedCodePage()), file);
}

// A PNG from another folder is given to an exercise and the project saved: a JPEG must appear
// beside the project, and the PNG must stay as it was.
void TestProjectFile::picturesAreSavedAsJpegNamedAfterTheExercise()
{
    QTemporaryDir elsewhere;
    QTemporaryDir projectDir;
    const QString png = elsewhere.filePath("photo.png");
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(png, "PNG"));
    const QByteArray pngBytes = FileBytes(png);

    ProjectRecords records;
    CPraxis praxis;
    // The picture is made from an image in memory, so it has no file name in the project yet; the
    // save has to give it one from the exercise's id.
    praxis.picture = ExercisePicture::FromImage(QImage(png));
    records.praxis.append(praxis);
    const QString projectPath = projectDir.filePath("p.qx");
    ProjectWriter writer(records, projectPath, CodePage::Utf8());
    QVERIFY(writer.Save());

    const QString jpg = QString::number(praxis.id) + ".jpg";
    // The attribute holds the bare file name without a folder, so the project can be moved
    // together with its pictures. It is the last one in the tag.
    QVERIFY(FileBytes(projectPath).contains(" img=\"" + jpg.toLatin1() + "\"></praxis>"));
    QCOMPARE(QImageReader(projectDir.filePath(jpg)).format(), QByteArray("jpeg"));
    QCOMPARE(FileBytes(png), pngBytes);

    ProjectRecords back;
    ProjectReader reader(back, projectPath, CodePage::Utf8());
    QCOMPARE(reader.ReadFile(), ProjectReader::Status::Ok);
    // Only the size is compared, since JPEG does not keep the exact colours.
    QCOMPARE(back.praxis.at(0).picture->Image().size(), QSize(400, 200));
}

void TestProjectFile::picturesThatCannotBeLoaded_data()
{
    // An @ in `img`, `warned` and `written` stands for the temporary folder, whose path is known
    // only once the test runs.
    QTest::addColumn<QString>("img");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("warned");  // the file the warning names ("@": the temporary folder)
    QTest::addColumn<QString>("written"); // the `img` written back
    const QString outside = QStringLiteral("its name leads out of the project's folder");
    // The name lies within the project's folder, so the warning gives the full path. The names
    // refused in the rows after it are shown as the file has them.
    QTest::newRow("a directory") << "sub"
                                 << "it is a folder"
                                 << "@/project/sub"
                                 << "sub";
    // An absolute path is refused for where it leads, before anything is read; reading this device
    // would never come to an end.
    QTest::newRow("a device") << "/dev/zero" << outside << "/dev/zero"
                              << "/dev/zero";
    QTest::newRow("outside the folder") << "../outside.jpg" << outside << "../outside.jpg"
                                        << "../outside.jpg";
    // The backslash counts as a separator on every system, so this is refused just like the row
    // above. On Unix it would otherwise be an odd but harmless file name inside the folder.
    QTest::newRow("outside, Windows style") << "..\\outside.jpg" << outside << "..\\outside.jpg"
                                            << "..\\outside.jpg";
    QTest::newRow("absolute path") << "@/outside.jpg" << outside << "@/outside.jpg"
                                   << "@/outside.jpg";
    QTest::newRow("missing") << "missing.jpg"
                             << "the file does not exist"
                             << "@/project/missing.jpg"
                             << "missing.jpg";
    // An img attribute that is there but empty still makes a picture and a warning, and is written
    // back empty. The test's second exercise, without the attribute, has neither.
    QTest::newRow("an empty name") << ""
                                   << "the file does not exist"
                                   << ""
                                   << "";
    // Its bytes are held: the save writes them under the exercise's name.
    QTest::newRow("not a picture") << "notes.jpg"
                                   << "it is not a picture"
                                   << "@/project/notes.jpg"
                                   << "1.jpg";
}

// A picture that cannot be loaded is told, and the exercise keeps the name
// for the next save: a project moved without its pictures, or opened before
// they are copied, loses none of its references.
void TestProjectFile::picturesThatCannotBeLoaded()
{
    QFETCH(QString, img);
    QFETCH(QString, reason);
    QFETCH(QString, warned);
    QFETCH(QString, written);
    QTemporaryDir root;
    QDir(root.path()).mkpath("project/sub");
    // A real picture, so that the rows leading to it can only be refused for its place and not for
    // its contents.
    QImage(8, 8, QImage::Format_RGB32).save(root.filePath("outside.jpg"), "JPG");
    // The name is that of a picture and the contents are not, which shows that the bytes decide.
    QFile notes(root.filePath("project/notes.jpg"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    // The loop goes over pointers so that the three texts themselves are changed. It must come
    // before the file image is built from `img`.
    for (QString* text : {&img, &warned, &written})
        text->replace(QStringLiteral("@"), root.path());

    const QByteArray file = "<PraxisArray><praxis id=1 img=\"" + img.toUtf8() +
                            "\"></praxis><praxis id=2></praxis></PraxisArray>";
    ProjectRecords records;
    const QString projectPath = root.filePath("project/p.qx");
    ProjectReader reader(records, projectPath, CodePage::Utf8());
    QCOMPARE(reader.ReadProjectFile(file), ProjectReader::Status::Ok);
    // Exactly one warning: the second exercise has no picture and must not cause any. The reading
    // as a whole is Ok, since a missing picture is no damage to the project.
    QCOMPARE(reader.PictureWarnings(),
             QStringList{"The picture \"" + QDir::toNativeSeparators(warned) +
                         "\" cannot be shown: " + reason + "."});
    QCOMPARE(records.praxis.size(), 2);
    // The picture object is there although it cannot be shown. It carries the name for the next
    // save and the reason for the display.
    QVERIFY(records.praxis.at(0).picture);
    QVERIFY(!records.praxis.at(0).picture->CanShow());
    QCOMPARE(PictureFile::Reason(*records.praxis.at(0).picture), reason);
    // Without an img attribute there is no picture object, so a null pointer means that none was
    // ever chosen.
    QVERIFY(!records.praxis.at(1).picture);
    const QByteArray text = Write(records, projectPath);
    // Both exercises are compared in one piece: the first keeps its img, the second must not gain
    // one.
    QVERIFY2(text.contains("<praxis id=1 name=\"\" muscle=\"\" descr=\"\" img=\"" +
                           written.toUtf8() +
                           "\"></praxis>\n<praxis id=2 name=\"\" muscle=\"\" "
                           "descr=\"\"></praxis>\n"),
             text.constData());

    // Files not looked at (fuzzing, benchmarks): nothing told, every name
    // written back as it was read.
    ProjectRecords names;
    ProjectReader namesOnly(names, projectPath, CodePage::Utf8());
    namesOnly.SetPictures(ProjectReader::Pictures::Names);
    QCOMPARE(namesOnly.ReadProjectFile(file), ProjectReader::Status::Ok);
    QCOMPARE(namesOnly.PictureWarnings(), QStringList());
    // Even for the file in the folder no bytes are held. That is why its name comes back as
    // notes.jpg here, while the full read above wrote 1.jpg.
    QVERIFY(!names.praxis.at(0).picture->HasBytes());
    const QByteArray namesText = Write(names, projectPath);
    QVERIFY2(namesText.contains(" descr=\"\" img=\"" + img.toUtf8() + "\"></praxis>"),
             namesText.constData());
}

void TestProjectFile::failingDeviceIsReported()
{
    ProjectRecords records;
    CProgramElement journal;
    // 5000 days need far more than the 100 bytes the device takes, so the write is sure to run
    // into the limit.
    journal.days.resize(5000);
    records.journals.append(journal);
    FailingDevice device(100);
    ProjectWriter writer(records, QString(), CodePage::Utf8());
    QVERIFY(!writer.WriteProjectFile(device));
    // The reason is the device's own text, passed on unchanged, and not a general message of the
    // writer.
    QCOMPARE(writer.ErrorString(), QStringLiteral("No space left on device"));
}

// Two saves that cannot succeed, to a folder that is missing and to a path taken by a folder, and
// one that replaces an existing file.
void TestProjectFile::saveReplacesOnlyWhenComplete()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.qx");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    ProjectRecords records;
    // Save does not make missing folders; it fails and must give a reason.
    ProjectWriter missingFolder(records, dir.filePath("no/such/folder/p.qx"), CodePage::Utf8());
    QVERIFY(!missingFolder.Save());
    QVERIFY(!missingFolder.ErrorString().isEmpty());

    QDir(dir.path()).mkdir("p2.qx"); // a folder where the file should go
    ProjectWriter onFolder(records, dir.filePath("p2.qx"), CodePage::Utf8());
    QVERIFY(!onFolder.Save());

    ProjectWriter good(records, path, CodePage::Utf8());
    QVERIFY(good.Save());
    // The eight lines of an empty project and nothing more: the old contents are replaced, not
    // added to.
    QCOMPARE(FileBytes(path).count('\n'), 8);
}

// The folder keeps its last separator, so a file name can be added to it directly. Both kinds of
// separator count on any system, since a project may come from another one.
void TestProjectFile::projectFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("unix") << "/home/u/p.qx"
                          << "/home/u/";
    QTest::newRow("windows") << "C:\\Users\\u\\p.qx"
                             << "C:\\Users\\u\\";
    // The cut is made after the last separator of either kind, and the others are left as they
    // are.
    QTest::newRow("mixed") << "C:\\Users/u\\p.qx"
                           << "C:\\Users/u\\";
    // A name without a separator gives an empty folder, not "." or "/", so a file name added to it
    // stays relative.
    QTest::newRow("bare name") << "p.qx"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestProjectFile::projectFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(ProjectFolder(path), folder);
}

// The program runs with a QCoreApplication and needs no display. The include after it brings in
// the code moc makes for the Q_OBJECT class, which has to be compiled here because the class is
// declared in this source.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
