// Texts the user typed, written as CSV fields no spreadsheet runs as
// formulas, and read back as they were.
#include "formulanames.h"
#include "import/csvfield.h"
#include "import/csvreader.h"

#include <QBuffer>
#include <QTest>

namespace {

// The text of `field` as the CSV reader reads it, the apostrophe taken away.
QString ReadBack(const QString& field)
{
    QBuffer buffer;
    buffer.setData((field + QStringLiteral(",end\r\n")).toUtf8());
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    CsvRow row;
    SkippedRow skipped;
    if (reader.Next(row, skipped) != CsvReader::Result::Row || row.fields.size() != 2)
        return QStringLiteral("(not read)");
    return CsvFieldText(row.fields.at(0));
}

} // namespace

class TestCsvField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textFields_data();
    void textFields();
    void apostropheOfAnotherProgram_data();
    void apostropheOfAnotherProgram();
};

void TestCsvField::textFields_data()
{
    AddFormulaNameRows();
    // Nothing a spreadsheet would run: written as RFC 4180 wants, no more.
    QTest::newRow("plain") << "Squat" << QByteArray("Squat");
    QTest::newRow("comma") << "Squat, back" << QByteArray("\"Squat, back\"");
    QTest::newRow("apostrophe in front of a letter")
        << "'Til failure" << QByteArray("'Til failure");
    QTest::newRow("formula character inside") << "Leg press 2=1+1" << QByteArray("Leg press 2=1+1");
    QTest::newRow("space in front") << " =1+1" << QByteArray(" =1+1");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("only an apostrophe") << "'" << QByteArray("'");
}

void TestCsvField::textFields()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QCOMPARE(CsvTextField(name).toUtf8(), field);
    QCOMPARE(ReadBack(QString::fromUtf8(field)), name);
}

// A field some other program wrote is changed only where it begins with an
// apostrophe and a character that would make a formula.
void TestCsvField::apostropheOfAnotherProgram_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("before an equals sign") << "'=SUM(A1)"
                                           << "=SUM(A1)";
    QTest::newRow("before a minus sign") << "'-5"
                                         << "-5";
    QTest::newRow("before a letter") << "'Til failure"
                                     << "'Til failure";
    QTest::newRow("before a number") << "'5"
                                     << "'5";
    QTest::newRow("alone") << "'"
                           << "'";
    QTest::newRow("inside") << "a'=b"
                            << "a'=b";
}

void TestCsvField::apostropheOfAnotherProgram()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QCOMPARE(CsvFieldText(field), text);
}

QTEST_GUILESS_MAIN(TestCsvField)
#include "tst_csvfield.moc"
