#include "history/exercisehistory.h"
#include "history/projecthistory.h"
#include "historyfixture.h"
#include "model/localdates.h"
#include "testtimezone.h"

#include <QTest>
#include <ctime>

namespace {

// A volume with the decimals it has: "1600", "582.5".
QString Trimmed(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// "2024-10-26 top 100 e1rm 126.667 volume 1600 reps 16 sets 2 best set 8"
QString Describe(const HistoryPoint& point)
{
    return QStringLiteral("%1 top %2 e1rm %3 volume %4 reps %5 sets %6 best set %7")
        .arg(point.date.toString(Qt::ISODate))
        .arg(point.topWeight.Text(QLocale::c()))
        .arg(point.e1rm, 0, 'f', 3)
        .arg(Trimmed(point.volume))
        .arg(point.reps)
        .arg(point.sets)
        .arg(point.mostRepsInSet);
}

QStringList Describe(const QList<HistoryPoint>& points)
{
    QStringList lines;
    for (const HistoryPoint& point : points)
        lines << Describe(point);
    return lines;
}

double Number(Weight weight)
{
    return weight.ToDouble();
}

template <typename T> double Number(T value)
{
    return double(value);
}

template <typename T> QString Describe(const char* name, const PersonalRecord<T>& record)
{
    if (!record.IsSet())
        return QLatin1String(name) + QLatin1String(" none");
    return QStringLiteral("%1 %2 on %3")
        .arg(QLatin1String(name), QString::number(Number(record.value), 'f', 3),
             record.date.toString(Qt::ISODate));
}

QStringList Describe(const PersonalRecords& records)
{
    return {Describe("topWeight", records.topWeight), Describe("e1rm", records.e1rm),
            Describe("mostReps", records.mostReps), Describe("volume", records.volume)};
}

// A journal of `days` training days from `start`, each with one set of 1 x 100
// of exercise 7 done.
CProgramElement DailyJournal(QDate start, int days)
{
    CProgramElement journal;
    journal.startDate = LocalDates::Midnight(start);
    for (int k = 0; k < days; ++k) {
        CJournalApproach set;
        set.CountRepCompl = 1;
        set.weightComp = 100;
        CJournalPraxisElem entry;
        entry.id = 7;
        entry.approaches.append(set);
        CJournalDay day;
        day.id = 1;
        day.entries.append(entry);
        journal.days.append(day);
    }
    return journal;
}

} // namespace

class TestExerciseHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pointsAndRecords_data();
    void pointsAndRecords();
    void oneSetFigures_data();
    void oneSetFigures();
    void volumeNeverWrapsRound();
    void decimalWeights();
    void datesAcrossDaylightSaving_data();
    void datesAcrossDaylightSaving();
};

void TestExerciseHistory::initTestCase()
{
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
}

void TestExerciseHistory::pointsAndRecords_data()
{
    QTest::addColumn<qint32>("exerciseId");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("records");

    // Squat. The 0x120 and 0x0 sets do not count (else 26 Oct would top at 120).
    //  2 Sep  5x80: top 80, e1rm 80 x 35/30 = 93.333, volume 400, reps 5, 1 set.
    // 26 Oct  8x100, 8x100: top 100, e1rm 100 x 38/30 = 126.667, volume 1600,
    //         reps 16, 2 sets, best set 8.
    // 29 Oct  two journals: 1x110, 5x100 ("Autumn" day 4, which counting
    //         86,400 s steps across the change would put on 28 Oct) and 6x100,
    //         6x100 ("Top-up" day 1): top 110; e1rm max(110 (one rep: the
    //         weight), 100 x 35/30, 100 x 36/30 = 120) = 120; volume 110 + 500 +
    //         600 + 600 = 1810; reps 18; 4 sets; best set 6.
    // Records: heaviest 110 (29 Oct); e1rm 126.667 (26 Oct); most reps in a set
    // 8 (26 Oct); volume 1810 (29 Oct), which neither journal reaches alone
    // (610 and 1200 < 1600). "September" is stored last but comes first.
    QTest::newRow("Squat: zero-rep sets, a day with two journals")
        << 7
        << QStringList{"2024-09-02 top 80 e1rm 93.333 volume 400 reps 5 sets 1 best set 5",
                       "2024-10-26 top 100 e1rm 126.667 volume 1600 reps 16 sets 2 best set 8",
                       "2024-10-29 top 110 e1rm 120.000 volume 1810 reps 18 sets 4 best set 6"}
        << QStringList{"topWeight 110.000 on 2024-10-29", "e1rm 126.667 on 2024-10-26",
                       "mostReps 8.000 on 2024-10-26", "volume 1810.000 on 2024-10-29"};

    // Bench press.
    // 28 Oct  12x85: top 85, e1rm 85 x 42/30 = 119, volume 1020, reps 12, 1 set
    //         (the day after the change: 86,400 s steps would say 27 Oct).
    // 30 Oct  4x105, 1x110 (0x115 does not count): top 110; e1rm max(105 x
    //         34/30 = 119, 110) = 119; volume 420 + 110 = 530; reps 5; 2 sets.
    // 31 Oct  1x118: top 118, e1rm 118 (Epley's formula itself would give
    //         118 x 31/30 = 121.933 and a new record), volume 118, 1 set.
    //  2 Nov  12x60, 1x118: top 118, e1rm max(60 x 42/30 = 84, 118) = 118,
    //         volume 720 + 118 = 838, reps 13, 2 sets, best set 12.
    // Records, each reached twice, keep the first date: heaviest 118 (31 Oct,
    // again 2 Nov); e1rm 119 (28 Oct, again 30 Oct from another set: 105 x
    // (1 + 4/30) is 119.0 but 85 x (1 + 12/30) is 118.99999999999999 in
    // floating point); most reps 12 (28 Oct, again 2 Nov); volume 1020 (28 Oct).
    QTest::newRow("Bench press: 1-rep sets, records reached twice")
        << 8
        << QStringList{"2024-10-28 top 85 e1rm 119.000 volume 1020 reps 12 sets 1 best set 12",
                       "2024-10-30 top 110 e1rm 119.000 volume 530 reps 5 sets 2 best set 4",
                       "2024-10-31 top 118 e1rm 118.000 volume 118 reps 1 sets 1 best set 1",
                       "2024-11-02 top 118 e1rm 118.000 volume 838 reps 13 sets 2 best set 12"}
        << QStringList{"topWeight 118.000 on 2024-10-31", "e1rm 119.000 on 2024-10-28",
                       "mostReps 12.000 on 2024-10-28", "volume 1020.000 on 2024-10-28"};

    const QStringList none{"topWeight none", "e1rm none", "mostReps none", "volume none"};
    // Deadlift: in journals, but no set with reps done (0x140 has a weight).
    QTest::newRow("Deadlift: only sets with 0 reps done") << 9 << QStringList() << none;
    QTest::newRow("Plank: never in a journal") << 10 << QStringList() << none;
    QTest::newRow("an identifier of no exercise") << 12345 << QStringList() << none;
}

// One exercise at a time and every exercise in one pass give the same history.
void TestExerciseHistory::pointsAndRecords()
{
    QFETCH(qint32, exerciseId);
    QFETCH(QStringList, points);
    QFETCH(QStringList, records);

    ProjectRecords project;
    ReadHistoryFixture(project);
    if (QTest::currentTestFailed())
        return;

    const ExerciseHistory one = ExerciseHistory::Compute(project, exerciseId);
    QCOMPARE(one.ExerciseId(), exerciseId);
    QCOMPARE(Describe(one.Points()), points);
    QCOMPARE(Describe(one.Records()), records);
    QCOMPARE(one.IsEmpty(), points.isEmpty());

    const ProjectHistory all = ProjectHistory::Compute(project);
    QCOMPARE(all.TrainedCount(), qsizetype(2)); // Squat and Bench press
    const ExerciseHistory ofAll = all.Of(exerciseId);
    QCOMPARE(ofAll.ExerciseId(), exerciseId);
    QCOMPARE(Describe(ofAll.Points()), points);
    QCOMPARE(Describe(ofAll.Records()), records);
}

void TestExerciseHistory::oneSetFigures_data()
{
    QTest::addColumn<int>("reps");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("point"); // the point of that one set, on 1 Jan 2025

    QTest::newRow("one rep: the weight itself")
        << 1 << 140 << "2025-01-01 top 140 e1rm 140.000 volume 140 reps 1 sets 1 best set 1";
    QTest::newRow("two reps: 60 x 32/30")
        << 2 << 60 << "2025-01-01 top 60 e1rm 64.000 volume 120 reps 2 sets 1 best set 2";
    QTest::newRow("ten reps: 90 x 40/30")
        << 10 << 90 << "2025-01-01 top 90 e1rm 120.000 volume 900 reps 10 sets 1 best set 10";
    QTest::newRow("body weight: reps count, no load")
        << 15 << 0 << "2025-01-01 top 0 e1rm 0.000 volume 0 reps 15 sets 1 best set 15";
    // 3 000 000 x 1000 = 3e9 does not fit 32 bits.
    QTest::newRow("volume past 32 bits")
        << 1000 << 3000000
        << "2025-01-01 top 3000000 e1rm 103000000.000 volume 3000000000 reps 1000 sets 1 best "
           "set 1000";
}

void TestExerciseHistory::oneSetFigures()
{
    QFETCH(int, reps);
    QFETCH(int, weight);
    QFETCH(QString, point);

    ProjectRecords project;
    project.journals.append(DailyJournal(QDate(2025, 1, 1), 1));
    CJournalApproach& set = project.journals[0].days[0].entries[0].approaches[0];
    set.CountRepCompl = reps;
    set.weightComp = weight;
    QCOMPARE(Describe(ExerciseHistory::Compute(project, 7).Points()), QStringList{point});
}

// A hand-edited file can hold the largest numbers there are: (2^31 - 1)^2 is
// past 2^62, so three such sets would wrap a 64-bit sum round to a negative
// volume.
void TestExerciseHistory::volumeNeverWrapsRound()
{
    ProjectRecords project;
    project.journals.append(DailyJournal(QDate(2025, 1, 1), 1));
    CJournalPraxisElem& entry = project.journals[0].days[0].entries[0];
    entry.approaches[0].CountRepCompl = 2147483647;
    entry.approaches[0].weightComp = 2147483647;
    entry.approaches << entry.approaches[0] << entry.approaches[0];
    const ExerciseHistory history = ExerciseHistory::Compute(project, 7);
    QCOMPARE(history.Points().size(), qsizetype(1));
    QCOMPARE(QString::number(history.Points()[0].volume, 'f', 0),
             QStringLiteral("13835058042397261824"));
    QCOMPARE(history.Points()[0].reps, qint64(6442450941));
    QCOMPARE(QString::number(history.Records().volume.value, 'f', 0),
             QStringLiteral("13835058042397261824"));
}

// Figures from exact hundredths: 5 × 112.5 and 8 × 2.5 on one day.
void TestExerciseHistory::decimalWeights()
{
    ProjectRecords project;
    project.journals.append(DailyJournal(QDate(2025, 1, 1), 1));
    CJournalPraxisElem& entry = project.journals[0].days[0].entries[0];
    entry.approaches[0].CountRepCompl = 5;
    entry.approaches[0].weightComp = Weight::FromHundredths(11250);
    entry.approaches << entry.approaches[0];
    entry.approaches[1].CountRepCompl = 8;
    entry.approaches[1].weightComp = Weight::FromHundredths(250);
    const ExerciseHistory history = ExerciseHistory::Compute(project, 7);
    // e1RM: 112.5 × 35 / 30 = 131.25 (2.5 × 38 / 30 is less); volume 562.5 + 20.
    QCOMPARE(
        Describe(history.Points()),
        QStringList{"2025-01-01 top 112.5 e1rm 131.250 volume 582.5 reps 13 sets 2 best set 8"});
    QCOMPARE(Describe(history.Records()),
             (QStringList{"topWeight 112.500 on 2025-01-01", "e1rm 131.250 on 2025-01-01",
                          "mostReps 8.000 on 2025-01-01", "volume 582.500 on 2025-01-01"}));
}

void TestExerciseHistory::datesAcrossDaylightSaving_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QStringList>("dates"); // of four days with work

    QTest::newRow("Berlin, a 25-hour day")
        << QByteArray("Europe/Berlin") << QDate(2024, 10, 26)
        << QStringList{"2024-10-26", "2024-10-27", "2024-10-28", "2024-10-29"};
    QTest::newRow("Berlin, a 23-hour day")
        << QByteArray("Europe/Berlin") << QDate(2024, 3, 30)
        << QStringList{"2024-03-30", "2024-03-31", "2024-04-01", "2024-04-02"};
    // Summer time began at midnight on 4 November 2018: that day starts at 01:00.
    QTest::newRow("Sao Paulo, a day without midnight")
        << QByteArray("America/Sao_Paulo") << QDate(2018, 11, 3)
        << QStringList{"2018-11-03", "2018-11-04", "2018-11-05", "2018-11-06"};
    QTest::newRow("Sao Paulo, starting on the day without midnight")
        << QByteArray("America/Sao_Paulo") << QDate(2018, 11, 4)
        << QStringList{"2018-11-04", "2018-11-05", "2018-11-06", "2018-11-07"};
}

void TestExerciseHistory::datesAcrossDaylightSaving()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, start);
    QFETCH(QStringList, dates);

    struct ZoneGuard
    {
        ~ZoneGuard() { TestTimeZone::Use("Europe/Berlin"); }
    } guard;
    if (!TestTimeZone::Use(zone))
        QSKIP(TestTimeZone::NotSettable());

    ProjectRecords project;
    project.journals.append(DailyJournal(start, 4));
    const ExerciseHistory history = ProjectHistory::Compute(project).Of(7);
    QStringList found;
    for (const HistoryPoint& point : history.Points())
        found << point.date.toString(Qt::ISODate);
    QCOMPARE(found, dates);
}

QTEST_GUILESS_MAIN(TestExerciseHistory)
#include "tst_exercisehistory.moc"
