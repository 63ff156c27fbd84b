/*
 * Checks how UTF-16 language files are parsed and read, at three levels: CLangFile::ParseLine on
 * single lines, CUtf16LineReader on a device, and CLangFile::ReadEntries and ReadLanguageName on
 * real files. A slot ending in _data fills a table, and Qt Test then runs the slot of the same
 * name once for each row. Tests of reads that must fail first put an entry KEPT into the entries
 * and compare the keys afterwards, which shows that a refused file neither adds nor removes
 * anything. Most files go into one temporary folder that lasts for the whole run, so a test writes
 * its file before it reads it.
 */
#include "lang/langentries.h"
#include "lang/langfile.h"
#include "lang/utf16linereader.h"
#include "langtestfiles.h"
#include "specialfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A device that hands out its bytes a few at a time, as a pipe may, and can
// fail once they are used up; reads then split code units and surrogate pairs
// at every possible place.
class TrickleDevice : public QIODevice
{
public:
    // The step must be at least 1: with 0 each read would return nothing although bytes are left.
    TrickleDevice(QByteArray bytes, int step, bool failAtEnd)
        : m_bytes(std::move(bytes)), m_step(step), m_failAtEnd(failAtEnd)
    {
        // QIODevice refuses to read while closed, so the device opens itself and can be passed
        // straight to a reader.
        open(QIODevice::ReadOnly);
    }
    // A sequential device cannot seek and does not tell its full length, so the reader has to go
    // by what each read returns.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // 0 and -1 lead to different ends: readsAcrossPieces expects EndOfFile after the 0,
        // readErrorKeepsNothing expects ReadError after the -1.
        if (m_pos == m_bytes.size())
            return m_failAtEnd ? -1 : 0;
        // std::min takes the list only if its members have one type, hence the cast of the step.
        // For 8 bytes and a step of 3 the calls return 3, 3 and 2 bytes.
        const qint64 count = std::min({maxSize, qint64(m_step), m_bytes.size() - m_pos});
        memcpy(data, m_bytes.constData() + m_pos, size_t(count));
        m_pos += count;
        return count;
    }
    // Pure virtual in QIODevice, so it has to be defined even for a device opened for reading
    // only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    // Bytes handed out so far; it cannot pass the size, as readData limits each count to what is
    // left.
    qint64 m_pos = 0;
    int m_step;
    bool m_failAtEnd;
};

// Reads until ReadLine returns false and asks for the reason only then, as it describes how the
// reading ended. Lines read before an error are returned too, so a caller has to look at both
// results.
QStringList ReadAllLines(QIODevice& device, CUtf16LineReader::Stop& stop)
{
    CUtf16LineReader reader(device);
    QStringList lines;
    QString line;
    while (reader.ReadLine(line))
        lines.append(line);
    stop = reader.StopReason();
    return lines;
}

// Lists the keys in the order of Items(), so a comparison with the result checks order and
// duplicates as well as presence.
QStringList Keys(const CLangEntries& entries)
{
    QStringList keys;
    for (const CLangEntries::Entry& entry : entries.Items())
        keys.append(entry.key);
    return keys;
}

} // namespace

// Qt Test finds its tests among the private slots and runs them in the order declared here; a
// function declared elsewhere in the class is not run.
class TestLangFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parseLine_data();
    void parseLine();
    void fileLinesAndOverrides();
    void damagedText_data();
    void damagedText();
    void eightBitTextIsRefused_data();
    void eightBitTextIsRefused();
    void readsAcrossPieces_data();
    void readsAcrossPieces();
    void readErrorKeepsNothing();
    void languageName();
    void onlyRegularFilesWithinTheLimit_data();
    void onlyRegularFilesWithinTheLimit();

private:
    // Only joins the names and creates nothing; tests for a file that does not exist rely on no
    // slot writing missing.lng.
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// Runs once before the other slots; if it fails, Qt Test runs none of them, so they need not check
// the folder again.
void TestLangFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestLangFile::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isEntry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QString none;
    auto entry = [](const char* name, const QString& line, const QString& key,
                    const QString& value) { QTest::newRow(name) << line << true << key << value; };
    // Key and value are mere fillers here: parseLine compares them only in rows that expect an
    // entry.
    auto skipped = [&none](const char* name, const QString& line) {
        QTest::newRow(name) << line << false << none << none;
    };
    // Note: \\ in these C++ strings is one backslash in the line.
    entry("plain", "\"KEY\" = \"text\"", "KEY", "text");
    entry("no blanks", "\"KEY\"=\"text\"", "KEY", "text");
    entry("tabs around =", "\"KEY\"\t=\t\t\"text\"", "KEY", "text");
    entry("leading blanks and tabs", " \t \"KEY\" = \"text\"", "KEY", "text");
    // Before the key a no-break or ideographic space is passed over, whereas between key and
    // equals sign the same no-break space makes the line no entry; see the row "non-blank space
    // before =".
    entry("leading other white space", QString::fromUtf16(u"\u00A0\u3000\"KEY\"=\"text\""), "KEY",
          "text");
    entry("key upper-cased", "\"ask_for_save\" = \"x\"", "ASK_FOR_SAVE", "x");
    // Full Unicode upper-casing would turn U+00DF into SS and U+00E4 into U+00C4. Both stay as
    // they are here, so a key never changes its length or its non-ASCII letters.
    entry("only ASCII letters upper-cased", QString::fromUtf16(u"\"stra\u00DFe_\u00E4b\" = \"x\""),
          QString::fromUtf16(u"STRA\u00DFE_\u00E4B"), "x");
    // Without a closing quote nothing marks the end of the text, so the two trailing blanks belong
    // to the value.
    entry("no closing quote: rest of line", "\"KEY\" = \"text  ", "KEY", "text  ");
    entry("after the closing quote ignored", "\"KEY\" = \"text\" ; note \"x\"", "KEY", "text");
    // The ten characters between the quotes in the line become seven: each backslash and its
    // letter turn into one control character.
    entry("escapes n r t", "\"KEY\" = \"a\\nb\\rc\\td\"", "KEY", "a\nb\rc\td");
    entry("escaped quote and backslash", "\"KEY\" = \"say \\\"hi\\\" \\\\ ok\"", "KEY",
          "say \"hi\" \\ ok");
    // Before a character with no special meaning the backslash is dropped and the character kept,
    // so \q gives q.
    entry("other escaped character", "\"KEY\" = \"\\q\\%\"", "KEY", "q%");
    // Nothing follows this backslash that it could escape, so it stays in the value as a plain
    // character.
    entry("backslash ends the line", "\"KEY\" = \"ab\\", "KEY", "ab\\");
    // If the escaped quote closed the key, the next character would be E instead of an equals sign
    // and the line would be skipped.
    entry("escaped quote in key", "\"K\\\"EY\" = \"x\"", "K\"EY", "x");
    entry("equals sign in value", "\"KEY\" = \"a = b\"", "KEY", "a = b");
    // The shortest value without a closing quote. One character less, as in "value quote last on
    // the line", and the line is no entry.
    entry("value of one character", "\"KEY\" = \"x", "KEY", "x");
    skipped("empty", "");
    skipped("white space only", " \t ");
    skipped("comment", "; \"KEY\" = \"text\"");
    // A line counts only if a quote is its first character after white space, so comments need no
    // special mark: the semicolon above is skipped for the same reason as this K.
    skipped("unquoted key", "KEY = \"text\"");
    skipped("no equals sign", "\"KEY\" \"text\"");
    skipped("other separator", "\"KEY\" : \"text\"");
    skipped("non-blank space before =", QString::fromUtf16(u"\"KEY\"\u00A0= \"text\""));
    skipped("unquoted value", "\"KEY\" = text");
    skipped("value quote last on the line", "\"KEY\" = \"");
    // An empty text is no entry, so a file cannot blank out a text that is already there.
    skipped("empty value", "\"KEY\" = \"\"");
    skipped("empty key", "\"\" = \"text\"");
    // The key runs on to the quote before text and would be "KEY = "; what follows is a t, not an
    // equals sign, so the line is skipped.
    skipped("key without closing quote", "\"KEY = \"text\"");
}

void TestLangFile::parseLine()
{
    QFETCH(QString, line);
    QFETCH(bool, isEntry);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QString readKey, readValue;
    QCOMPARE(CLangFile::ParseLine(line, readKey, readValue), isEntry);
    if (isEntry) {
        QCOMPARE(readKey, key);
        QCOMPARE(readValue, value);
    }
}

// ReadEntries merges into what is there: a known key keeps its place and takes the new text, a new
// key goes to the end. So SECOND stays behind KEPT with the text 2, and "first" replaces the text
// of FIRST because keys are upper-cased before they are stored.
void TestLangFile::fileLinesAndOverrides()
{
    // A byte-order mark before an entry on the first line; CR LF and LF mixed;
    // the last line has no line end; later lines win.
    const QString path = Path(QStringLiteral("lines.lng"));
    QVERIFY(WriteLangFile(path, QStringLiteral("\"FIRST\" = \"1\"\r\n"
                                               "\"SECOND\" = \"2\"\n"
                                               "\r\n"
                                               "comment \"THIRD\" = \"x\"\r\n"
                                               "\"first\" = \"one\"\n"
                                               "\"THIRD\" = \"3 \"\r\n"
                                               "\"OPEN\" = \"rest  \r\n"
                                               "\"LAST\" = \"end\"")));
    CLangEntries entries;
    entries.Set(QStringLiteral("KEPT"), QStringLiteral("k"));
    entries.Set(QStringLiteral("SECOND"), QStringLiteral("old"));
    // Starts with a value this file must not give, so that None below proves that ReadEntries has
    // set it.
    CLangFile::Damage damage = CLangFile::Damage::OddLength;
    QVERIFY(CLangFile::ReadEntries(path, entries, &damage));
    QCOMPARE(damage, CLangFile::Damage::None);
    QCOMPARE(Keys(entries), QStringList({"KEPT", "SECOND", "FIRST", "THIRD", "OPEN", "LAST"}));
    QCOMPARE(entries.Text(QStringLiteral("FIRST")), QStringLiteral("one"));
    QCOMPARE(entries.Text(QStringLiteral("SECOND")), QStringLiteral("2"));
    QCOMPARE(entries.Text(QStringLiteral("THIRD")), QStringLiteral("3 "));
    // The value without a closing quote ends before CR LF: the two blanks are kept, the CR is not.
    QCOMPARE(entries.Text(QStringLiteral("OPEN")), QStringLiteral("rest  "));
    QCOMPARE(entries.Text(QStringLiteral("LAST")), QStringLiteral("end"));

    // Without a byte-order mark the first line is read the same way.
    QVERIFY(WriteLangFile(path, QStringLiteral("\"FIRST\" = \"1\""), false));
    CLangEntries plain;
    // Damage is an optional argument; a caller that does not ask for it still gets the entries.
    QVERIFY(CLangFile::ReadEntries(path, plain));
    QCOMPARE(plain.Text(QStringLiteral("FIRST")), QStringLiteral("1"));

    // A file that cannot be opened leaves the entries alone.
    QVERIFY(!CLangFile::ReadEntries(Path(QStringLiteral("missing.lng")), entries));
    QCOMPARE(entries.Count(), 6);
}

void TestLangFile::damagedText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<CLangFile::Damage>("damage");
    const QByteArray twoLines = Utf16Bytes(QStringLiteral("\"A\" = \"1\"\r\n\"B\" = \"2\""));
    // Breaks off inside the value of B; cLine carries on with the rest of that value. Whatever a
    // row puts between the two therefore lies within the line of B. cLine has no byte-order mark,
    // as it never stands at the start of a file.
    const QByteArray bLine = Utf16Bytes(QStringLiteral("\"A\" = \"1\"\r\n\"B\" = \"x"));
    const QByteArray cLine = Utf16Bytes(QStringLiteral("y\"\r\n\"C\" = \"3\"\r\n"), false);
    const QByteArray high("\x3D\xD8", 2); // U+D83D, first half of a pair
    // The length has to be given: taken as a C string, these bytes would end at the leading zero.
    // Units are stored low byte first, so 00 DE is U+DE00, and with U+D83D before it the pair is
    // U+1F600.
    const QByteArray low("\x00\xDE", 2);  // U+DE00, second half of a pair

    QTest::newRow("odd length: last line still read")
        << twoLines + 'x' << QStringList({"A", "B"}) << CLangFile::Damage::OddLength;
    QTest::newRow("single byte") << QByteArray("x") << QStringList()
                                 << CLangFile::Damage::OddLength;
    QTest::newRow("empty file") << QByteArray() << QStringList() << CLangFile::Damage::None;
    QTest::newRow("byte-order mark only")
        << QByteArray("\xFF\xFE", 2) << QStringList() << CLangFile::Damage::None;
    QTest::newRow("whole pair kept")
        << bLine + high + low + cLine << QStringList({"A", "B", "C"}) << CLangFile::Damage::None;
    // Half a pair spoils its whole line: B is dropped, while A, read before it, stays.
    QTest::newRow("high half at the end")
        << bLine + high << QStringList({"A"}) << CLangFile::Damage::BrokenSurrogate;
    // Both kinds of damage are present, and the broken pair is the one reported, not the odd
    // length.
    QTest::newRow("high half at the end, odd length")
        << bLine + high + 'x' << QStringList({"A"}) << CLangFile::Damage::BrokenSurrogate;
    // Reading ends at the broken line: C is whole and comes later, yet it is not taken.
    QTest::newRow("high half without partner")
        << bLine + high + cLine << QStringList({"A"}) << CLangFile::Damage::BrokenSurrogate;
    QTest::newRow("low half alone")
        << bLine + low + cLine << QStringList({"A"}) << CLangFile::Damage::BrokenSurrogate;
}

void TestLangFile::damagedText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, keys);
    QFETCH(CLangFile::Damage, damage);
    const QString path = Path(QStringLiteral("damaged.lng"));
    QVERIFY(WriteBytes(path, bytes));
    CLangEntries entries;
    CLangFile::Damage found = CLangFile::Damage::None;
    // Damage does not make ReadEntries fail: it returns true with the entries read so far and
    // reports the damage only through the last argument.
    QVERIFY(CLangFile::ReadEntries(path, entries, &found));
    QCOMPARE(Keys(entries), keys);
    QCOMPARE(found, damage);
    // Of the rows, only "whole pair kept" gets here; "odd length" has a B as well, but its text is
    // 2.
    if (entries.Contains(QStringLiteral("B")) && damage == CLangFile::Damage::None)
        QCOMPARE(entries.Text(QStringLiteral("B")), QString::fromUtf16(u"x\U0001F600y"));
}

// A language file saved as UTF-8 (or in a code page) would be read as
// comments only, its language gone without a word: it is refused instead,
// and nothing of it is taken.
void TestLangFile::eightBitTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    const QByteArray lines = "; Deutsch\r\n\"LANGUAGE\" = \"Deutsch\"\r\n\"A\" = \"\xc3\xbc\"\r\n";
    QTest::newRow("UTF-8") << lines << true;
    QTest::newRow("UTF-8 with a byte-order mark") << "\xEF\xBB\xBF" + lines << true;
    // The literal is split because a hex escape takes in as many hex digits as follow, and the a
    // of "ais" is one.
    QTest::newRow("windows-1252") << QByteArray("\"LANGUAGE\" = \"Fran\xe7" "ais\"\n") << true;
    // UTF-16 text of characters without a zero byte, in its start or whole.
    QTest::newRow("UTF-16 with a byte-order mark")
        << Utf16Bytes(QString::fromUtf16(u"; \u0420\u0443\u0441\r\n\"LANGUAGE\" = \"R\"")) << false;
    // The first zero byte comes with the CR, behind four Cyrillic letters such as U+0420, stored
    // as 20 04. A check of the first few bytes for zeros would wrongly refuse this file.
    QTest::newRow("UTF-16 without, Cyrillic first")
        << Utf16Bytes(QString::fromUtf16(u"\u0420\u0443\u0441\u0441\r\n\"LANGUAGE\" = \"R\""),
                      false)
        << false;
}

void TestLangFile::eightBitTextIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    const QString path = Path(QStringLiteral("encoding.lng"));
    QVERIFY(WriteBytes(path, bytes));
    CLangEntries entries;
    entries.Set(QStringLiteral("KEPT"), QStringLiteral("k"));
    CLangFile::Damage damage = CLangFile::Damage::None;
    QCOMPARE(CLangFile::ReadEntries(path, entries, &damage), !refused);
    QCOMPARE(damage, refused ? CLangFile::Damage::NotUtf16 : CLangFile::Damage::None);
    // The UTF-8 rows do contain a LANGUAGE line, so KEPT standing alone shows that refusal happens
    // before any entry is stored.
    QCOMPARE(Keys(entries), refused ? QStringList{"KEPT"} : QStringList({"KEPT", "LANGUAGE"}));
    QString name;
    // The name is refused on the same terms, so a file that cannot be loaded does not supply a
    // language name either.
    QCOMPARE(CLangFile::ReadLanguageName(path, name), !refused);
}

// Odd steps cut through the two-byte code units, and the cut moves from one read to the next. Step
// 0 stands for the full length, which the test fills in.
void TestLangFile::readsAcrossPieces_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("1 byte") << 1;
    QTest::newRow("3 bytes") << 3;
    QTest::newRow("5 bytes") << 5;
    QTest::newRow("all at once") << 0;
}

void TestLangFile::readsAcrossPieces()
{
    // Long lines as well, so that a line spans several chunks of the reader.
    const QString longLine = QString(70000, u'w') + QString::fromUtf16(u"\U0001F600");
    // The empty second line must come out as a line of its own. The third has 70000 letters and a
    // surrogate pair, 140004 bytes in all.
    const QStringList expected = {QStringLiteral("one"), QString(), longLine,
                                  QString::fromUtf16(u"\u0414\U0001F600\u00E4"),
                                  QStringLiteral("last")};
    // The separator stands only between the lines, so "last" ends with the file and must still be
    // handed out. The byte-order mark in front must not show up in "one".
    const QByteArray bytes = Utf16Bytes(expected.join(QStringLiteral("\r\n")));
    QFETCH(int, step);
    TrickleDevice device(bytes, step == 0 ? int(bytes.size()) : step, false);
    CUtf16LineReader::Stop stop = CUtf16LineReader::Stop::None;
    QCOMPARE(ReadAllLines(device, stop), expected);
    QCOMPARE(stop, CUtf16LineReader::Stop::EndOfFile);
}

void TestLangFile::readErrorKeepsNothing()
{
    // The reader hands out the whole lines before the error, not the broken one.
    TrickleDevice device(Utf16Bytes(QStringLiteral("a\nb\nc")), 2, true);
    CUtf16LineReader::Stop stop = CUtf16LineReader::Stop::None;
    // The c has arrived when the error comes, but no line end has, so it may be cut short and is
    // held back. At a regular end of file such a last line is handed out.
    QCOMPARE(ReadAllLines(device, stop), QStringList({"a", "b"}));
    QCOMPARE(stop, CUtf16LineReader::Stop::ReadError);

#ifdef Q_OS_LINUX
    // A file that opens but cannot be read: nothing of it is taken.
    CLangEntries entries;
    entries.Set(QStringLiteral("KEPT"), QStringLiteral("k"));
    // Linux shows this as a regular file of size 0, so it passes a check of kind and size; the
    // read fails because no memory is mapped at address 0.
    QVERIFY(!CLangFile::ReadEntries(QStringLiteral("/proc/self/mem"), entries));
    QCOMPARE(Keys(entries), QStringList({"KEPT"}));
#endif
}

// The first LANGUAGE entry gives the name, whereas in ReadEntries a later line replaces an earlier
// one. The lower-case key matches because ParseLine upper-cases it.
void TestLangFile::languageName()
{
    const QString path = Path(QStringLiteral("name.lng"));
    QVERIFY(WriteLangFile(path, QStringLiteral("; comment\r\n"
                                               "\"ASK_FOR_SAVE\" = \"?\"\r\n"
                                               "\"language\" = \"First\"\r\n"
                                               "\"LANGUAGE\" = \"Second\"\r\n")));
    QString name;
    QVERIFY(CLangFile::ReadLanguageName(path, name));
    QCOMPARE(name, QStringLiteral("First"));

    // LANGUAGE with an empty text is no entry, so the file has no language name although the key
    // is there.
    QVERIFY(WriteLangFile(path, QStringLiteral("\"ASK_FOR_SAVE\" = \"?\"\r\n\"LANGUAGE\" = \"\"")));
    // Set beforehand to show that neither of the two failing calls touches the caller's string.
    name = QStringLiteral("unchanged");
    QVERIFY(!CLangFile::ReadLanguageName(path, name));
    QVERIFY(!CLangFile::ReadLanguageName(Path(QStringLiteral("missing.lng")), name));
    QCOMPARE(name, QStringLiteral("unchanged"));
}

void TestLangFile::onlyRegularFilesWithinTheLimit_data()
{
    using Refusal = BoundedFileRead::Refusal;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<qint64>("size");
    QTest::newRow("missing") << "missing" << Refusal::Missing << qint64(0);
    QTest::newRow("folder") << "folder" << Refusal::Folder << qint64(0);
    // A byte over 8 MB, and a line of 100 million characters: refused before
    // they are read, and so at once.
    QTest::newRow("one byte over the limit")
        << "over" << Refusal::TooLarge << qint64(8 * 1024 * 1024 + 1);
    QTest::newRow("a line of 100 M characters")
        << "line" << Refusal::TooLarge << qint64(200 * 1000 * 1000);
#ifdef Q_OS_UNIX
    // Opening a pipe that nobody writes to waits for a writer, a device
    // such as /dev/zero never ends: neither is opened to be read.
    QTest::newRow("named pipe") << "pipe" << Refusal::NotRegular << qint64(0);
    // The target of a link decides, not the link itself; otherwise a link would be a way round the
    // check.
    QTest::newRow("link to a named pipe") << "pipe link" << Refusal::NotRegular << qint64(0);
    QTest::newRow("device") << "device" << Refusal::NotRegular << qint64(0);
    QTest::newRow("link to a device") << "device link" << Refusal::NotRegular << qint64(0);
#endif
}

void TestLangFile::onlyRegularFilesWithinTheLimit()
{
    QFETCH(QString, kind);
    QFETCH(BoundedFileRead::Refusal, refusal);
    QFETCH(qint64, size);
    // Each row gets a folder of its own, as the rows put different kinds of object under the same
    // name odd.lng.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("odd.lng"));
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    if (kind == u"over" || kind == u"line")
        QVERIFY(MakeSparseFile(path, size));
    // Both pipe rows need the pipe: one reads it directly, the other through a link named odd.lng.
    // For the kind "missing" none of these branches applies and nothing exists at the path.
    if (kind == u"pipe" || kind == u"pipe link")
        QVERIFY(MakeNamedPipe(dir.filePath(QStringLiteral("pipe"))));
    if (kind == u"pipe")
        path = dir.filePath(QStringLiteral("pipe"));
    if (kind == u"pipe link")
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("pipe")), path));
    if (kind == u"device link")
        QVERIFY(QFile::link(DevicePath(), path));
    if (kind == u"device")
        path = DevicePath();

    CLangEntries entries;
    entries.Set(QStringLiteral("KEPT"), QStringLiteral("k"));
    BoundedFileRead::Outcome outcome;
    // The false result alone does not tell why, so outcome carries the reason and, for a file that
    // is too large, its size.
    QVERIFY(!CLangFile::ReadEntries(path, entries, nullptr, &outcome));
    QCOMPARE(outcome.refusal, refusal);
    QCOMPARE(outcome.size, size);
    QCOMPARE(Keys(entries), QStringList({"KEPT"}));
    // The scan of the language folder passes over it too.
    QString name;
    QVERIFY(!CLangFile::ReadLanguageName(path, name));
}

// Makes a main with a QCoreApplication and no GUI, so the tests run without a display. The moc
// file has to be included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestLangFile)
#include "tst_langfile.moc"
