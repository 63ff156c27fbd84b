#include "importplan.h"

#include "lang/langdictionary.h"
#include "model/idgenerator.h"
#include "model/localdates.h"
#include "model/uniquename.h"
#include "model/uniquenames.h"

#include <QHash>
#include <QMap>
#include <utility>

namespace {

// 1 lb = 0.45359237 kg exactly.
constexpr qint64 kGramsPerPoundNumerator = 45359237;
constexpr qint64 kGramsPerPoundDenominator = 100000000;

// Makes " Bench Press" and "bench press" the same name; spaces inside a name still count.
QString NameKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

// Rounds numerator / denominator to the nearest whole, halves away from zero.
qint64 RoundedQuotient(qint64 numerator, qint64 denominator)
{
    // Integer division cuts towards zero, so half is added to the magnitude and the sign put back:
    // -7 / 2 becomes -((7 + 1) / 2) = -4.
    const qint64 half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

// A set as it will be stored: the exercise's key, the values done and the
// notes that go to its entry: its own, and on a workout's first set the
// workout's.
struct PlannedSet
{
    QString exerciseKey;
    qint32 reps = 0;
    Weight weight;
    Weight rpe;
    QString note;
    QString workoutNote;
};

// A date's training: its workouts' sets in time order.
struct PlannedDay
{
    QList<const ImportedWorkout*> workouts;
    QList<PlannedSet> sets;
};

// The identifiers the project's records of one kind already carry.
template <typename Array> QSet<qint32> IdsOf(const Array& records)
{
    QSet<qint32> ids;
    for (const auto& record : records)
        ids.insert(record.id);
    return ids;
}

// A new record's identifier, drawn again while another record has it.
template <typename Record> void MakeIdFresh(Record& record, QSet<qint32>& taken)
{
    record.id = GenerateFreshId(taken);
}

// Consecutive sets of one exercise make one entry; each entry is the
// exercise's key and its sets.
QList<std::pair<QString, QList<const PlannedSet*>>> Entries(const QList<PlannedSet>& sets)
{
    // Bench, bench, squat, bench gives three entries, the first with two sets. The entries point
    // into `sets`, which must outlive them and stay unchanged.
    QList<std::pair<QString, QList<const PlannedSet*>>> entries;
    for (const PlannedSet& set : sets) {
        if (entries.isEmpty() || entries.last().first != set.exerciseKey)
            entries.append({set.exerciseKey, {}});
        entries.last().second.append(&set);
    }
    return entries;
}

// The note of an entry: the notes of its sets, each once, in their order,
// a workout's note before its first set's.
QString EntryNote(const QList<const PlannedSet*>& sets)
{
    QStringList notes;
    for (const PlannedSet* set : sets) {
        for (const QString* note : {&set->workoutNote, &set->note}) {
            if (!note->isEmpty() && !notes.contains(*note))
                notes << *note;
        }
    }
    return notes.join(u'\n');
}

// Whether a journal day holds exactly these sets done, entry by entry.
bool SameDay(const CJournalDay& day, const QList<PlannedSet>& sets,
             const QHash<QString, qint32>& exerciseIds)
{
    // Order counts, and only the values done are compared, not the planned ones. An exercise the
    // catalogue lacks has no identifier yet and is looked up as 0.
    const auto entries = Entries(sets);
    if (day.entries.size() != entries.size())
        return false;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const CJournalPraxisElem& stored = day.entries.at(i);
        const auto& [key, planned] = entries.at(i);
        if (stored.id != exerciseIds.value(key, 0) || stored.approaches.size() != planned.size())
            return false;
        for (qsizetype s = 0; s < planned.size(); ++s) {
            const CJournalApproach& done = stored.approaches.at(s);
            if (done.CountRepCompl != planned.at(s)->reps ||
                done.weightComp != planned.at(s)->weight)
                return false;
        }
    }
    return true;
}

// Every journal day with sets, by its date.
QMultiHash<QDate, const CJournalDay*> DaysByDate(const CProgramElemArray& journals)
{
    // Several journals may cover one date, hence the multi-hash. Its pointers lead into `journals`
    // and hold only while that is not changed.
    QMultiHash<QDate, const CJournalDay*> days;
    for (const CProgramElement& journal : journals) {
        const QDate start = LocalDates::DateOf(journal.startDate);
        for (qsizetype k = 0; k < journal.days.size(); ++k) {
            if (!journal.days.at(k).entries.isEmpty())
                days.insert(start.addDays(k), &journal.days.at(k));
        }
    }
    return days;
}

} // namespace

// An Unknown unit on either side leaves the number as it is. 100 lb is 10000 hundredths: 10000 *
// 45359237 / 100000000 = 4535.92, rounded to 4536, or 45.36 kg.
Weight ImportPlan::Convert(Weight weight, WeightUnit from, WeightUnit to)
{
    if (from == to || from == WeightUnit::Unknown || to == WeightUnit::Unknown)
        return weight;
    // Weights stay below 10^6 whole units, so the products fit in 64 bits.
    const qint64 h = weight.Hundredths();
    return Weight::FromHundredths(
        to == WeightUnit::Kg
            ? RoundedQuotient(h * kGramsPerPoundNumerator, kGramsPerPoundDenominator)
            : RoundedQuotient(h * kGramsPerPoundDenominator, kGramsPerPoundNumerator));
}

// What the steps of Prepare share: the project and the choices, the
// catalogue by name, and the training of each date still to add.
struct ImportPlan::Mapping
{
    // The catalogue by name: the first exercise of a name wins. Names are
    // looked up by identifier as the catalogue finds them (the first record of
    // an identifier), in a hash: an import is linear in the catalogue and the
    // file, however many exercises each holds.
    Mapping(const ProjectRecords& records, const ImportOptions& options)
        : records(records), options(options)
    {
        for (const CPraxis& exercise : records.praxis) {
            if (!exerciseIds.contains(NameKey(exercise.GetName())))
                exerciseIds.insert(NameKey(exercise.GetName()), exercise.id);
            if (!exerciseNames.contains(exercise.id))
                exerciseNames.insert(exercise.id, exercise.GetName());
        }
    }

    const ProjectRecords& records;
    const ImportOptions& options;
    // The exercises by name key, those the import makes included.
    QHash<QString, qint32> exerciseIds;
    // The exercises' names by identifier, those the import makes included.
    QHash<qint32, QString> exerciseNames;
    // Of exercises not in the catalogue: the set that first names each, and
    // their keys in the order the file names them.
    QHash<QString, const ImportedSet*> firstSeen;
    QStringList newKeys;
    QMap<QDate, PlannedDay> days;
    QHash<const ImportedWorkout*, qint32> complexOfWorkout;
};

ImportPlan ImportPlan::Prepare(const ProjectRecords& records, const ImportedHistory& history,
                               const ImportOptions& options)
{
    ImportPlan plan;
    plan.format = history.format;
    Mapping mapping(records, options);
    plan.PlanDays(mapping, history);
    plan.LeaveOutPresentDays(mapping);
    if (mapping.days.isEmpty())
        return plan;
    plan.MakeExercises(mapping);
    plan.MakeComplexes(mapping);
    plan.MakeProgramAndJournal(mapping, history.format);
    return plan;
}

void ImportPlan::PlanDays(Mapping& mapping, const ImportedHistory& history)
{
    QSet<QString> matchedKeys;
    for (const ImportedWorkout& workout : history.workouts) {
        PlannedDay* day = nullptr;
        QString workoutNote = workout.notes; // for the first set taken
        for (const ImportedSet& set : workout.sets) {
            if (set.warmUp && !mapping.options.warmUps) {
                ++warmUpsLeftOut;
                continue;
            }
            if (!fileUnits.contains(set.unit))
                fileUnits.append(set.unit);
            const QString key = NameKey(set.exercise);
            if (mapping.exerciseIds.contains(key)) {
                if (!matchedKeys.contains(key)) {
                    matchedKeys.insert(key);
                    matchedExercises << mapping.exerciseNames.value(mapping.exerciseIds.value(key));
                }
            } else if (!mapping.firstSeen.contains(key)) {
                mapping.firstSeen.insert(key, &set);
                mapping.newKeys << key;
            }
            if (!day) {
                day = &mapping.days[workout.date];
                day->workouts.append(&workout);
            }
            day->sets.append({key, set.reps, Convert(set.weight, set.unit, mapping.options.unit),
                              set.rpe, set.note, std::exchange(workoutNote, QString())});
        }
    }
}

void ImportPlan::LeaveOutPresentDays(Mapping& mapping)
{
    const QMultiHash<QDate, const CJournalDay*> stored = DaysByDate(mapping.records.journals);
    for (auto it = mapping.days.begin(); it != mapping.days.end();) {
        const QList<const CJournalDay*> same = stored.values(it.key());
        const bool present = std::any_of(same.cbegin(), same.cend(), [&](const CJournalDay* day) {
            return SameDay(*day, it->sets, mapping.exerciseIds);
        });
        if (present) {
            alreadyPresent += it->workouts.size();
            it = mapping.days.erase(it);
        } else {
            ++it;
        }
    }
}

void ImportPlan::MakeExercises(Mapping& mapping)
{
    QSet<qint32> praxisIds = IdsOf(mapping.records.praxis);
    QSet<QString> usedKeys;
    for (const PlannedDay& day : std::as_const(mapping.days)) {
        for (const PlannedSet& set : day.sets)
            usedKeys.insert(set.exerciseKey);
    }
    for (const QString& key : std::as_const(mapping.newKeys)) {
        if (!usedKeys.contains(key))
            continue;
        CPraxis exercise;
        MakeIdFresh(exercise, praxisIds);
        exercise.SetName(mapping.firstSeen.value(key)->exercise);
        exercise.muscle = mapping.firstSeen.value(key)->category;
        mapping.exerciseIds.insert(key, exercise.id);
        mapping.exerciseNames.insert(exercise.id, exercise.GetName());
        newExercises << exercise.GetName();
        m_exercises.append(exercise);
    }
}

QString ImportPlan::ExerciseName(const Mapping& mapping, const QString& key) const
{
    return mapping.exerciseNames.value(mapping.exerciseIds.value(key));
}

void ImportPlan::MakeComplexes(Mapping& mapping)
{
    const QString unnamed = LangTextOrBuiltIn("IMPORT_WORKOUT_NAME");
    QSet<qint32> complexIds = IdsOf(mapping.records.complexes);
    // Each complex gets a name no complex of the project or of this import has.
    UniqueNames complexNames(mapping.records.complexes);
    QHash<QString, qsizetype> complexOfName;
    for (const PlannedDay& day : std::as_const(mapping.days)) {
        for (const ImportedWorkout* workout : day.workouts) {
            // The reader trims the names; white space still in front is a
            // name's own, kept through the export by CsvTextField.
            const QString name = workout->name.trimmed().isEmpty() ? unnamed : workout->name;
            auto found = complexOfName.constFind(NameKey(name));
            if (found == complexOfName.cend()) {
                CComplex complex;
                MakeIdFresh(complex, complexIds);
                complex.SetName(complexNames.Take(name));
                found = complexOfName.insert(NameKey(name), m_complexes.size());
                m_complexes.append(complex);
            }
            CComplex& complex = m_complexes[*found];
            mapping.complexOfWorkout.insert(workout, complex.id);
            QList<PlannedSet> sets;
            for (const ImportedSet& set : workout->sets) {
                if (!set.warmUp || mapping.options.warmUps)
                    sets.append({NameKey(set.exercise),
                                 set.reps,
                                 Convert(set.weight, set.unit, mapping.options.unit),
                                 {},
                                 {},
                                 {}});
            }
            complex.entries.clear();
            for (const auto& [key, entrySets] : Entries(sets)) {
                CPraxisElement entry;
                entry.praxisID = mapping.exerciseIds.value(key);
                entry.SetName(ExerciseName(mapping, key));
                for (const PlannedSet* set : entrySets)
                    entry.approaches.append({set->reps, set->weight});
                complex.entries.append(entry);
            }
        }
    }
}

void ImportPlan::MakeProgramAndJournal(const Mapping& mapping, ImportFormat fileFormat)
{
    const ProjectRecords& records = mapping.records;
    firstDate = mapping.days.firstKey();
    lastDate = mapping.days.lastKey();
    CProgram program;
    QSet<qint32> programIds = IdsOf(records.programs);
    MakeIdFresh(program, programIds);
    const QString title =
        LangTextOrBuiltIn("IMPORT_PROGRAM_NAME").arg(ImportedHistory::FormatName(fileFormat));
    program.SetName(MakeUniqueName(records.programs, title));
    CProgramElement journal;
    QSet<qint32> journalIds = IdsOf(records.journals);
    MakeIdFresh(journal, journalIds);
    journal.SetName(MakeUniqueName(records.journals, program.GetName()));
    journal.programId = program.id;
    journal.startDate = LocalDates::Midnight(firstDate);
    QSet<qint32> setIds = records.journals.SetIds();
    const qint64 span = firstDate.daysTo(lastDate) + 1;
    program.days.resize(span);
    journal.days.resize(span);
    for (CJournalDay& day : journal.days)
        day.id = CJournalDay::RestDay;
    for (auto it = mapping.days.cbegin(); it != mapping.days.cend(); ++it) {
        const qint64 k = firstDate.daysTo(it.key());
        const qint32 complexId = mapping.complexOfWorkout.value(it->workouts.first());
        program.days[k].complexID = complexId;
        CJournalDay& day = journal.days[k];
        day.id = complexId;
        for (const auto& [key, entrySets] : Entries(it->sets)) {
            CJournalPraxisElem entry;
            entry.id = mapping.exerciseIds.value(key);
            entry.SetName(ExerciseName(mapping, key));
            entry.note = EntryNote(entrySets);
            for (const PlannedSet* set : entrySets) {
                CJournalApproach done;
                done.id = GenerateFreshId(setIds);
                done.countRep = done.CountRepCompl = set->reps;
                done.weightDef = done.weightComp = set->weight;
                done.rpe = set->rpe;
                entry.approaches.append(done);
                ++sets;
            }
            day.entries.append(entry);
        }
        workouts += it->workouts.size();
    }
    m_program = program;
    m_journal = journal;
}

ProjectRecords ImportPlan::Records() const
{
    ProjectRecords added;
    if (IsEmpty())
        return added;
    added.praxis = m_exercises;
    added.complexes = m_complexes;
    added.programs.append(*m_program);
    added.journals.append(*m_journal);
    return added;
}
