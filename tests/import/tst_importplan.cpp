/*
 * Checks how an imported history becomes exercises, complexes, a program and a journal of a
 * project, and what a later import finds already there. The usual path is a CSV read into an
 * ImportedHistory, then Import(), which prepares an ImportPlan against the document's records and
 * adds it as one undoable command; the resulting journal is then compared as text made by the
 * Describe functions. A plan depends on the records at the time it is prepared, so tests that
 * import twice into one document rely on the order of the two imports. Journal dates are local
 * midnights, which is why the time zone is set before the first test.
 */
#include "commands/projectedits.h"
#include "document/athlodexdoc.h"
#include "document/commandname.h"
#include "format/projectreader.h"
#include "format/projectwriter.h"
#include "import/historycsvreader.h"
#include "import/importplan.h"
#include "import/strongcsvwriter.h"
#include "model/localdates.h"
#include "testtimezone.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

const QString kData = QStringLiteral(ATHLODEX_TEST_DATA "/import/");

// Neither a failure to open the file nor the reader's status is passed on. A missing fixture gives
// an empty history, which shows in the tests as counts that do not match.
ImportedHistory ReadFixture(const QString& name)
{
    ImportedHistory history;
    QFile file(kData + name);
    if (file.open(QIODevice::ReadOnly)) {
        QString error;
        HistoryCsvReader::Read(file, std::nullopt, history, error);
    }
    return history;
}

// A project whose catalogue has a squat and whose complexes a "Push Day".
ProjectRecords BaseProject()
{
    ProjectRecords records;
    // The fixture strong.csv spells this exercise "SQUAT (barbell)", so finding it in the
    // catalogue needs a comparison that ignores letter case.
    CPraxis squat;
    squat.SetName(QStringLiteral("Squat (Barbell)"));
    records.praxis.append(squat);
    // This complex has the name of a workout in strong.csv but no entries, so the import has to
    // make one of its own under another name.
    CComplex push;
    push.SetName(QStringLiteral("Push Day"));
    records.complexes.append(push);
    return records;
}

// `history` prepared against the project of `doc` and added to it as the
// application adds an import: one command of its history.
ImportPlan Import(CAthlodexDoc& doc, const ImportedHistory& history,
                  const ImportOptions& options = {})
{
    // The plan is prepared before anything is added, so its counts and its lists of new and
    // matched exercises describe the project as it was before this import.
    ImportPlan plan = ImportPlan::Prepare(doc.Records(), history, options);
    // QVERIFY cannot be used here: it leaves the function without a value, and this one has to
    // return the plan. A refusal is therefore a warning, and the tests notice it by the records.
    if (!ProjectEdits(doc).AddRecords(plan.Records(), CommandName("UNDO_IMPORT", {"export.csv"})))
        qWarning("the import was not added");
    return plan;
}

QString NameOf(const ProjectRecords& records, qint32 complexId)
{
    // An id that no complex has is read as a rest day.
    const CComplex* complex = records.complexes.FindById(complexId);
    return complex ? complex->GetName() : QStringLiteral("rest");
}

// A journal day by day: "2024-01-16 Push Day0: Bench 10x40/10x40, ..." with
// planned/done for each set.
QStringList DescribeJournal(const ProjectRecords& records, const CProgramElement& journal)
{
    QStringList days;
    // A journal stores no date for each day: day k is the start date plus k, so dates without a
    // workout need a rest day to hold their place. Adding days to a QDate is not disturbed by a
    // clock change, as adding 24 hours to a point in time would be.
    const QDate start = LocalDates::DateOf(journal.startDate);
    for (qsizetype k = 0; k < journal.days.size(); ++k) {
        const CJournalDay& day = journal.days.at(k);
        QStringList entries;
        for (const CJournalPraxisElem& entry : day.entries) {
            QStringList sets;
            for (const CJournalApproach& set : entry.approaches) {
                // Planned repetitions and weight come before the slash, what was done after it. An
                // import sets both alike, so 8x60 reads "8x60/8x60".
                sets << QStringLiteral("%1x%2/%3x%4")
                            .arg(set.countRep)
                            .arg(QString::fromLatin1(set.weightDef.ToText()))
                            .arg(set.CountRepCompl)
                            .arg(QString::fromLatin1(set.weightComp.ToText()));
                // A set with a time-out gets the suffix, so an expected text without it also says
                // that the import left timeOut at 0.
                if (set.timeOut != 0)
                    sets.last() += QStringLiteral(" rest");
            }
            // The name is looked up by id in the catalogue, so a matched exercise reads as the
            // project spells it. The id has to be in records.praxis, since the result of
            // FindById() is used directly.
            entries << records.praxis.FindById(entry.id)->GetName() + u' ' + sets.join(u' ');
        }
        days << start.addDays(k).toString(Qt::ISODate) + u' ' + NameOf(records, day.id) +
                    (entries.isEmpty() ? QString()
                                       : QStringLiteral(": ") + entries.join(QStringLiteral(", ")));
    }
    return days;
}

// The RPEs and notes of a journal, an entry a line: "2024-01-16 Squat: - 9
// | Slept badly/Grind", "-" for a set without an RPE, "/" for a line break.
QStringList DescribeRpeAndNotes(const ProjectRecords& records, const CProgramElement& journal)
{
    // Days without entries add no line, so rest days do not show here as they do in
    // DescribeJournal().
    QStringList lines;
    const QDate start = LocalDates::DateOf(journal.startDate);
    for (qsizetype k = 0; k < journal.days.size(); ++k) {
        for (const CJournalPraxisElem& entry : journal.days.at(k).entries) {
            QStringList rpes;
            for (const CJournalApproach& set : entry.approaches)
                rpes << (set.rpe == 0 ? QStringLiteral("-")
                                      : QString::fromLatin1(set.rpe.ToText()));
            QString note = entry.note;
            // Only the line feed is replaced. The carriage return of a CR LF stays, which is why
            // the expected texts have "Elbows\r/in".
            note.replace(u'\n', u'/');
            lines << start.addDays(k).toString(Qt::ISODate) + u' ' +
                         records.praxis.FindById(entry.id)->GetName() + QStringLiteral(": ") +
                         rpes.join(u' ') + QStringLiteral(" | ") + note;
        }
    }
    return lines;
}

// The buffer works on this function's own copy of the bytes. The status is dropped, so CSV that
// cannot be read comes back as a history that fails the caller's comparisons.
ImportedHistory ReadCsv(QByteArray csv)
{
    ImportedHistory history;
    QBuffer buffer(&csv);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    HistoryCsvReader::Read(buffer, std::nullopt, history, error);
    return history;
}

// Two workouts on one date, with notes of the workouts and of sets, RPEs,
// and a warm-up with a note of its own.
const QByteArray kNotedWorkouts =
    "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,Seconds,Notes,"
    "Workout Notes,RPE\r\n"
    "2024-03-05 07:00:00,Legs,1h,Squat,W,60,5,,,warm,Slept badly,\r\n"
    "2024-03-05 07:00:00,Legs,1h,Squat,1,100,5,,,Grind,Slept badly,9\r\n"
    "2024-03-05 07:00:00,Legs,1h,Squat,2,100,5,,,Grind,Slept badly,9.5\r\n"
    "2024-03-05 07:00:00,Legs,1h,Bench,1,60,8,,,\"Elbows\r\nin\",Slept badly,\r\n"
    "2024-03-05 18:00:00,Evening,20m,Bench,1,50,10,,,,\"- light\",7\r\n"
    "2024-03-07 07:00:00,Legs,1h,Squat,1,102.5,5,,,,,8\r\n";

// A complex holds the plan alone, so a set is one pair such as "5x65". The names come from the
// entries themselves and are not looked up in the catalogue.
QString DescribeComplex(const CComplex& complex)
{
    QStringList entries;
    for (const CPraxisElement& entry : complex.entries) {
        QStringList sets;
        for (const CApproach& set : entry.approaches)
            sets << QString::number(set.countRepetition) + u'x' +
                        QString::fromLatin1(set.weight.ToText());
        entries << entry.GetName() + u' ' + sets.join(u' ');
    }
    return complex.GetName() + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
}

} // namespace

// The tests share no document; each one makes its own, and the time zone set in initTestCase() is
// the state they have in common.
class TestImportPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void strongIntoProject();
    void warmUpsLeftOut();
    void convert_data();
    void convert();
    void poundsToKilograms();
    void importAgainAddsNothing_data();
    void importAgainAddsNothing();
    void longerExportAddsOnlyNewWorkouts();
    void correctedSetIsImportedAgain_data();
    void correctedSetIsImportedAgain();
    void undoTakesOutWhatWasAdded();
    void manyDistinctWorkoutsAndExercises();
    void rpeAndNotesOfAnImport_data();
    void rpeAndNotesOfAnImport();
    void rpeAndNotesComeBackFromAnExport();
};

// Qt Test runs initTestCase() once before the other slots, and a skip in it skips them all. The
// zone has to be set before any journal is made, because midnight is worked out in local time.
void TestImportPlan::initTestCase()
{
    // Journal dates are local midnights: a zone with daylight saving.
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
}

void TestImportPlan::strongIntoProject()
{
    CAthlodexDoc doc;
    doc.TakeRecords(BaseProject());
    const ImportPlan plan = Import(doc, ReadFixture("strong.csv"));
    // The fixture has two workouts on 16 January, with 4 and 2 sets, and one with 2 sets on 18
    // January: 3 workouts and 8 sets.
    QCOMPARE(plan.workouts, 3);
    QCOMPARE(plan.sets, 8);
    QCOMPARE(plan.alreadyPresent, 0);
    // New exercises are listed in the order the file first names them. The matched one has the
    // catalogue's spelling, not the file's "SQUAT (barbell)".
    QCOMPARE(plan.newExercises, QStringList({"Bench Press (Barbell)", "Pull Up"}));
    QCOMPARE(plan.matchedExercises, QStringList({"Squat (Barbell)"}));
    QCOMPARE(plan.firstDate, QDate(2024, 1, 16));
    QCOMPARE(plan.lastDate, QDate(2024, 1, 18));

    const ProjectRecords& records = doc.Records();
    // One exercise and one complex were there before; two exercises and the complexes of two
    // workout names are added.
    QCOMPARE(records.praxis.size(), 3);
    QCOMPARE(records.complexes.size(), 3);
    QCOMPARE(records.programs.size(), 1);
    QCOMPARE(records.journals.size(), 1);
    const CProgramElement& journal = records.journals.first();
    QCOMPARE(journal.GetName(), QStringLiteral("Imported from Strong"));
    // The journal keeps a pointer to a list of programs. After the import it has to be the
    // document's own list, since the plan it was made in does not live as long as the document.
    QCOMPARE(journal.programs, &records.programs);
    QCOMPARE(journal.startDate, LocalDates::Midnight(QDate(2024, 1, 16)));
    // The complex name "Push Day" is taken: the workouts' complex gets another.
    QCOMPARE(DescribeJournal(records, journal),
             QStringList({"2024-01-16 Push Day0: Bench Press (Barbell) 10x40/10x40 8x60/8x60 "
                          "6x62.5/6x62.5, Squat (Barbell) 5x100/5x100, Pull Up 10x0/10x0 8x0/8x0",
                          "2024-01-17 rest",
                          "2024-01-18 Push Day0: Bench Press (Barbell) 5x65/5x65 3x67.5/3x67.5"}));
    // A complex per workout name, planned as its last workout.
    QCOMPARE(DescribeComplex(records.complexes.at(1)),
             QStringLiteral("Push Day0: Bench Press (Barbell) 5x65 3x67.5"));
    // The evening workout shares its date with the morning one, so its sets stand on that day
    // under Push Day0. It still gets a complex of its own name.
    QCOMPARE(DescribeComplex(records.complexes.at(2)), QStringLiteral("Evening: Pull Up 10x0 8x0"));
    const CProgram& program = records.programs.first();
    QCOMPARE(program.id, journal.programId);
    // The program runs day by day with the journal: 16 January, a rest day, 18 January. Complex 0
    // is the project's own "Push Day", so the training days refer to complex 1.
    QCOMPARE(program.days.size(), 3);
    QCOMPARE(program.days.at(0).complexID, records.complexes.at(1).id);
    QVERIFY(program.days.at(1).IsRestDay());
    QCOMPARE(program.days.at(2).complexID, records.complexes.at(1).id);
    // Every set is found by its own identifier.
    QCOMPARE(records.journals.SetIds().size(), 8);
}

void TestImportPlan::warmUpsLeftOut()
{
    CAthlodexDoc doc;
    doc.TakeRecords(BaseProject());
    ImportOptions options;
    options.warmUps = false;
    const ImportPlan plan = Import(doc, ReadFixture("strong.csv"), options);
    // Of the 8 sets, the warm-up 10x40 is dropped and counted apart, so the two numbers still add
    // up to what the file held.
    QCOMPARE(plan.sets, 7);
    QCOMPARE(plan.warmUpsLeftOut, 1);
    const ProjectRecords& records = doc.Records();
    QCOMPARE(DescribeJournal(records, records.journals.first()).first(),
             QStringLiteral("2024-01-16 Push Day0: Bench Press (Barbell) 8x60/8x60 6x62.5/6x62.5, "
                            "Squat (Barbell) 5x100/5x100, Pull Up 10x0/10x0 8x0/8x0"));
}

void TestImportPlan::convert_data()
{
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<qint64>("expected");
    const int kg = int(WeightUnit::Kg);
    const int lb = int(WeightUnit::Lb);
    const int unknown = int(WeightUnit::Unknown);
    // One pound is 0.45359237 kg, so 100 lb are 45.359 kg and round to 4536 hundredths. The other
    // way, 100 kg are 220.462 lb, or 22046.
    QTest::newRow("100 lb") << qint64(10000) << lb << kg << qint64(4536);
    QTest::newRow("100 kg") << qint64(10000) << kg << lb << qint64(22046);
    // 135 lb are 61.23497 kg, just under the tie at 61.235, and round down to 6123. A factor
    // shortened to 0.4536 would give 61.236 and so 6124.
    QTest::newRow("135 lb") << qint64(13500) << lb << kg << qint64(6123);
    QTest::newRow("185.5 lb") << qint64(18550) << lb << kg << qint64(8414);
    QTest::newRow("0.01 kg") << qint64(1) << kg << lb << qint64(2);
    // A negative weight rounds to the nearest value as well: -44.092 lb is -4409.
    QTest::newRow("-20 kg") << qint64(-2000) << kg << lb << qint64(-4409);
    // The result exceeds 99999999, the largest weight the CSV reader accepts. Conversion does not
    // cut it back to that limit.
    QTest::newRow("largest") << qint64(99999999) << kg << lb << qint64(220462260);
    QTest::newRow("same unit") << qint64(6250) << kg << kg << qint64(6250);
    // Without a known source unit there is no factor to apply, so the number stays as it is.
    QTest::newRow("unit not known: kept") << qint64(6250) << unknown << kg << qint64(6250);
}

void TestImportPlan::convert()
{
    QFETCH(qint64, hundredths);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(qint64, expected);
    // Hundredths are whole numbers, so the results are compared exactly and need no tolerance.
    QCOMPARE(
        ImportPlan::Convert(Weight::FromHundredths(hundredths), WeightUnit(from), WeightUnit(to))
            .Hundredths(),
        expected);
}

void TestImportPlan::poundsToKilograms()
{
    // The document starts empty. The squat is therefore new here, and the complex keeps the
    // workout's name without a digit after it.
    CAthlodexDoc doc;
    ImportOptions options;
    options.unit = WeightUnit::Kg;
    const ImportPlan plan = Import(doc, ReadFixture("hevy.csv"), options);
    QCOMPARE(plan.fileUnits, QList<WeightUnit>({WeightUnit::Lb}));
    // The same exercise in other letter case is one exercise.
    QCOMPARE(plan.newExercises, QStringList({"Squat (Barbell)"}));
    const ProjectRecords& records = doc.Records();
    // 135 lb become 61.23 kg, 225 lb 102.06 kg and 185.5 lb 84.14 kg. The two workouts are four
    // days apart, so three rest days lie between them.
    QCOMPARE(DescribeJournal(records, records.journals.first()),
             QStringList({"2024-01-16 Legs, heavy: Squat (Barbell) 5x61.23/5x61.23 "
                          "5x102.06/5x102.06 4x102.06/4x102.06",
                          "2024-01-17 rest", "2024-01-18 rest", "2024-01-19 rest",
                          "2024-01-20 Legs, heavy: Squat (Barbell) 8x84.14/8x84.14"}));
}

void TestImportPlan::importAgainAddsNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("workouts");
    QTest::newRow("Strong") << "strong.csv" << int(WeightUnit::Unknown) << 3;
    // The journal holds 61.23 where the file says 135 lb. The second import finds the workouts
    // again only if it compares them after conversion.
    QTest::newRow("Hevy in kilograms") << "hevy.csv" << int(WeightUnit::Kg) << 2;
    QTest::newRow("FitNotes") << "fitnotes.csv" << int(WeightUnit::Unknown) << 2;
}

void TestImportPlan::importAgainAddsNothing()
{
    QFETCH(QString, file);
    QFETCH(int, unit);
    QFETCH(int, workouts);
    CAthlodexDoc doc;
    doc.TakeRecords(BaseProject());
    ImportOptions options;
    options.unit = WeightUnit(unit);
    const ImportedHistory history = ReadFixture(file);
    // The first import has to add something, or an empty second plan would prove nothing.
    QVERIFY(!Import(doc, history, options).IsEmpty());
    const ImportPlan again = Import(doc, history, options);
    QVERIFY(again.IsEmpty());
    QCOMPARE(again.workouts, 0);
    // Workouts already present are counted one by one, not by date: Strong gives 3 although two of
    // them share 16 January.
    QCOMPARE(again.alreadyPresent, workouts);
    QVERIFY(again.newExercises.isEmpty());
    QCOMPARE(doc.Records().journals.size(), 1);
    // Nothing added is nothing to undo: the one command is the first import.
    QCOMPARE(doc.History().count(), 1);
}

void TestImportPlan::longerExportAddsOnlyNewWorkouts()
{
    CAthlodexDoc doc;
    doc.TakeRecords(BaseProject());
    ImportedHistory history = ReadFixture("strong.csv");
    // The copy stands for an export made earlier: without its last workout, of 18 January, it
    // holds the two of 16 January. `history` itself stays complete for the second import.
    ImportedHistory older = history;
    older.workouts.removeLast();
    Import(doc, older);

    const ImportPlan plan = Import(doc, history);
    QCOMPARE(plan.alreadyPresent, 2);
    QCOMPARE(plan.workouts, 1);
    QCOMPARE(plan.sets, 2);
    QVERIFY(plan.newExercises.isEmpty());
    // Matched exercises are those of the whole file, in its order. Squat and Pull Up appear
    // although their workouts are already present and add nothing.
    QCOMPARE(plan.matchedExercises,
             QStringList({"Bench Press (Barbell)", "Squat (Barbell)", "Pull Up"}));
    const ProjectRecords& records = doc.Records();
    QCOMPARE(records.journals.size(), 2);
    // The second import makes a journal of its own and does not extend the first. Both its name
    // and its complex have to avoid what the first import added: "Push Day" is the project's and
    // "Push Day0" the first import's, so this one is "Push Day1".
    QCOMPARE(records.journals.last().GetName(), QStringLiteral("Imported from Strong0"));
    QCOMPARE(DescribeJournal(records, records.journals.last()),
             QStringList({"2024-01-18 Push Day1: Bench Press (Barbell) 5x65/5x65 3x67.5/3x67.5"}));
}

// Each row changes one value of the set 8x60, the repetitions to 7 or the weight to 61.25, since
// either alone has to make the workout differ from the one imported.
void TestImportPlan::correctedSetIsImportedAgain_data()
{
    QTest::addColumn<int>("reps");
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<QString>("day");
    QTest::newRow("reps")
        << 7 << qint64(6000)
        << "2024-01-16 Push Day1: Bench Press (Barbell) 10x40/10x40 7x60/7x60 "
           "6x62.5/6x62.5, Squat (Barbell) 5x100/5x100, Pull Up 10x0/10x0 8x0/8x0";
    QTest::newRow("weight") << 8 << qint64(6125)
                            << "2024-01-16 Push Day1: Bench Press (Barbell) 10x40/10x40 "
                               "8x61.25/8x61.25 6x62.5/6x62.5, Squat (Barbell) 5x100/5x100, "
                               "Pull Up 10x0/10x0 8x0/8x0";
}

// A set corrected in the other app after an import makes its date's
// workouts new again: the next import brings the date over with the
// corrected value, and the dates left as they were stay out.
void TestImportPlan::correctedSetIsImportedAgain()
{
    QFETCH(int, reps);
    QFETCH(qint64, hundredths);
    QFETCH(QString, day);
    CAthlodexDoc doc;
    doc.TakeRecords(BaseProject());
    ImportedHistory history = ReadFixture("strong.csv");
    Import(doc, history);

    // The reference points into this test's own history, so the change reaches the second import
    // and leaves the records already in the document alone.
    ImportedSet& corrected = history.workouts.first().sets[1]; // Bench Press 8x60
    corrected.reps = reps;
    corrected.weight = Weight::FromHundredths(hundredths);
    const ImportPlan plan = Import(doc, history);
    // Both workouts of 16 January are imported again, although only the morning one was corrected:
    // the date is taken as a whole. The one left out is that of 18 January.
    QCOMPARE(plan.alreadyPresent, 1);
    QCOMPARE(plan.workouts, 2);
    const ProjectRecords& records = doc.Records();
    // The first journal is not replaced, so 16 January now stands in both, with the old value and
    // with the corrected one.
    QCOMPARE(records.journals.size(), 2);
    QCOMPARE(DescribeJournal(records, records.journals.last()), QStringList{day});
}

// An import is one command: undo takes all of it out, redo brings it back.
void TestImportPlan::undoTakesOutWhatWasAdded()
{
    CAthlodexDoc doc;
    doc.TakeRecords(BaseProject());
    // This is a reference and not a copy, so it shows the state of the document after each undo
    // and redo below.
    const ProjectRecords& records = doc.Records();
    const qint32 squat = records.praxis.first().id;
    Import(doc, ReadFixture("fitnotes.csv"));
    // Two exercises are added to the squat: "Deadlift" and "deadlift" in the file count as one.
    QCOMPARE(records.praxis.size(), 3);
    // The file's category becomes the muscle of a new exercise.
    QCOMPARE(records.praxis.at(1).muscle, QStringLiteral("Chest"));
    // The workouts read from this fixture have no name, so their complex is called "Workout".
    QCOMPARE(NameOf(records, records.journals.first().days.first().id), QStringLiteral("Workout"));
    const QStringList imported = DescribeJournal(records, records.journals.first());
    QVERIFY(doc.IsChanged());
    QVERIFY(doc.Undo());
    // Taking over the base project does not count as a change, so undoing the one command leaves
    // the document unchanged again.
    QVERIFY(!doc.IsChanged());
    QCOMPARE(records.praxis.size(), 1);
    // The same identifier is checked, not just the number of exercises: undo must leave what was
    // there before the import as it was.
    QCOMPARE(records.praxis.first().id, squat);
    QCOMPARE(records.complexes.size(), 1);
    QVERIFY(records.programs.isEmpty());
    QVERIFY(records.journals.isEmpty());
    QVERIFY(doc.Redo());
    QCOMPARE(records.praxis.size(), 3);
    QCOMPARE(DescribeJournal(records, records.journals.first()), imported);
}

// A history whose every workout has a name of its own and an exercise of its
// own: each is a complex, each exercise matched or made, in one pass over
// the names (a complex compared with every other ran for minutes here).
void TestImportPlan::manyDistinctWorkoutsAndExercises()
{
    // The catalogue covers the first half of the exercises, 0 to 49999, which are matched; 50000
    // to 99999 have to be made.
    constexpr int kWorkouts = 100000;
    constexpr int kCatalogue = 50000;
    ProjectRecords records;
    for (int e = 0; e < kCatalogue; ++e) {
        CPraxis exercise;
        exercise.SetName(QStringLiteral("Exercise %1").arg(e));
        records.praxis.append(exercise);
    }
    for (const char* name : {"Day", "Day0"}) {
        CComplex complex;
        complex.SetName(QString::fromLatin1(name));
        records.complexes.append(complex);
    }
    // "Day", "Day0", "Day1", ..., four a day from 1 January 2000.
    ImportedHistory history;
    for (int w = 0; w < kWorkouts; ++w) {
        ImportedWorkout workout;
        // Workout 0 is "Day", workout 1 "Day0", workout 2 "Day1": each name is an earlier name
        // with a digit after it, so the free names the import looks for collide with names still
        // to come.
        workout.name = w == 0 ? QStringLiteral("Day") : QStringLiteral("Day%1").arg(w - 1);
        // The integer division puts workouts 0 to 3 on the first date, 4 to 7 on the next and so
        // on, at 06:00, 09:00, 12:00 and 15:00. That fills 25000 days without a gap.
        workout.date = QDate(2000, 1, 1).addDays(w / 4);
        workout.time = QTime(6 + 3 * (w % 4), 0);
        ImportedSet set;
        set.exercise = QStringLiteral("Exercise %1").arg(w);
        set.reps = 5;
        set.weight = Weight::FromHundredths(10000);
        workout.sets.append(set);
        history.workouts.append(workout);
    }

    // Preparing the plan directly, without a document, keeps commands and undo out of this test.
    const ImportPlan plan = ImportPlan::Prepare(records, history, {});
    QCOMPARE(plan.workouts, kWorkouts);
    QCOMPARE(plan.sets, kWorkouts);
    QCOMPARE(plan.matchedExercises.size(), kCatalogue);
    QCOMPARE(plan.matchedExercises.first(), QStringLiteral("Exercise 0"));
    QCOMPARE(plan.newExercises.size(), kWorkouts - kCatalogue);
    QCOMPARE(plan.newExercises.first(), QStringLiteral("Exercise 50000"));
    QCOMPARE(plan.newExercises.last(), QStringLiteral("Exercise 99999"));

    // The records are kept in a local variable because the reference to the complexes and the
    // pointer to the journal below point into them.
    const ProjectRecords added = plan.Records();
    const CComplexArray& complexes = added.complexes;
    QCOMPARE(complexes.size(), kWorkouts);
    // "Day" and "Day0" are the project's: the first free names follow on.
    QCOMPARE(complexes.at(0).GetName(), QStringLiteral("Day1"));
    // Digits are tried from 0 upwards. Workout 0, "Day", finds "Day" and "Day0" taken and becomes
    // "Day1". Workout 1, "Day0", becomes "Day00". Workout 2, "Day1", finds that name just used and
    // becomes "Day10", while "Day2" is free.
    QCOMPARE(complexes.at(1).GetName(), QStringLiteral("Day00"));
    QCOMPARE(complexes.at(2).GetName(), QStringLiteral("Day10"));
    QCOMPARE(complexes.at(3).GetName(), QStringLiteral("Day2"));
    // Workout 11 is "Day10", which workout 2 was given, so it becomes "Day100"; that in turn moves
    // workout 101, "Day100", to "Day1000".
    QCOMPARE(complexes.at(11).GetName(), QStringLiteral("Day100"));
    QCOMPARE(complexes.at(101).GetName(), QStringLiteral("Day1000"));
    // The set starts with the project's two names. It reaches kWorkouts + 2 only if no complex
    // repeats another's name or one of these.
    QSet<QString> names{QStringLiteral("Day"), QStringLiteral("Day0")};
    for (const CComplex& complex : complexes)
        names.insert(complex.GetName());
    QCOMPARE(names.size(), kWorkouts + 2);
    // Each complex is planned with its own workout's exercise.
    QCOMPARE(complexes.at(3).entries.first().GetName(), QStringLiteral("Exercise 3"));
    QCOMPARE(complexes.last().entries.first().GetName(), QStringLiteral("Exercise 99999"));

    QCOMPARE(added.journals.size(), 1);
    const CProgramElement* journal = &added.journals.first();
    // 100000 workouts at four a day make 25000 days, and the last one holds the entries of all
    // four of its workouts.
    QCOMPARE(journal->days.size(), kWorkouts / 4);
    QCOMPARE(journal->days.last().entries.size(), 4);
    QCOMPARE(journal->days.last().entries.last().GetName(), QStringLiteral("Exercise 99999"));
}

void TestImportPlan::rpeAndNotesOfAnImport_data()
{
    QTest::addColumn<bool>("warmUps");
    // Both workouts of 5 March have Bench, and their sets join in one entry: the "-" is from Legs,
    // the 7 from Evening. "Grind" is written on two sets of the squat but appears once.
    QTest::addColumn<QStringList>("described");
    // A workout's note goes to the entry of its first set, before that
    // set's own; the notes of an entry's sets each once, in their order.
    QTest::newRow("with the warm-up")
        << true
        << QStringList{"2024-03-05 Squat: - 9 9.5 | Slept badly/warm/Grind",
                       "2024-03-05 Bench: - 7 | Elbows\r/in/- light", "2024-03-07 Squat: 8 | "};
    // A warm-up left out takes its own note along; the workout's goes to
    // the first set taken.
    QTest::newRow("without the warm-up")
        << false
        << QStringList{"2024-03-05 Squat: 9 9.5 | Slept badly/Grind",
                       "2024-03-05 Bench: - 7 | Elbows\r/in/- light", "2024-03-07 Squat: 8 | "};
}

void TestImportPlan::rpeAndNotesOfAnImport()
{
    QFETCH(bool, warmUps);
    QFETCH(QStringList, described);
    ImportOptions options;
    options.warmUps = warmUps;
    CAthlodexDoc doc;
    Import(doc, ReadCsv(kNotedWorkouts), options);
    const ProjectRecords& records = doc.Records();
    QCOMPARE(DescribeRpeAndNotes(records, records.journals.at(0)), described);

    // With no squat in the catalogue, the exercise is new and keeps the file's spelling "SQUAT
    // (barbell)".
    CAthlodexDoc strongDoc;
    Import(strongDoc, ReadFixture("strong.csv"));
    const ProjectRecords& fromStrong = strongDoc.Records();
    QCOMPARE(DescribeRpeAndNotes(fromStrong, fromStrong.journals.at(0)),
             (QStringList{"2024-01-16 Bench Press (Barbell): - 8 - | Felt good, easy/two\r/lines",
                          "2024-01-16 SQUAT (barbell): - | ",
                          "2024-01-16 Pull Up: - - | He said \"more\"",
                          "2024-01-18 Bench Press (Barbell): - - | "}));
}

// An import saved, read back, exported in Strong's layout and imported
// into another project: every RPE and note, and every set, as they were.
void TestImportPlan::rpeAndNotesComeBackFromAnExport()
{
    CAthlodexDoc doc;
    Import(doc, ReadCsv(kNotedWorkouts));
    const ProjectRecords& records = doc.Records();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // The journal goes through the project file before it is exported, so an RPE or note that the
    // file format lost would be missing in the comparison at the end.
    QVERIFY(ProjectWriter(records, QString(), CodePage::Utf8()).WriteProjectFile(file));
    ProjectRecords saved;
    QCOMPARE(ProjectReader(saved, QString(), CodePage::Utf8()).ReadProjectFile(file.data()),
             ProjectReader::Status::Ok);

    CAthlodexDoc againDoc;
    // Six is the number of set rows in kNotedWorkouts, the warm-up included, so no set may be lost
    // or doubled on the way.
    QCOMPARE(Import(againDoc, ReadCsv(StrongCsvWriter::Bytes(saved))).sets, 6);
    const ProjectRecords& again = againDoc.Records();
    // The second project is compared with the first and not with fixed texts, so these checks say
    // that the round trip changes nothing. What the first import has to look like is checked in
    // rpeAndNotesOfAnImport().
    QCOMPARE(DescribeRpeAndNotes(again, again.journals.at(0)),
             DescribeRpeAndNotes(records, records.journals.at(0)));
    QCOMPARE(DescribeJournal(again, again.journals.at(0)),
             DescribeJournal(records, records.journals.at(0)));
}

QTEST_GUILESS_MAIN(TestImportPlan)
#include "tst_importplan.moc"
