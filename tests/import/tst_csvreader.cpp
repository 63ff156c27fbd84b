/*
 * Feeds raw bytes to CsvReader and compares all it gives back with the expected text. Every test
 * goes through ReadAll, which calls Next until the end and notes each row, read or skipped, with
 * its line number. The tables cover quoting, line breaks and encoding, then the choice of
 * separator, then the size limits. A wrong line number fails a test just as a wrong field does,
 * and so does a bad row that stops the rows after it from being read.
 */
#include "import/csvreader.h"

#include <QBuffer>
#include <QTest>

namespace {

// Every row the reader gives, one per line: "LINE: field|field|..." for a
// row, "LINE skipped: REASON" for a row it could not read.
QString ReadAll(const QByteArray& bytes, char* separator = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    // Asked before the first call of Next, so the separator must already be known once the reader
    // is constructed.
    if (separator)
        *separator = reader.Separator();
    QStringList out;
    CsvRow row;
    SkippedRow skipped;
    for (;;) {
        switch (reader.Next(row, skipped)) {
        case CsvReader::Result::Row:
            // The fields are joined with a character that none of the inputs contains, so a field
            // split in the wrong place shows up in the text.
            out << QString::number(row.line) + QStringLiteral(": ") + row.fields.join(u'|');
            continue;
        case CsvReader::Result::Skipped:
            out << QString::number(skipped.line) + QStringLiteral(" skipped: ") + skipped.Text();
            continue;
        case CsvReader::Result::End:
            break;
        }
        // The break in the switch leaves only the switch; this one leaves the loop. The other two
        // cases skip it with continue.
        break;
    }
    return out.join(u'\n');
}

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data();
    void rows();
    void separator_data();
    void separator();
    void limits_data();
    void limits();
};

void TestCsvReader::rows_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LF, last row without a line break")
        << QByteArray("a,b\nc,d") << QStringLiteral("1: a|b\n2: c|d");
    QTest::newRow("CR LF and a lone CR")
        << QByteArray("a,b\r\nc,d\re,f\r\n") << QStringLiteral("1: a|b\n2: c|d\n3: e|f");
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "Da" of "Date" would become part of \xBF.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "Date,x\n1,2\n")
                                     << QStringLiteral("1: Date|x\n2: 1|2");
    QTest::newRow("byte order mark before a quoted field")
        << QByteArray("\xEF\xBB\xBF\"title\",\"start_time\"\n\"a\",\"b\"\n")
        << QStringLiteral("1: title|start_time\n2: a|b");
    // Four fields: the third has nothing between its separators, the fourth is an empty pair of
    // quotes, and both read as empty.
    QTest::newRow("quoted separator, doubled quote, empty fields")
        << QByteArray("\"a,b\",\"say \"\"hi\"\"\",,\"\"\n")
        << QStringLiteral("1: a,b|say \"hi\"||");
    QTest::newRow("line breaks inside a quoted field count as lines")
        << QByteArray("x,\"one\r\ntwo\nthree\"\ny,z\n")
        << QStringLiteral("1: x|one\r\ntwo\nthree\n4: y|z");
    QTest::newRow("a quote inside an unquoted field is kept")
        << QByteArray("5'10\",b\n") << QStringLiteral("1: 5'10\"|b");
    QTest::newRow("blank rows are passed over")
        << QByteArray("a\n\n,,\r\nb\n") << QStringLiteral("1: a\n4: b");
    QTest::newRow("UTF-8 text") << QByteArray("\xD0\x96\xD0\xB8\xD0\xBC,\xC3\xBC\n")
                                << QStringLiteral("1: Жим|ü");
    QTest::newRow("text after a closing quote: the row is skipped, the next read")
        << QByteArray("a,\"b\"c,d\ne,f\n")
        << QStringLiteral("1 skipped: text after a closing quote\n2: e|f");
    QTest::newRow("a quote never closed: reading goes on at the next line")
        << QByteArray("a,b\nc,\"d\ne,f\ng,h\n")
        << QStringLiteral("1: a|b\n2 skipped: a quoted field is never closed\n3: e|f\n4: g|h");
    QTest::newRow("a broken row spanning lines: the lines after its first are read")
        << QByteArray("a,\"b\nc,d\"x\ne,f\n")
        << QStringLiteral("1 skipped: text after a closing quote\n2: c|d\"x\n3: e|f");
    QTest::newRow("not UTF-8: skipped, the next row read")
        << QByteArray("a,\xFF\xFE"
                      "\nb,c\n")
        << QStringLiteral("1 skipped: the row is not UTF-8 text\n2: b|c");
}

void TestCsvReader::rows()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QCOMPARE(ReadAll(input), expected);
}

void TestCsvReader::separator_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("expected");
    // The header has two semicolons and no comma, which decides it; the comma in 62,5 is then
    // plain data.
    QTest::newRow("semicolons, decimal commas in the data")
        << QByteArray("Date;Weight;Notes\n2024-01-16;62,5;\"a; b\"\n") << ';'
        << QStringLiteral("1: Date|Weight|Notes\n2: 2024-01-16|62,5|a; b");
    QTest::newRow("commas; a semicolon inside a quoted header name does not count")
        << QByteArray("\"a;b;c\",d,e\n1,2,3\n") << ',' << QStringLiteral("1: a;b;c|d|e\n2: 1|2|3");
}

void TestCsvReader::separator()
{
    QFETCH(QByteArray, input);
    QFETCH(char, separator);
    QFETCH(QString, expected);
    // Starts as a value that is neither separator, so the comparison cannot pass unless ReadAll
    // has filled it in.
    char found = 0;
    QCOMPARE(ReadAll(input, &found), expected);
    QCOMPARE(found, separator);
}

// Hostile rows are read to their end without being kept, and reported.
void TestCsvReader::limits_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");
    // 3,145,728 bytes, three times the limit of 1,048,576.
    const QByteArray huge(3 * 1024 * 1024, 'x');
    QTest::newRow("a field of 3 MB")
        << QByteArray("a\n" + huge + "\nb\n")
        << QStringLiteral("1: a\n2 skipped: the row is longer than 1048576 bytes\n3: b");
    QTest::newRow("a quoted field of 3 MB with line breaks")
        << QByteArray("\"" + huge + "\n" + huge + "\"\nb\n")
        << QStringLiteral("1 skipped: the row is longer than 1048576 bytes\n3: b");
    // The row's 1,000,000 bytes are below the length limit, so it is the number of fields that is
    // reported. All of them are empty, yet the row is not passed over as blank.
    QTest::newRow("a million columns")
        << QByteArray(QByteArray(1000000, ',') + "\nb\n")
        << QStringLiteral("1 skipped: the row has more than 1000 fields\n2: b");
}

void TestCsvReader::limits()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QCOMPARE(ReadAll(input), expected);
}

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
