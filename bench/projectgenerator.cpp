/*
 * Builds made-up training projects and Strong CSV texts that come out the same on every run, as
 * input for the benchmarks and for trying the application by hand. A project is grown in layers,
 * each drawing on the one before: exercises, complexes of those exercises, four-week programs of
 * those complexes, and journals that follow the programs with results filled in. One random engine
 * with a fixed seed feeds all the layers, so an added, dropped or moved draw changes everything
 * after it. The Strong CSV is cut from a generated decade, while the catalogue and the distinct
 * workouts are counted out without any random draws.
 */
#include "projectgenerator.h"

#include "import/strongcsvwriter.h"
#include "model/buildjournaldays.h"
#include "model/idgenerator.h"
#include "model/localdates.h"

#include <random>

namespace {

struct ExerciseTemplate
{
    const char* name;
    const char* muscle;
    int weight; // a working weight in whole units
};

// Names as users type them: both alphabets, and a few markup characters.
constexpr ExerciseTemplate kExercises[] = {
    {"Жим штанги лёжа", "Грудь", 80},
    {"Жим гантелей на наклонной скамье", "Грудь", 30},
    {"Разводка гантелей", "Грудь", 14},
    {"Отжимания на брусьях", "Грудь, трицепс", 0},
    {"Приседания со штангой", "Ноги", 100},
    {"Жим ногами", "Ноги", 180},
    {"Выпады с гантелями", "Ноги", 20},
    {"Румынская тяга", "Бицепс бедра", 90},
    {"Становая тяга", "Спина", 130},
    {"Подтягивания", "Спина", 0},
    {"Тяга штанги в наклоне", "Спина", 70},
    {"Тяга верхнего блока", "Спина", 60},
    {"Армейский жим", "Плечи", 45},
    {"Махи гантелями в стороны", "Плечи", 10},
    {"Подъём штанги на бицепс", "Бицепс", 35},
    {"Французский жим", "Трицепс", 30},
    {"Bench press \"paused\"", "Chest", 75},
    {"Squat & hold", "Legs <quads>", 90},
    {"Deadlift", "Back", 140},
    {"Pull-up", "Back", 0},
    {"Overhead press", "Shoulders", 50},
    {"Barbell row", "Back", 70},
    {"Leg curl", "Hamstrings", 40},
    {"Calf raise", "Calves", 60},
    {"Plank (seconds)", "Core", 0},
    {"Hanging leg raise", "Core", 0},
    {"Face pull", "Rear delts", 25},
    {"Dips", "Triceps", 0},
    {"Hip thrust", "Glutes", 100},
    {"Farmer's walk", "Grip", 40},
};

constexpr const char* kComplexNames[] = {
    "Грудь и трицепс",  "Спина и бицепс", "Ноги",    "Плечи и пресс",
    "Upper A",          "Lower A",        "Upper B", "Lower B",
    "Full body & core", "Push",           "Pull",    "Legs <heavy>",
};

// MakeJournals picks from these with a fixed modulus of 4: with fewer names it would index past
// the end, and a fifth program would be written but never used by a journal.
constexpr const char* kProgramNames[] = {"Масса", "Сила", "Strength 5/3/1", "Push-Pull-Legs"};

QString Description(const ExerciseTemplate& exercise)
{
    return QString::fromUtf8(exercise.name) +
           QStringLiteral(": техника и заметки.\r\nStart light, warm up with two sets.\r\n"
                          "Keep the back straight & breathe; rest 2-3 min.");
}

// Good for one run only, since Run moves the records out.
class Generator
{
public:
    explicit Generator(const ProjectSize& size) : m_size(size), m_random(20260101u) {}

    ProjectRecords Run()
    {
        // Seeds state that lives outside this class, and does so before the first record is made,
        // so that ids taken from it do not depend on what the process generated earlier.
        SeedIdGenerator(quint32(m_size.journalSets));
        MakeExercises();
        MakeComplexes();
        MakePrograms();
        MakeJournals();
        return std::move(m_records);
    }

private:
    // Both ends are included: Draw(0, 19) has 20 outcomes.
    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    void MakeExercises()
    {
        for (const ExerciseTemplate& exercise : kExercises) {
            CPraxis praxis;
            praxis.SetName(QString::fromUtf8(exercise.name));
            praxis.muscle = QString::fromUtf8(exercise.muscle);
            praxis.descr = Description(exercise);
            m_records.praxis.append(praxis);
            // Appended in step with the exercises, so one index serves both lists; MakeComplexes
            // relies on that.
            m_weights.append(exercise.weight);
        }
    }

    void MakeComplexes()
    {
        const int exercises = int(m_records.praxis.size());
        for (const char* name : kComplexNames) {
            CComplex complex;
            complex.SetName(QString::fromUtf8(name));
            complex.muscle = m_records.praxis.at(Draw(0, exercises - 1)).muscle;
            const int entries = Draw(6, 7);
            for (int e = 0; e < entries; ++e) {
                // Drawn anew for each entry, so a complex can hold the same exercise twice.
                const int which = Draw(0, exercises - 1);
                CPraxisElement entry;
                entry.praxisID = m_records.praxis.at(which).id;
                entry.SetName(m_records.praxis.at(which).GetName());
                entry.timeOut = Draw(1, 3);
                const int sets = Draw(4, 5);
                // Each set is planned 2.50 heavier than the one before: a weight of 80 gives
                // 80.00, 82.50, 85.00 and 87.50 over four sets. Exercises with weight 0 start at
                // 0.00 and climb likewise.
                for (int s = 0; s < sets; ++s)
                    entry.approaches.append(CApproach{
                        Draw(6, 12), Weight::FromHundredths(m_weights.at(which) * 100 + 250 * s)});
                complex.entries.append(entry);
            }
            m_records.complexes.append(complex);
        }
    }

    // Four weeks, six training days and a rest day each.
    void MakePrograms()
    {
        const int complexes = int(m_records.complexes.size());
        for (const char* name : kProgramNames) {
            CProgram program;
            program.SetName(QString::fromUtf8(name));
            const int first = Draw(0, complexes - 1);
            for (int day = 0; day < 28; ++day) {
                const bool rest = day % 7 == 6;
                // Three neighbouring complexes in rotation, wrapping at the end of the list: with
                // 12 complexes and first = 11 the days use 11, 0, 1. The rotation counts the rest
                // day too, so the second week (day 7) starts with the second of the three.
                const qint32 complexId = m_records.complexes.at((first + day % 3) % complexes).id;
                program.days.append(CProgramDay{rest ? CProgramDay::RestDay : complexId});
            }
            m_records.programs.append(program);
        }
    }

    void MakeJournals()
    {
        const QDate firstDay(2016, 1, 4);
        // The start of the next journal in each series. There must be at least one series, as the
        // loop divides by their number.
        QList<QDate> next(m_size.parallelJournals, firstDay);
        int sets = 0;
        // Stops only after a whole journal, so the project holds at least the sets asked for and
        // usually some more.
        for (int k = 0; sets < m_size.journalSets; ++k) {
            const int series = k % m_size.parallelJournals;
            // With two series, k = 0 and 1 take programs 0 and 1, then k = 2 and 3 take 1 and 2,
            // so journals side by side follow different programs. With one series each program
            // runs twice in a row.
            const CProgram& program = m_records.programs.at((k / 2 + series) % 4);
            CProgramElement journal; // `programs` is set by whoever holds the records
            journal.programId = program.id;
            journal.startDate = LocalDates::Midnight(next[series]);
            journal.SetName(program.GetName() + u' ' + next[series].toString(u"MMMM yyyy"));
            BuildJournalDays(journal);
            // The next journal of the series starts the day after this one's 28 days end: 4
            // January is followed by 1 February.
            next[series] = next[series].addDays(program.days.size());
            for (const CJournalDay& day : journal.days) {
                for (const CJournalPraxisElem& entry : day.entries)
                    sets += int(entry.approaches.size());
            }
            m_records.journals.append(journal);
        }
        LeaveLastDaysOpen();
    }

    // Laid out as the journal controller lays out a started journal, then
    // the results filled in as a user enters them: mostly as planned,
    // sometimes lighter or short.
    void BuildJournalDays(CProgramElement& journal)
    {
        // The link serves only while the days are laid out. It is cleared afterwards because the
        // records are moved out of the generator, which is then destroyed, and no journal should
        // keep a pointer into it. The leading :: reaches the free function that this method's name
        // hides.
        m_records.Link(journal);
        ::BuildJournalDays(journal, m_records.complexes, m_setIds);
        journal.programs = nullptr;
        for (CJournalDay& day : journal.days) {
            for (CJournalPraxisElem& entry : day.entries) {
                for (CJournalApproach& set : entry.approaches)
                    EnterResult(set);
            }
        }
    }

    // One roll settles both weight and repetitions. Of 20 outcomes, 0 is a set not done, 1 to 3
    // are lighter, 18 and 19 heavier, and 1, 6, 11 and 16 one repetition short. A set planned as
    // 80.00 x 10 becomes 78.75 x 9 on a 1 and 81.25 x 10 on an 18.
    void EnterResult(CJournalApproach& set)
    {
        const int roll = Draw(0, 19);
        // Steps of 1.25 kg either way, as plates come: weights with decimals.
        const qint64 step = roll < 4 ? -125 : roll > 17 ? 125 : 0;
        set.weightComp =
            roll == 0 ? Weight() : Weight::FromHundredths(set.weightDef.Hundredths() + step);
        set.CountRepCompl = roll == 0 ? 0 : set.countRep - (roll % 5 == 1 ? 1 : 0);
    }

    // The last two weeks of each running journal are still to come.
    void LeaveLastDaysOpen()
    {
        // Series take turns in the list, so its last parallelJournals entries are the latest
        // journal of each. The sets stay in place with their results zeroed, so the total counted
        // in MakeJournals still holds.
        for (qsizetype j = qMax<qsizetype>(0, m_records.journals.size() - m_size.parallelJournals);
             j < m_records.journals.size(); ++j) {
            CJournalDayArray& days = m_records.journals[j].days;
            for (qsizetype d = qMax<qsizetype>(0, days.size() - 14); d < days.size(); ++d) {
                for (CJournalPraxisElem& entry : days[d].entries) {
                    for (CJournalApproach& set : entry.approaches) {
                        set.weightComp = 0;
                        set.CountRepCompl = 0;
                    }
                }
            }
        }
    }

    ProjectSize m_size;
    std::mt19937 m_random;
    ProjectRecords m_records;
    QList<int> m_weights;
    QSet<qint32> m_setIds; // of the journals made so far
};

} // namespace

// Smallest first: the project benchmark runs the sizes in this order by default and reports the
// last as the largest. Every name here must be known to SizeNamed.
QStringList ProjectGenerator::SizeNames()
{
    return {QStringLiteral("year"), QStringLiteral("decade")};
}

std::optional<ProjectSize> ProjectGenerator::SizeNamed(const QString& name)
{
    if (name == u"year")
        return ProjectSize{name, 10000, 1};
    if (name == u"decade")
        return ProjectSize{name, 200000, 2};
    return std::nullopt;
}

ProjectRecords ProjectGenerator::Generate(const ProjectSize& size)
{
    return Generator(size).Run();
}

// Generates the whole decade whatever `rows` is, then cuts the text.
QByteArray ProjectGenerator::StrongCsv(qsizetype rows)
{
    QByteArray csv = StrongCsvWriter::Bytes(Generate(*SizeNamed(QStringLiteral("decade"))));
    // The header line, then `rows` rows (no field of the export holds a line break).
    qsizetype end = 0;
    // Finds rows + 1 line ends, the header's being the first: for 2 rows, `end` stops just past
    // the third. If the text runs out first, `end` is -1 and the export is returned whole, with
    // fewer rows than asked for.
    for (qsizetype line = 0; line <= rows && end >= 0; ++line) {
        end = csv.indexOf('\n', end);
        if (end >= 0)
            ++end;
    }
    if (end > 0)
        csv.truncate(end);
    return csv;
}

ProjectRecords ProjectGenerator::Catalogue(int exercises)
{
    ProjectRecords records;
    records.praxis.reserve(exercises);
    for (int id = 1; id <= exercises; ++id) {
        CPraxis praxis;
        // Numbered by hand from 1, so the ids are distinct and do not hang on the id generator's
        // seed.
        praxis.id = id;
        praxis.SetName(QStringLiteral("Exercise %1").arg(id));
        // Forty muscle names shared in turn: exercise 39 gets "Muscle 39", exercise 40 "Muscle 0".
        praxis.muscle = QStringLiteral("Muscle %1").arg(id % 40);
        praxis.descr = QStringLiteral("Start light.\r\nRest 2-3 min.");
        records.praxis.append(praxis);
    }
    return records;
}

QByteArray ProjectGenerator::DistinctWorkoutsCsv(int workouts)
{
    QByteArray csv = "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,"
                     "Seconds,Notes,Workout Notes,RPE\r\n";
    // Room for every row without growing the array: a row with six-digit numbers takes 71 bytes.
    csv.reserve(csv.size() + qsizetype(workouts) * 80);
    const QDate first(2000, 1, 1);
    for (int w = 1; w <= workouts; ++w) {
        // Four workouts a day, at 06, 09, 12 and 15 o'clock, so no two share a start time: workout
        // 4 is on 1 January at 15:00, workout 5 on 2 January at 06:00. Each is a single set of 5
        // at 100, which makes the number of sets equal to the number of workouts, as the import
        // benchmark checks.
        const QDate day = first.addDays((w - 1) / 4);
        csv += day.toString(u"yyyy-MM-dd").toLatin1();
        csv += ' ' + QByteArray::number(6 + 3 * ((w - 1) % 4)).rightJustified(2, '0') + ":00:00,";
        csv += "Workout " + QByteArray::number(w) + ",45m,Exercise " + QByteArray::number(w) +
               ",1,100,5,0,0,,,\r\n";
    }
    return csv;
}
