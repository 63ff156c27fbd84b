/*
 * Checks that LangLocale::Of turns the name of a language file into the expected QLocale, first by
 * the locale's name and then by a date written with it. The test creates no files: only the name
 * is passed.
 */
#include "lang/langlocale.h"

#include <QTest>

// The locale that goes with a language file decides Qt's own texts and the
// month names of written dates.
class TestLangLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localeOfFile_data();
    void localeOfFile();
};

void TestLangLocale::localeOfFile_data()
{
    QTest::addColumn<QString>("langFile");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("month");
    QTest::newRow("built-in English") << ""
                                      << "C"
                                      << "March";
    QTest::newRow("English name") << "German.lng"
                                  << "de_DE" << QStringLiteral("März");
    // The month is the form that follows a day number, марта and not март, because the date is
    // formatted with its day.
    QTest::newRow("any case") << "RUSSIAN.lng"
                              << "ru_RU" << QStringLiteral("марта");
    QTest::newRow("language code") << "uk.lng"
                                   << "uk_UA" << QStringLiteral("березня");
    QTest::newRow("unknown language") << "Klingonish.lng"
                                      << "C"
                                      << "March";
}

void TestLangLocale::localeOfFile()
{
    QFETCH(QString, langFile);
    QFETCH(QString, localeName);
    QFETCH(QString, month);
    const QLocale locale = LangLocale::Of(langFile);
    QCOMPARE(locale.name(), localeName);
    // The ru_RU row expects "05 марта 2007": dd pads the 5, and %1 takes the month.
    QCOMPARE(locale.toString(QDate(2007, 3, 5), QStringLiteral("dd MMMM yyyy")),
             QStringLiteral("05 %1 2007").arg(month));
}

QTEST_MAIN(TestLangLocale)
#include "tst_langlocale.moc"
