#include "history/dayglance.h"
#include "history/historycache.h"
#include "history/personalrecords.h"
#include "historyfixture.h"
#include "model/localdates.h"
#include "testtimezone.h"

#include <QTest>

namespace {

constexpr qint32 kSquat = 7;
constexpr qint32 kBench = 8;

// "sets 4 of 10, volume 1810, records 2 (Squat 9)": the figure flags of each
// exercise that set one.
QString Describe(const DayGlance& glance)
{
    QStringList records;
    for (const DayGlance::Records& set : glance.RecordsSet())
        records << QStringLiteral("%1 %2").arg(set.exerciseName).arg(set.figures);
    return QStringLiteral("sets %1 of %2, volume %3, records %4 (%5)")
        .arg(glance.SetsDone())
        .arg(glance.SetsPlanned())
        .arg(glance.Volume())
        .arg(glance.RecordCount())
        .arg(records.join(QStringLiteral(", ")));
}

} // namespace

// The day at a glance over the history fixture's journals (historyfixture.h),
// with the records each date set as the progress window counts them.
class TestDayGlance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void recordsSetOn_data();
    void recordsSetOn();
    void glance_data();
    void glance();
    void keptUntilCleared();
    void refreshedDateAsIfComputedAgain_data();
    void refreshedDateAsIfComputedAgain();

private:
    QList<const CJournalDay*> DaysOn(QDate date) const;

    ProjectRecords m_records;
};

void TestDayGlance::initTestCase()
{
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
    ReadHistoryFixture(m_records);
}

QList<const CJournalDay*> TestDayGlance::DaysOn(QDate date) const
{
    QList<const CJournalDay*> days;
    for (const CProgramElement& journal : m_records.journals) {
        if (const qsizetype k = journal.DayIndexOn(LocalDates::Midnight(date)); k >= 0)
            days.append(&journal.days.at(k));
    }
    return days;
}

void TestDayGlance::recordsSetOn_data()
{
    QTest::addColumn<qint32>("exerciseId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("figures");

    using R = PersonalRecords;
    constexpr int all = R::TopWeight | R::E1rm | R::MostReps | R::Volume;
    QTest::newRow("the first date sets all four") << kSquat << QDate(2024, 9, 2) << all;
    QTest::newRow("every figure beaten") << kSquat << QDate(2024, 10, 26) << all;
    // 1 × 110, 5 × 100 and 6 × 100 twice, from two journals: 110 kg and
    // 1810 in a day, but no estimate above 126.7 nor a set of more than 8.
    QTest::newRow("two journals on one date added together")
        << kSquat << QDate(2024, 10, 29) << int(R::TopWeight | R::Volume);
    // 4 × 105 estimates 119, as 12 × 85 did: equal is not beaten.
    QTest::newRow("an equal estimate is no record")
        << kBench << QDate(2024, 10, 30) << int(R::TopWeight);
    QTest::newRow("118 reached again") << kBench << QDate(2024, 11, 2) << 0;
    QTest::newRow("a date without work") << kSquat << QDate(2024, 11, 3) << 0;
    QTest::newRow("never trained") << 9 << QDate(2024, 10, 29) << 0;
}

void TestDayGlance::recordsSetOn()
{
    QFETCH(qint32, exerciseId);
    QFETCH(QDate, date);
    QFETCH(int, figures);
    HistoryCache cache;
    cache.Prepare(m_records.journals, {exerciseId});
    QVERIFY(cache.Holds(exerciseId));
    QCOMPARE(cache.Of(exerciseId).RecordsSetOn(date), figures);
    QCOMPARE(cache.RecordsSetOn(exerciseId, date), figures);
}

void TestDayGlance::glance_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("glance");

    // Autumn and Top-up both train legs: 5 + 5 sets planned.
    QTest::newRow("two journals") << QDate(2024, 10, 29)
                                  << "sets 4 of 10, volume 1810, records 2 (Squat 9)";
    // 0 × 115 is not done (it has a weight, no reps).
    QTest::newRow("a set with a weight and no reps")
        << QDate(2024, 10, 30) << "sets 2 of 3, volume 530, records 1 (Bench press 1)";
    QTest::newRow("nothing done yet")
        << QDate(2024, 11, 3) << "sets 0 of 5, volume 0, records 0 ()";
    QTest::newRow("a rest day") << QDate(2024, 11, 1) << "sets 0 of 0, volume 0, records 0 ()";
    QTest::newRow("no journal") << QDate(2025, 1, 1) << "sets 0 of 0, volume 0, records 0 ()";
}

void TestDayGlance::glance()
{
    QFETCH(QDate, date);
    QFETCH(QString, glance);
    const QList<const CJournalDay*> days = DaysOn(date);
    HistoryCache cache;
    cache.Prepare(m_records.journals, DayGlance::ExercisesOf(days));
    QCOMPARE(Describe(DayGlance::Of(days, date, cache)), glance);
}

// What is kept stays as it was computed until the cache is told of a change;
// cleared, it is computed from the journals as they are now.
void TestDayGlance::keptUntilCleared()
{
    ProjectRecords records = m_records;
    HistoryCache cache;
    cache.Prepare(records.journals, {kSquat, kBench});
    QCOMPARE(cache.Of(kSquat).Points().size(), qsizetype(3));
    // Top-up's 3 November: 12 × 160 of squats.
    CJournalApproach& set = records.journals[1].days[5].entries[0].approaches[0];
    set.CountRepCompl = 12;
    set.weightComp = 160;
    cache.Prepare(records.journals, {kSquat});
    QCOMPARE(cache.Of(kSquat).Points().size(), qsizetype(3));
    cache.Clear();
    QVERIFY(!cache.Holds(kBench));
    cache.Prepare(records.journals, {kSquat});
    QCOMPARE(cache.Of(kSquat).Points().size(), qsizetype(4));
    QCOMPARE(cache.RecordsSetOn(kSquat, QDate(2024, 11, 3)),
             int(PersonalRecords::TopWeight | PersonalRecords::E1rm | PersonalRecords::MostReps |
                 PersonalRecords::Volume));
}

void TestDayGlance::refreshedDateAsIfComputedAgain_data()
{
    QTest::addColumn<int>("journal");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("reps"); // of the day's first squat
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("points"); // the squat's dates, after the change

    // Top-up's 3 November: a date without work gets some.
    QTest::newRow("a new date") << 1 << 5 << 12 << 160 << "09-02 10-26 10-29 11-03";
    // Top-up's 29 October: a date of two journals changes.
    QTest::newRow("a date of two journals") << 1 << 0 << 2 << 90 << "09-02 10-26 10-29";
    // September's 2 September: its only work taken away.
    QTest::newRow("a date loses its work") << 2 << 0 << 0 << 80 << "10-26 10-29";
}

// A result typed: the kept history takes that date again and is what a
// walk over every journal makes of them.
void TestDayGlance::refreshedDateAsIfComputedAgain()
{
    QFETCH(int, journal);
    QFETCH(int, day);
    QFETCH(int, reps);
    QFETCH(int, weight);
    QFETCH(QString, points);
    ProjectRecords records = m_records;
    HistoryCache kept;
    kept.Prepare(records.journals, {kSquat, kBench});
    CJournalApproach& set = records.journals[journal].days[day].entries[0].approaches[0];
    set.CountRepCompl = reps;
    set.weightComp = weight;
    const QDate date = LocalDates::DateOf(records.journals.at(journal).startDate).addDays(day);
    kept.Refresh(records.journals, date, {kSquat, 9});
    QVERIFY(!kept.Holds(9)); // not kept: computed when asked for
    HistoryCache fresh;
    fresh.Prepare(records.journals, {kSquat});
    const QList<HistoryPoint> a = kept.Of(kSquat).Points();
    const QList<HistoryPoint> b = fresh.Of(kSquat).Points();
    QStringList dates;
    for (const HistoryPoint& point : a)
        dates << point.date.toString(QStringLiteral("MM-dd"));
    QCOMPARE(dates.join(u' '), points);
    QCOMPARE(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        QCOMPARE(a.at(i).date, b.at(i).date);
        QCOMPARE(a.at(i).topWeight, b.at(i).topWeight);
        QCOMPARE(a.at(i).volume, b.at(i).volume);
        QCOMPARE(a.at(i).sets, b.at(i).sets);
        QCOMPARE(kept.RecordsSetOn(kSquat, a.at(i).date), fresh.RecordsSetOn(kSquat, b.at(i).date));
    }
    QCOMPARE(kept.Of(kBench).Points().size(), qsizetype(4)); // untouched
}

QTEST_GUILESS_MAIN(TestDayGlance)
#include "tst_dayglance.moc"
