/*
 * Checks which plates go on one side of a bar for a given total, and how a calculator is built
 * from settings texts. Table rows hold plain texts, which the tests parse in the C locale so that
 * the decimal point is the same on every machine. The result is turned back into text and compared
 * whole, so the order of the plates counts as well as their number. The two tests share only the
 * default plate list.
 */
#include "model/platecalculator.h"

#include <QTest>

namespace {

// Used for the perSide rows only; the settings rows with unreadable texts go to FromSettings as
// they stand.
QList<Weight> Plates(const QStringList& texts)
{
    QList<Weight> plates;
    for (const QString& text : texts)
        plates.append(Weight::FromUserText(text, QLocale::c()).value());
    return plates;
}

// "25 + 10 + 2.5", "bar only", "below the bar" or "impossible".
QString Describe(const PlateCalculator::Loading& loading)
{
    switch (loading.outcome) {
    case PlateCalculator::Outcome::BelowBar:
        return QStringLiteral("below the bar");
    case PlateCalculator::Outcome::Impossible:
        return QStringLiteral("impossible");
    // Only this outcome reads perSide; the other two have returned by now.
    case PlateCalculator::Outcome::Loaded:
        break;
    }
    QStringList plates;
    for (const Weight plate : loading.perSide)
        plates << plate.Text(QLocale::c());
    return plates.isEmpty() ? QStringLiteral("bar only") : plates.join(QStringLiteral(" + "));
}

// Also the expected result of the fromSettings fallbacks, so the heaviest-first order and the
// spelling of each number matter.
const QStringList kDefaultPlates{"25", "20", "15", "10", "5", "2.5", "1.25"};

} // namespace

// Qt Test pairs a test with its rows by the _data suffix, so both slots of a pair must be renamed
// together.
class TestPlateCalculator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void perSide_data();
    void perSide();
    void fromSettings_data();
    void fromSettings();
};

void TestPlateCalculator::perSide_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("plates");
    QTest::addColumn<QString>("perSide");

    const QStringList gym = kDefaultPlates;
    // (95 - 20) / 2 = 37.5 for each side.
    QTest::newRow("exact") << "95"
                           << "20" << gym << "25 + 10 + 2.5";
    // Not every plate once (seven), but five.
    QTest::newRow("the fewest plates") << "177.5"
                                       << "20" << gym << "25 + 25 + 25 + 2.5 + 1.25";
    QTest::newRow("the bar alone") << "20"
                                   << "20" << gym << "bar only";
    QTest::newRow("below the bar") << "17.5"
                                   << "20" << gym << "below the bar";
    // A total of 0 gives the same outcome as any other total under the bar, not an empty loading.
    QTest::newRow("body weight") << "0"
                                 << "20" << gym << "below the bar";
    QTest::newRow("decimals: the smallest plate") << "22.5"
                                                  << "20" << gym << "1.25";
    // 82.5 over the bar is 41.25 a side, which needs the 1.25 plate.
    QTest::newRow("decimals: 102.5") << "102.5"
                                     << "20" << gym << "25 + 15 + 1.25";
    // Half a unit a side is less than the smallest plate, 1.25.
    QTest::newRow("decimals: no plate that small") << "21"
                                                   << "20" << gym << "impossible";
    // Each side would need 0.005, finer than a hundredth.
    QTest::newRow("hundredths that do not halve") << "20.01"
                                                  << "20" << gym << "impossible";
    QTest::newRow("heavy: the largest plate many times") << "270"
                                                         << "20" << gym << "25 + 25 + 25 + 25 + 25";
    // 1300 a side is exactly 52 plates of 25, so the sum works out and the number of plates is
    // what rules it out.
    QTest::newRow("more plates than a sleeve takes") << "2620"
                                                     << "20" << gym << "impossible";
    // Heaviest first would take 20 and find nothing for the 10 left.
    QTest::newRow("fewest plates where heaviest first fails")
        << "80"
        << "20" << QStringList{"20", "15"} << "15 + 15";
    // For 40 a side, heaviest first gives 25 + 5 + 5 + 5, four plates instead of two.
    QTest::newRow("fewest plates where heaviest first takes more")
        << "100"
        << "20" << QStringList{"25", "20", "5"} << "20 + 20";
    QTest::newRow("pounds on a 45 lb bar")
        << "225"
        << "45" << QStringList{"45", "35", "25", "10", "5", "2.5"} << "45 + 45";
    QTest::newRow("pounds: a weight only small plates make")
        << "60"
        << "45" << QStringList{"45", "35", "25", "10", "5", "2.5"} << "5 + 2.5";
    // 10 a side: one plate of 10 wins over two of 5.
    QTest::newRow("a decimal bar") << "27.5"
                                   << "7.5" << gym << "10";
    QTest::newRow("no bar") << "50"
                            << "0" << gym << "25";
}

void TestPlateCalculator::perSide()
{
    QFETCH(QString, total);
    QFETCH(QString, bar);
    QFETCH(QStringList, plates);
    QFETCH(QString, perSide);
    const PlateCalculator calculator(Weight::FromUserText(bar, QLocale::c()).value(),
                                     Plates(plates));
    QCOMPARE(Describe(calculator.PerSide(Weight::FromUserText(total, QLocale::c()).value())),
             perSide);
}

void TestPlateCalculator::fromSettings_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("plates");
    QTest::addColumn<QString>("usedBar");
    QTest::addColumn<QStringList>("usedPlates"); // heaviest first

    QTest::newRow("the defaults") << "20" << kDefaultPlates << "20" << kDefaultPlates;
    QTest::newRow("a bar of 15, sorted, each size once")
        << " 15 " << QStringList{"5", " 2.5", "25", "5"} << "15" << QStringList{"25", "5", "2.5"};
    // A decimal comma and a third decimal are refused like words, negatives and zero; the
    // unreadable bar becomes 20.
    QTest::newRow("what is no weight is passed over")
        << "heavy" << QStringList{"20", "x", "-5", "0", "2,5", "1.255", ""} << "20"
        << QStringList{"20"};
    QTest::newRow("no plate left: the defaults")
        << "" << QStringList{"none"} << "20" << kDefaultPlates;
    // Bar and plates fall back separately: 10.5 is kept although the plates are replaced.
    QTest::newRow("an empty list: the defaults")
        << "10.5" << QStringList() << "10.5" << kDefaultPlates;
}

void TestPlateCalculator::fromSettings()
{
    QFETCH(QString, bar);
    QFETCH(QStringList, plates);
    QFETCH(QString, usedBar);
    QFETCH(QStringList, usedPlates);
    const PlateCalculator calculator = PlateCalculator::FromSettings(bar, plates);
    QCOMPARE(calculator.Bar().Text(QLocale::c()), usedBar);
    QStringList used;
    for (const Weight plate : calculator.Plates())
        used << plate.Text(QLocale::c());
    QCOMPARE(used, usedPlates);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_GUILESS_MAIN(TestPlateCalculator)
#include "tst_platecalculator.moc"
