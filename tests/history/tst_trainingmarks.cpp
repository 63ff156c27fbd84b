#include "history/trainingmarks.h"
#include "historyfixture.h"
#include "model/localdates.h"
#include "testtimezone.h"

#include <QTest>
#include <ctime>

namespace {

QStringList Days(const QList<QDate>& dates)
{
    QStringList days;
    for (const QDate& date : dates)
        days << date.toString(Qt::ISODate);
    return days;
}

// A journal from `start` whose day k is a rest day when k % 3 == 2 and has a
// set done when k % 2 == 0.
CProgramElement PatternJournal(QDate start, int dayCount)
{
    CProgramElement journal;
    journal.startDate = LocalDates::Midnight(start);
    for (int k = 0; k < dayCount; ++k) {
        CJournalDay day;
        day.id = k % 3 == 2 ? CJournalDay::RestDay : 1;
        if (!day.IsRestDay()) {
            CJournalApproach set;
            set.CountRepCompl = k % 2 == 0 ? 5 : 0;
            CJournalPraxisElem entry;
            entry.id = 7;
            entry.approaches.append(set);
            day.entries.append(entry);
        }
        journal.days.append(day);
    }
    return journal;
}

} // namespace

class TestTrainingMarks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void marksOfTheFixture_data();
    void marksOfTheFixture();
    void journalsAtTheEdgesOfTheRange_data();
    void journalsAtTheEdgesOfTheRange();
};

void TestTrainingMarks::initTestCase()
{
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
}

void TestTrainingMarks::marksOfTheFixture_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("training");
    QTest::addColumn<QStringList>("worked");

    // See historyfixture.h. September: "September" trains on the 2nd, 4th, 6th
    // and 7th; only the 2nd has work done.
    QTest::newRow("September 2024")
        << QDate(2024, 9, 1) << QDate(2024, 9, 30)
        << QStringList{"2024-09-02", "2024-09-04", "2024-09-06", "2024-09-07"}
        << QStringList{"2024-09-02"};
    // October: 27 Oct is a rest day (summer time ends that night); on 30 Oct
    // "Top-up" rests but "Autumn" trains.
    QTest::newRow("October 2024") << QDate(2024, 10, 1) << QDate(2024, 10, 31)
                                  << QStringList{"2024-10-26", "2024-10-28", "2024-10-29",
                                                 "2024-10-30", "2024-10-31"}
                                  << QStringList{"2024-10-26", "2024-10-28", "2024-10-29",
                                                 "2024-10-30", "2024-10-31"};
    // November: 1 Nov rest; 3 Nov a training day with nothing done yet.
    QTest::newRow("November 2024")
        << QDate(2024, 11, 1) << QDate(2024, 11, 30) << QStringList{"2024-11-02", "2024-11-03"}
        << QStringList{"2024-11-02"};
    // A calendar page of six weeks reaches into the months around it.
    QTest::newRow("a page from 28 Oct to 3 Nov")
        << QDate(2024, 10, 28) << QDate(2024, 11, 3)
        << QStringList{"2024-10-28", "2024-10-29", "2024-10-30",
                       "2024-10-31", "2024-11-02", "2024-11-03"}
        << QStringList{"2024-10-28", "2024-10-29", "2024-10-30", "2024-10-31", "2024-11-02"};
    QTest::newRow("August 2024: before every journal")
        << QDate(2024, 8, 1) << QDate(2024, 8, 31) << QStringList() << QStringList();
    QTest::newRow("one day") << QDate(2024, 10, 29) << QDate(2024, 10, 29)
                             << QStringList{"2024-10-29"} << QStringList{"2024-10-29"};
}

void TestTrainingMarks::marksOfTheFixture()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, training);
    QFETCH(QStringList, worked);

    ProjectRecords project;
    ReadHistoryFixture(project);
    if (QTest::currentTestFailed())
        return;

    const TrainingMarks marks = TrainingMarks::Compute(project.journals, first, last);
    QCOMPARE(marks.First(), first);
    QCOMPARE(marks.Last(), last);
    QCOMPARE(Days(marks.TrainingDays()), training);
    QCOMPARE(Days(marks.WorkedDays()), worked);
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        QCOMPARE(marks.IsTrainingDay(date), training.contains(date.toString(Qt::ISODate)));
        QCOMPARE(marks.HasRecordedWork(date), worked.contains(date.toString(Qt::ISODate)));
    }
    // Dates outside the range carry no mark, even where the fixture trains.
    QVERIFY(!marks.IsTrainingDay(first.addDays(-1)) && !marks.IsTrainingDay(last.addDays(1)));

    if (first.day() == 1 && last == first.addMonths(1).addDays(-1)) {
        const TrainingMarks month =
            TrainingMarks::ForMonth(project.journals, first.year(), first.month());
        QCOMPARE(Days(month.TrainingDays()), training);
        QCOMPARE(Days(month.WorkedDays()), worked);
    }
}

void TestTrainingMarks::journalsAtTheEdgesOfTheRange_data()
{
    QTest::addColumn<QDate>("first"); // of a week
    QTest::addColumn<QStringList>("training");
    QTest::addColumn<QStringList>("worked");

    // Day k of every journal rests when k % 3 == 2 and has work when k is even.
    // In the week from `first`: the journal of 5 days ending the day before
    // marks nothing; the one of 6 days ends on `first` with k = 5 (rest); the
    // one from 40 days before gives k = 40..46: training on +0, +2, +3, +5, +6
    // (41 and 44 rest), work on +0, +2, +6; the one of 2 days from +1 trains on
    // +1 (work) and +2; the one from the last day trains and works on +6; the
    // one from the day after marks nothing. Together: training on +0, +1, +2,
    // +3, +5, +6, work on +0, +1, +2, +6.
    QTest::newRow("from the spring change")
        << QDate(2024, 3, 31) << QStringList{"2024-03-31", "2024-04-01", "2024-04-02",
                                             "2024-04-03", "2024-04-05", "2024-04-06"}
        << QStringList{"2024-03-31", "2024-04-01", "2024-04-02", "2024-04-06"};
    QTest::newRow("from the autumn change")
        << QDate(2024, 10, 27) << QStringList{"2024-10-27", "2024-10-28", "2024-10-29",
                                              "2024-10-30", "2024-11-01", "2024-11-02"}
        << QStringList{"2024-10-27", "2024-10-28", "2024-10-29", "2024-11-02"};
}

// Journals that end the day before the range, on its first day, span it,
// start on its last day or the day after, across a change of the clocks.
void TestTrainingMarks::journalsAtTheEdgesOfTheRange()
{
    QFETCH(QDate, first);
    QFETCH(QStringList, training);
    QFETCH(QStringList, worked);

    const QDate last = first.addDays(6);
    CProgramElemArray journals;
    journals.append(PatternJournal(first.addDays(-5), 5));
    journals.append(PatternJournal(first.addDays(-5), 6));
    journals.append(PatternJournal(first.addDays(-40), 60));
    journals.append(PatternJournal(last, 4));
    journals.append(PatternJournal(last.addDays(1), 4));
    journals.append(PatternJournal(first.addDays(1), 2));

    const TrainingMarks marks = TrainingMarks::Compute(journals, first, last);
    QCOMPARE(Days(marks.TrainingDays()), training);
    QCOMPARE(Days(marks.WorkedDays()), worked);
}

QTEST_GUILESS_MAIN(TestTrainingMarks)
#include "tst_trainingmarks.moc"
