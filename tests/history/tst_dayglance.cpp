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
    void forgottenHistoryIsComputedAgain();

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

// After a result changes, the exercise forgotten is computed from the
// journals as they are now; the others stay as they were.
void TestDayGlance::forgottenHistoryIsComputedAgain()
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
    QCOMPARE(cache.Of(kSquat).Points().size(), qsizetype(3)); // kept
    cache.Forget({kSquat});
    QVERIFY(!cache.Holds(kSquat));
    QVERIFY(cache.Holds(kBench));
    cache.Prepare(records.journals, {kSquat, kBench});
    QCOMPARE(cache.Of(kSquat).Points().size(), qsizetype(4));
    QCOMPARE(cache.Of(kSquat).RecordsSetOn(QDate(2024, 11, 3)),
             int(PersonalRecords::TopWeight | PersonalRecords::E1rm | PersonalRecords::MostReps |
                 PersonalRecords::Volume));
    cache.Clear();
    QVERIFY(!cache.Holds(kBench));
}

QTEST_GUILESS_MAIN(TestDayGlance)
#include "tst_dayglance.moc"
