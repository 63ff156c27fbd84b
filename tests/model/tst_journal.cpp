#include "model/clock.h"
#include "model/localdates.h"
#include "model/programelemarray.h"
#include "testtimezone.h"

#include <QTest>
#include <ctime>

namespace {

// A journal of `dayCount` days starting at local midnight of `start`; day k is
// a training day of complex 100 + k with one entry of one set (id 1000 + k),
// except the days listed in `restDays`.
CProgramElement MakeJournal(const QString& name, QDate start, int dayCount,
                            const QList<int>& restDays = {})
{
    CProgramElement journal;
    journal.SetName(name);
    journal.startDate = LocalDates::Midnight(start);
    for (int k = 0; k < dayCount; ++k) {
        CJournalDay day;
        day.id = restDays.contains(k) ? CJournalDay::RestDay : 100 + k;
        if (!day.IsRestDay()) {
            CJournalPraxisElem entry;
            CJournalApproach set;
            set.id = 1000 + k;
            entry.approaches.append(set);
            day.entries.append(entry);
        }
        journal.days.append(day);
    }
    return journal;
}

qint64 Midnight(int y, int m, int d)
{
    return LocalDates::Midnight(QDate(y, m, d));
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void dayOfDate_data();
    void dayOfDate();
    void collectListsRestDaysAndEveryJournal();
    void findApproachInAnyEntry();
    void state_data();
    void state();
    void endOnStartDayWithoutMidnight_data();
    void endOnStartDayWithoutMidnight();
    void startDateText();
    void zoneVariableTheRuntimeCannotRead_data();
    void zoneVariableTheRuntimeCannotRead();
};

void TestJournal::initTestCase()
{
    // A zone with daylight saving: 29 March and 25 October 2026 are change days.
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
}

void TestJournal::cleanup()
{
    Clock::SetNowFunction({});
}

void TestJournal::dayOfDate_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<qint64>("date");
    QTest::addColumn<int>("expected");

    const QDate jan(2026, 1, 12);
    QTest::newRow("first day") << jan << 3 << Midnight(2026, 1, 12) << 0;
    QTest::newRow("evening of first day") << jan << 3 << Midnight(2026, 1, 12) + 20 * 3600 << 0;
    QTest::newRow("last day") << jan << 3 << Midnight(2026, 1, 14) << 2;
    QTest::newRow("after the last day") << jan << 3 << Midnight(2026, 1, 15) << -1;
    QTest::newRow("an hour before the start") << jan << 3 << Midnight(2026, 1, 12) - 3600 << -1;
    // Spring change (a 23-hour day): counting 86,400 s steps would say day 1.
    QTest::newRow("after spring change") << QDate(2026, 3, 28) << 5 << Midnight(2026, 3, 30) << 2;
    QTest::newRow("week after spring change")
        << QDate(2026, 3, 28) << 10 << Midnight(2026, 4, 4) << 7;
    // Autumn change (a 25-hour day).
    QTest::newRow("on autumn change") << QDate(2026, 10, 24) << 5 << Midnight(2026, 10, 25) << 1;
    QTest::newRow("after autumn change") << QDate(2026, 10, 24) << 5 << Midnight(2026, 10, 26) << 2;
    // The last day has 25 hours: its last half hour lies more than two days
    // of 86,400 s after the start.
    QTest::newRow("late on a 25-hour last day")
        << QDate(2026, 10, 24) << 2 << Midnight(2026, 10, 25) + 24 * 3600 + 1800 << 1;
    QTest::newRow("years after the last day") << jan << 3 << Midnight(2029, 1, 13) << -1;
    QTest::newRow("across a year") << QDate(2026, 1, 1) << 400 << Midnight(2027, 1, 1) << 365;
}

void TestJournal::dayOfDate()
{
    QFETCH(QDate, start);
    QFETCH(int, dayCount);
    QFETCH(qint64, date);
    QFETCH(int, expected);

    CProgramElemArray journals;
    journals.append(MakeJournal(QStringLiteral("J"), start, dayCount));
    QCOMPARE(journals.at(0).DayIndexOn(date), qsizetype(expected));

    QList<const CJournalDay*> days;
    QStringList names;
    QCOMPARE(journals.CollectDaysForDate(date, days, names), expected < 0 ? 0 : 1);
    if (expected >= 0)
        QCOMPARE(days.at(0), &journals.at(0).days.at(expected));
}

void TestJournal::collectListsRestDaysAndEveryJournal()
{
    CProgramElemArray journals;
    journals.append(MakeJournal(QStringLiteral("Strength"), QDate(2026, 5, 1), 3, {1}));
    journals.append(MakeJournal(QStringLiteral("Cardio"), QDate(2026, 5, 2), 2));
    journals.append(MakeJournal(QStringLiteral("Later"), QDate(2026, 6, 1), 2));

    QList<const CJournalDay*> days{nullptr};
    QStringList names{QStringLiteral("kept")};
    QCOMPARE(journals.CollectDaysForDate(Midnight(2026, 5, 2), days, names), 2);
    // The lists are appended to, not cleared, and stay parallel in journal order.
    QCOMPARE(names, QStringList({"kept", "Strength", "Cardio"}));
    QCOMPARE(days.size(), 3);
    QVERIFY(days.at(1)->IsRestDay());
    QVERIFY(days.at(1)->entries.isEmpty());
    QCOMPARE(days.at(2)->id, 100);
}

void TestJournal::findApproachInAnyEntry()
{
    CProgramElemArray journals;
    journals.append(MakeJournal(QStringLiteral("A"), QDate(2026, 5, 1), 2));
    CJournalPraxisElem second;
    CJournalApproach set;
    set.id = 4242;
    second.approaches.append(CJournalApproach{});
    second.approaches.append(set);
    journals[0].days[1].entries.append(second);

    const qint64 day2 = Midnight(2026, 5, 2);
    CJournalApproach* found = journals.FindApproachOnDate(4242, day2);
    QVERIFY(found);
    QCOMPARE(found, &journals[0].days[1].entries[1].approaches[1]);
    QCOMPARE(journals.FindApproachOnDate(4242, Midnight(2026, 5, 1)), nullptr);
    QCOMPARE(journals.FindApproachOnDate(1001, day2)->id, 1001);
    QCOMPARE(journals.FindApproachOnDate(9999, day2), nullptr);
}

void TestJournal::state_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("programExists");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("text");

    const QDate jan(2026, 1, 10);
    const qint64 janEnd = Midnight(2026, 1, 13); // three days later
    QTest::newRow("before the start")
        << jan << Midnight(2026, 1, 10) - 1 << true << 2 << QStringLiteral("Not started yet");
    QTest::newRow("at the start") << jan << Midnight(2026, 1, 10) << true << 0
                                  << QStringLiteral("Active");
    QTest::newRow("exactly at the end") << jan << janEnd << true << 0 << QStringLiteral("Active");
    QTest::newRow("a second after the end")
        << jan << janEnd + 1 << true << 1 << QStringLiteral("Finished");
    QTest::newRow("program gone") << jan << janEnd << false << 3 << QStringLiteral("Unknown");
    // Across the spring change the span is three calendar days, not 3 × 86,400 s.
    QTest::newRow("spring end") << QDate(2026, 3, 28) << Midnight(2026, 3, 31) << true << 0
                                << QStringLiteral("Active");
    QTest::newRow("spring after end") << QDate(2026, 3, 28) << Midnight(2026, 3, 31) + 1 << true
                                      << 1 << QStringLiteral("Finished");
    QTest::newRow("autumn end") << QDate(2026, 10, 24) << Midnight(2026, 10, 27) << true << 0
                                << QStringLiteral("Active");
}

void TestJournal::state()
{
    QFETCH(QDate, start);
    QFETCH(qint64, now);
    QFETCH(bool, programExists);
    QFETCH(int, expected);
    QFETCH(QString, text);

    CProgramArray programs;
    CProgram program;
    program.days.resize(3);
    programs.append(program);

    // The journal's own day count does not matter, only the program's.
    CProgramElement journal = MakeJournal(QStringLiteral("J"), start, 1);
    journal.programs = &programs;
    journal.programId = programExists ? program.id : program.id + 1;

    Clock::SetNowFunction([now] { return now; });
    QCOMPARE(journal.GetState(), expected);
    QCOMPARE(journal.GetStateText(), text);
}

void TestJournal::endOnStartDayWithoutMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<qint64>("startDate"); // the first moment of that day
    QTest::addColumn<qint64>("end");       // local midnight three days later

    // Summer time began at midnight: the day starts at 01:00 (-02:00, -03:00).
    QTest::newRow("Sao Paulo, 4 November 2018")
        << QByteArray("America/Sao_Paulo") << QDate(2018, 11, 4) << qint64(1541300400)
        << qint64(1541556000);
    QTest::newRow("Santiago, 8 September 2019")
        << QByteArray("America/Santiago") << QDate(2019, 9, 8) << qint64(1567915200)
        << qint64(1568170800);
}

// A journal started on a day without a local midnight ends at midnight n days
// later, not at the start's time of day (an hour later).
void TestJournal::endOnStartDayWithoutMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, start);
    QFETCH(qint64, startDate);
    QFETCH(qint64, end);

    struct ZoneGuard
    {
        ~ZoneGuard() { TestTimeZone::Use("Europe/Berlin"); }
    } guard;
    if (!TestTimeZone::Use(zone))
        QSKIP(TestTimeZone::NotSettable());

    CProgramArray programs;
    CProgram program;
    program.days.resize(3);
    programs.append(program);
    CProgramElement journal = MakeJournal(QStringLiteral("J"), start, 3);
    journal.programs = &programs;
    journal.programId = program.id;
    QCOMPARE(journal.startDate, startDate);
    QCOMPARE(journal.EndDate(program), end);

    Clock::SetNowFunction([end] { return end; });
    QCOMPARE(journal.GetState(), int(CProgramElement::Active));
    Clock::SetNowFunction([end] { return end + 1; });
    QCOMPARE(journal.GetState(), int(CProgramElement::Finished));
}

void TestJournal::startDateText()
{
    CProgramElement journal = MakeJournal(QStringLiteral("J"), QDate(2007, 3, 5), 1);
    QCOMPARE(journal.GetStartDateText(), QStringLiteral("05 March 2007"));
    journal.startDate = Midnight(2026, 12, 31);
    QCOMPARE(journal.GetStartDateText(), QStringLiteral("31 December 2026"));
}

// A TZ in a form the Windows C runtime cannot read would put every date in
// UTC there: it is dropped on Windows; elsewhere TZ is the system's own way.
void TestJournal::zoneVariableTheRuntimeCannotRead_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("onWindows");

    QTest::newRow("zone name of a Linux environment")
        << QByteArray("Europe/Berlin") << QByteArray();
    QTest::newRow("the runtime's own form") << QByteArray("CET-1CEST") << QByteArray("CET-1CEST");
    QTest::newRow("runtime's form, offset unsigned") << QByteArray("JST9") << QByteArray("JST9");
    QTest::newRow("name alone, offset 0") << QByteArray("UTC") << QByteArray("UTC");
}

void TestJournal::zoneVariableTheRuntimeCannotRead()
{
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, onWindows);

    struct ZoneGuard
    {
        ~ZoneGuard() { TestTimeZone::Use("Europe/Berlin"); }
    } guard;
    qputenv("TZ", zone);
    LocalDates::DropUnreadableZoneVariable();
#ifdef Q_OS_WIN
    QCOMPARE(qgetenv("TZ"), onWindows);
#else
    QCOMPARE(qgetenv("TZ"), zone);
#endif
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
