/*
 * Checks a weight built from a count of hundredths: how it prints, how typed text is read and how
 * weights compare. The two _data methods fill tables, and Qt Test runs the method of the same name
 * without the suffix once a row, which fetches the columns by name. Printing is checked for a
 * file, in the C locale and in German; reading is checked in the C and German locales. order()
 * needs no table.
 */
#include "model/weight.h"

#include <QTest>

class TestWeight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void typed_data();
    void typed();
    void order();
};

void TestWeight::texts_data()
{
    // Names and types must match the QFETCH calls in texts(). The numbers and byte arrays are
    // spelled out because a value of another type streamed into a column fails at run time; a
    // plain literal goes in as a QString.
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("german");

    QTest::newRow("whole") << qint64(10000) << QByteArray("100") << "100";
    // Only the decimals needed are printed: 11250 gives 112.5, not 112.50, while 125 keeps both as
    // 1.25.
    QTest::newRow("a half") << qint64(11250) << QByteArray("112.5") << "112,5";
    QTest::newRow("a quarter") << qint64(125) << QByteArray("1.25") << "1,25";
    QTest::newRow("below one") << qint64(50) << QByteArray("0.5") << "0,5";
    QTest::newRow("a hundredth") << qint64(1) << QByteArray("0.01") << "0,01";
    QTest::newRow("zero") << qint64(0) << QByteArray("0") << "0";
    // The whole part of -50 hundredths is 0, which carries no sign, so the minus has to be printed
    // separately.
    QTest::newRow("negative, below one") << qint64(-50) << QByteArray("-0.5") << "-0,5";
    QTest::newRow("negative") << qint64(-11225) << QByteArray("-112.25") << "-112,25";
    // 2147483647 is the largest signed 32-bit number; its hundredths need 64 bits. German adds no
    // thousands separators either.
    QTest::newRow("largest whole of a file")
        << qint64(214748364700) << QByteArray("2147483647") << "2147483647";
}

void TestWeight::texts()
{
    QFETCH(qint64, hundredths);
    QFETCH(QByteArray, file);
    QFETCH(QString, german);
    const Weight weight = Weight::FromHundredths(hundredths);
    QCOMPARE(weight.ToText(), file);
    QCOMPARE(weight.Text(QLocale::c()), QString::fromLatin1(file));
    QCOMPARE(weight.Text(QLocale(QLocale::German)), german);
}

void TestWeight::typed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("german");
    QTest::addColumn<qint64>("hundredths"); // -1: refused

    QTest::newRow("whole") << "100" << false << qint64(10000);
    QTest::newRow("point") << "112.5" << false << qint64(11250);
    QTest::newRow("point in German too") << "112.5" << true << qint64(11250);
    QTest::newRow("German comma") << "112,5" << true << qint64(11250);
    QTest::newRow("comma in English") << "112,5" << false << qint64(11250);
    // The comma is a decimal sign even in the C locale, so this is 1 with three decimals and is
    // refused, not read as 1250.
    QTest::newRow("comma and three decimals") << "1,250" << false << qint64(-1);
    QTest::newRow("two decimals") << "2.25" << false << qint64(225);
    QTest::newRow("three decimals") << "2.125" << false << qint64(-1);
    QTest::newRow("trailing point") << "60." << false << qint64(6000);
    QTest::newRow("leading point") << ".5" << false << qint64(50);
    QTest::newRow("empty is 0") << "" << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << false << qint64(-1);
    QTest::newRow("letters") << "12a" << false << qint64(-1);
    // Negative input is refused, which leaves -1 free to mark refusal in this table.
    QTest::newRow("sign") << "-5" << false << qint64(-1);
}

void TestWeight::typed()
{
    QFETCH(QString, text);
    QFETCH(bool, german);
    QFETCH(qint64, hundredths);
    const std::optional<Weight> weight =
        Weight::FromUserText(text, german ? QLocale(QLocale::German) : QLocale::c());
    // Empty text expects 0, so it must give a weight and not an empty optional.
    QCOMPARE(weight.has_value(), hundredths >= 0);
    if (weight)
        QCOMPARE(weight->Hundredths(), hundredths);
}

void TestWeight::order()
{
    // 112.5 lies strictly between 112 and 113; a comparison that dropped the decimals would find
    // it equal to 112.
    QVERIFY(Weight::FromHundredths(11250) > Weight(112));
    QVERIFY(Weight::FromHundredths(11250) < Weight(113));
    // The plain constructor takes whole units: Weight(60) is 6000 hundredths.
    QVERIFY(Weight(60) == Weight::FromHundredths(6000));
    QVERIFY(Weight() == 0);
    QVERIFY(Weight(60).IsWhole());
    QVERIFY(!Weight::FromHundredths(6050).IsWhole());
    QCOMPARE(Weight::FromHundredths(11250).ToDouble(), 112.5);
}

QTEST_APPLESS_MAIN(TestWeight)
#include "tst_weight.moc"
