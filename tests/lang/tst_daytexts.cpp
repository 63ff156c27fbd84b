#include "lang/daytexts.h"
#include "lang/langdictionary.h"
#include "langtestfiles.h"

#include <QTemporaryDir>
#include <QTest>

// A program's day labels and lengths, in the built-in English and in a
// language file whose day text has the number's place marked or not.
class TestDayTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_dictionary.LoadDefaults(); }
    void texts_data();
    void texts();

private:
    CLangDictionary m_dictionary;
};

void TestDayTexts::texts_data()
{
    QTest::addColumn<QString>("entries");       // laid over the built-in texts; empty: none
    QTest::addColumn<QStringList>("labels");    // days 1, 2 and 12
    QTest::addColumn<QStringList>("durations"); // 0, 1, 2 and 21 days

    QTest::newRow("built-in English") << QString() << QStringList{"Day 1", "Day 2", "Day 12"}
                                      << QStringList{"0 days", "1 day", "2 days", "21 days"};
    QTest::newRow("number's place marked")
        << QStringLiteral("\"PROGRAM_DAY_METRIC\" = \"Tag %1\"\r\n"
                          "\"PROGRAM_DURATION_ONE_DAY\" = \"1 Tag\"\r\n"
                          "\"PROGRAM_DURATION_METRIC_STATIC\" = \"Tage\"\r\n")
        << QStringList{"Tag 1", "Tag 2", "Tag 12"}
        << QStringList{"0 Tage", "1 Tag", "2 Tage", "21 Tage"};
    // An older language file: the number goes before its day text.
    QTest::newRow("number's place not marked")
        << QStringLiteral("\"PROGRAM_DAY_METRIC\" = \"день\"\r\n")
        << QStringList{QStringLiteral("1 день"), QStringLiteral("2 день"),
                       QStringLiteral("12 день")}
        << QStringList{"0 days", "1 day", "2 days", "21 days"};
}

void TestDayTexts::texts()
{
    QFETCH(QString, entries);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, durations);
    QTemporaryDir dir;
    if (!entries.isEmpty()) {
        const QString path = dir.filePath(QStringLiteral("Test.lng"));
        QVERIFY(WriteLangFile(path, entries));
        QVERIFY(m_dictionary.LoadEntries(path));
    }
    QCOMPARE((QStringList{DayTexts::DayLabel(1), DayTexts::DayLabel(2), DayTexts::DayLabel(12)}),
             labels);
    QCOMPARE((QStringList{DayTexts::Duration(0), DayTexts::Duration(1), DayTexts::Duration(2),
                          DayTexts::Duration(21)}),
             durations);
}

QTEST_GUILESS_MAIN(TestDayTexts)
#include "tst_daytexts.moc"
