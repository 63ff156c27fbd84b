/*
 * Checks which sets LastSessions::Before gives as the last session of an exercise: those done on
 * its latest date before the one asked about, joined over the journals that share that date. The
 * fixture's journals are read once, in initTestCase, and the tests look things up in them without
 * changing them. Sessions are compared as text, whole through Describe or set by set through
 * Counterparts. The last test builds a journal of its own and leaves the shared one alone.
 */
#include "history/lastsessions.h"
#include "historyfixture.h"
#include "model/localdates.h"
#include "testtimezone.h"

#include <QTest>

namespace {

// "2024-10-29: 1 × 110, 5 × 100", or "none".
QString Describe(const LastSession& session)
{
    // Returned before Date() is read, so the text of an empty session does not depend on what date
    // it holds.
    if (session.IsEmpty())
        return QStringLiteral("none");
    QStringList sets;
    // The C locale keeps the decimal point whatever the machine's own settings are.
    for (const LastSession::Set& set : session.Sets())
        sets << set.Text(QLocale::c());
    return session.Date().toString(Qt::ISODate) + QStringLiteral(": ") +
           sets.join(QStringLiteral(", "));
}

// What each of `count` sets is compared with, "–" for nothing.
QStringList Counterparts(const LastSession& session, qsizetype count)
{
    QStringList texts;
    for (qsizetype position = 0; position < count; ++position) {
        // A null pointer means there is nothing to compare with; it becomes a dash so that the
        // list still has one text per position. `count` may be larger than the number of sets in
        // the session.
        const LastSession::Set* set = session.ForPosition(position);
        texts << (set ? set->Text(QLocale::c()) : QStringLiteral("–"));
    }
    return texts;
}

// These must match the identifiers in the fixture's journals.
constexpr qint32 kSquat = 7;
constexpr qint32 kBench = 8;
constexpr qint32 kDeadlift = 9;

} // namespace

// The last session before a date, over the journals of the history fixture
// (see historyfixture.h for what was done when).
class TestLastSessions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sessionBefore_data();
    void sessionBefore();
    void eachSetGetsItsCounterpart_data();
    void eachSetGetsItsCounterpart();
    void severalExercisesInOneWalk();
    void decimalsAndBodyWeight();

private:
    ProjectRecords m_records;
};

void TestLastSessions::initTestCase()
{
    // The zone is set before any journal day is turned into a date, as the expected dates are
    // those of Berlin. A skip here skips every test of the class.
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
    ReadHistoryFixture(m_records);
}

void TestLastSessions::sessionBefore_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint32>("exerciseId");
    QTest::addColumn<QString>("session");

    // The date itself is excluded: 5 × 80 was done on 2 September, yet it is not its own last
    // time.
    QTest::newRow("a first session has none") << QDate(2024, 9, 2) << kSquat << "none";
    QTest::newRow("before every journal") << QDate(2024, 1, 1) << kSquat << "none";
    // "September" is stored after the later journals: dates decide, not the order.
    QTest::newRow("across two journals, the later one stored first")
        << QDate(2024, 10, 26) << kSquat << "2024-09-02: 5 × 80";
    // 4, 6 and 7 September are training days with no work done, so the search goes back to the
    // 2nd.
    QTest::newRow("days planned but not done are passed over")
        << QDate(2024, 10, 25) << kSquat << "2024-09-02: 5 × 80";
    // Top-up's squats of 29 October are on that date, not before it.
    QTest::newRow("the same date in another journal is not last time")
        << QDate(2024, 10, 29) << kSquat << "2024-10-26: 8 × 100, 8 × 100";
    // 1 × 110 and 5 × 100 come from "Autumn", the two sets of 6 × 100 from "Top-up"; together they
    // are one session.
    QTest::newRow("two journals on the last date, in journal order")
        << QDate(2024, 11, 3) << kSquat << "2024-10-29: 1 × 110, 5 × 100, 6 × 100, 6 × 100";
    // The 0 × 115 of 30 October is left out.
    QTest::newRow("sets without reps done do not count")
        << QDate(2024, 10, 31) << kBench << "2024-10-30: 4 × 105, 1 × 110";
    QTest::newRow("in a rest day's gap") << QDate(2024, 11, 1) << kBench << "2024-10-31: 1 × 118";
    QTest::newRow("long after every journal")
        << QDate(2030, 1, 1) << kBench << "2024-11-02: 12 × 60, 1 × 118";
    QTest::newRow("planned, never done") << QDate(2024, 11, 3) << kDeadlift << "none";
    QTest::newRow("in no journal") << QDate(2024, 11, 3) << 10 << "none";
}

void TestLastSessions::sessionBefore()
{
    QFETCH(QDate, date);
    QFETCH(qint32, exerciseId);
    QFETCH(QString, session);
    const LastSessions last = LastSessions::Before(m_records.journals, date, {exerciseId});
    QCOMPARE(Describe(last.Of(exerciseId)), session);
}

void TestLastSessions::eachSetGetsItsCounterpart_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint32>("exerciseId");
    QTest::addColumn<QStringList>("counterparts"); // of each set planned that day

    // That session has four sets; with three planned, its fourth goes unused.
    QTest::newRow("fewer sets than last time: the same positions")
        << QDate(2024, 11, 3) << kSquat << QStringList{"1 × 110", "5 × 100", "6 × 100"};
    // 31 October has the single set 1 × 118. Position 0 meets it directly, positions 1 and 2 are
    // past the end and fall back to it.
    QTest::newRow("more sets than last time: the last one for the rest")
        << QDate(2024, 11, 2) << kBench << QStringList{"1 × 118", "1 × 118", "1 × 118"};
    QTest::newRow("one of three done then")
        << QDate(2024, 10, 30) << kBench << QStringList{"12 × 85", "12 × 85", "12 × 85"};
    QTest::newRow("a first session: nothing to compare")
        << QDate(2024, 9, 2) << kSquat << QStringList{"–", "–", "–"};
}

void TestLastSessions::eachSetGetsItsCounterpart()
{
    QFETCH(QDate, date);
    QFETCH(qint32, exerciseId);
    QFETCH(QStringList, counterparts);
    const LastSessions last = LastSessions::Before(m_records.journals, date, {exerciseId});
    // The number of positions asked for is the length of the expected list, not read from the
    // journal day.
    QCOMPARE(Counterparts(last.Of(exerciseId), counterparts.size()), counterparts);
}

// The exercises of a day are looked up together; one asked for twice, or
// not at all, changes nothing.
void TestLastSessions::severalExercisesInOneWalk()
{
    // The last dates differ, 29 October for the squat and 30 October for the bench press, so a
    // walk that stopped at the first date with any hit would lose the squat. The bench press of
    // the 31st is on the date itself and stays out.
    const LastSessions last = LastSessions::Before(m_records.journals, QDate(2024, 10, 31),
                                                   {kSquat, kDeadlift, kBench, kSquat});
    QCOMPARE(Describe(last.Of(kSquat)), "2024-10-29: 1 × 110, 5 × 100, 6 × 100, 6 × 100");
    QCOMPARE(Describe(last.Of(kBench)), "2024-10-30: 4 × 105, 1 × 110");
    QCOMPARE(Describe(last.Of(kDeadlift)), "none");
    QCOMPARE(Describe(last.Of(10)), "none"); // not asked for
    QCOMPARE(Describe(LastSessions::Before(m_records.journals, QDate(2024, 10, 31), {}).Of(kSquat)),
             "none");
}

// Weights keep their hundredths; a set done without a weight (body weight)
// is a session too.
void TestLastSessions::decimalsAndBodyWeight()
{
    CJournalApproach decimal;
    decimal.CountRepCompl = 8;
    decimal.weightComp = Weight::FromHundredths(6250);
    CJournalApproach bodyWeight;
    // No weight is set here; the default one must read as 0 in the text below.
    bodyWeight.CountRepCompl = 15;
    CJournalPraxisElem squat;
    squat.id = kSquat;
    squat.approaches = {decimal};
    CJournalPraxisElem pullUps;
    pullUps.id = 20;
    pullUps.approaches = {bodyWeight};
    CJournalDay day;
    day.id = 1;
    day.entries = {squat, pullUps};
    CProgramElement journal;
    journal.startDate = LocalDates::Midnight(QDate(2025, 3, 1));
    journal.days = {day};
    const LastSessions last =
        LastSessions::Before(CProgramElemArray{journal}, QDate(2025, 3, 4), {kSquat, 20});
    QCOMPARE(Describe(last.Of(kSquat)), "2025-03-01: 8 × 62.5");
    // The locale is chosen when the text is made, so the same set can be shown with a point or a
    // comma.
    QCOMPARE(last.Of(kSquat).Sets().first().Text(QLocale(QLocale::German)), "8 × 62,5");
    QCOMPARE(Describe(last.Of(20)), "2025-03-01: 15 × 0");
}

QTEST_GUILESS_MAIN(TestLastSessions)
#include "tst_lastsessions.moc"
