#include "importplan.h"

#include "lang/langdictionary.h"
#include "model/idgenerator.h"
#include "model/localdates.h"
#include "model/uniquename.h"

#include <QHash>
#include <QMap>

namespace {

// 1 lb = 0.45359237 kg exactly.
constexpr qint64 kGramsPerPoundNumerator = 45359237;
constexpr qint64 kGramsPerPoundDenominator = 100000000;

QString NameKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

// Rounds numerator / denominator to the nearest whole, halves away from zero.
qint64 RoundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

// A set as it will be stored: the exercise's key and the values done.
struct PlannedSet
{
    QString exerciseKey;
    qint32 reps = 0;
    Weight weight;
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
    QList<std::pair<QString, QList<const PlannedSet*>>> entries;
    for (const PlannedSet& set : sets) {
        if (entries.isEmpty() || entries.last().first != set.exerciseKey)
            entries.append({set.exerciseKey, {}});
        entries.last().second.append(&set);
    }
    return entries;
}

// Whether a journal day holds exactly these sets done, entry by entry.
bool SameDay(const CJournalDay& day, const QList<PlannedSet>& sets,
             const QHash<QString, qint32>& exerciseIds)
{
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

void ImportChange::Revert(ProjectRecords& records) const
{
    records.journals.RemoveById(journalId);
    records.programs.RemoveById(programId);
    for (qint32 id : complexIds)
        records.complexes.RemoveById(id);
    for (qint32 id : exerciseIds)
        records.praxis.RemoveById(id);
}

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

ImportPlan ImportPlan::Prepare(const ProjectRecords& records, const ImportedHistory& history,
                               const ImportOptions& options)
{
    ImportPlan plan;
    plan.format = history.format;

    // The catalogue by name: the first exercise of a name wins.
    QHash<QString, qint32> exerciseIds;
    for (const CPraxis& exercise : records.praxis) {
        if (!exerciseIds.contains(NameKey(exercise.GetName())))
            exerciseIds.insert(NameKey(exercise.GetName()), exercise.id);
    }
    QHash<QString, const ImportedSet*> firstSeen; // of exercises not in the catalogue
    QStringList newKeys;
    QSet<QString> matchedKeys;

    QMap<QDate, PlannedDay> days;
    for (const ImportedWorkout& workout : history.workouts) {
        PlannedDay* day = nullptr;
        for (const ImportedSet& set : workout.sets) {
            if (set.warmUp && !options.warmUps) {
                ++plan.warmUpsLeftOut;
                continue;
            }
            if (!plan.fileUnits.contains(set.unit))
                plan.fileUnits.append(set.unit);
            const QString key = NameKey(set.exercise);
            if (exerciseIds.contains(key)) {
                if (!matchedKeys.contains(key)) {
                    matchedKeys.insert(key);
                    plan.matchedExercises
                        << records.praxis.FindById(exerciseIds.value(key))->GetName();
                }
            } else if (!firstSeen.contains(key)) {
                firstSeen.insert(key, &set);
                newKeys << key;
            }
            if (!day) {
                day = &days[workout.date];
                day->workouts.append(&workout);
            }
            day->sets.append({key, set.reps, Convert(set.weight, set.unit, options.unit)});
        }
    }

    // Dates already recorded are left out.
    const QMultiHash<QDate, const CJournalDay*> stored = DaysByDate(records.journals);
    for (auto it = days.begin(); it != days.end();) {
        const QList<const CJournalDay*> same = stored.values(it.key());
        const bool present = std::any_of(same.cbegin(), same.cend(), [&](const CJournalDay* day) {
            return SameDay(*day, it->sets, exerciseIds);
        });
        if (present) {
            plan.alreadyPresent += it->workouts.size();
            it = days.erase(it);
        } else {
            ++it;
        }
    }
    if (days.isEmpty())
        return plan;

    // The exercises the added workouts name and the catalogue lacks.
    QSet<qint32> praxisIds = IdsOf(records.praxis);
    QSet<QString> usedKeys;
    for (const PlannedDay& day : std::as_const(days)) {
        for (const PlannedSet& set : day.sets)
            usedKeys.insert(set.exerciseKey);
    }
    for (const QString& key : std::as_const(newKeys)) {
        if (!usedKeys.contains(key))
            continue;
        CPraxis exercise;
        MakeIdFresh(exercise, praxisIds);
        exercise.SetName(firstSeen.value(key)->exercise);
        exercise.muscle = firstSeen.value(key)->category;
        exerciseIds.insert(key, exercise.id);
        plan.newExercises << exercise.GetName();
        plan.m_exercises.append(exercise);
    }
    const auto exerciseName = [&](const QString& key) {
        const qint32 id = exerciseIds.value(key);
        const CPraxis* exercise = records.praxis.FindById(id);
        return exercise ? exercise->GetName() : plan.m_exercises.FindById(id)->GetName();
    };

    // One complex per workout name, planned as its last workout.
    const QString unnamed = LangTextOrBuiltIn("IMPORT_WORKOUT_NAME");
    QSet<qint32> complexIds = IdsOf(records.complexes);
    QHash<QString, qsizetype> complexOfName;
    QHash<const ImportedWorkout*, qint32> complexOfWorkout;
    for (const PlannedDay& day : std::as_const(days)) {
        for (const ImportedWorkout* workout : day.workouts) {
            // The reader trims the names; white space still in front is a
            // name's own, kept through the export by CsvTextField.
            const QString name = workout->name.trimmed().isEmpty() ? unnamed : workout->name;
            auto found = complexOfName.constFind(NameKey(name));
            if (found == complexOfName.cend()) {
                CComplex complex;
                MakeIdFresh(complex, complexIds);
                CComplexArray taken = records.complexes;
                taken += plan.m_complexes;
                complex.SetName(MakeUniqueName(taken, name));
                found = complexOfName.insert(NameKey(name), plan.m_complexes.size());
                plan.m_complexes.append(complex);
            }
            CComplex& complex = plan.m_complexes[*found];
            complexOfWorkout.insert(workout, complex.id);
            QList<PlannedSet> sets;
            for (const ImportedSet& set : workout->sets) {
                if (!set.warmUp || options.warmUps)
                    sets.append({NameKey(set.exercise), set.reps,
                                 Convert(set.weight, set.unit, options.unit)});
            }
            complex.entries.clear();
            for (const auto& [key, entrySets] : Entries(sets)) {
                CPraxisElement entry;
                entry.praxisID = exerciseIds.value(key);
                entry.SetName(exerciseName(key));
                for (const PlannedSet* set : entrySets)
                    entry.approaches.append({set->reps, set->weight});
                complex.entries.append(entry);
            }
        }
    }

    // The program and its journal, day k on the first date + k.
    plan.firstDate = days.firstKey();
    plan.lastDate = days.lastKey();
    CProgram program;
    QSet<qint32> programIds = IdsOf(records.programs);
    MakeIdFresh(program, programIds);
    const QString title =
        LangTextOrBuiltIn("IMPORT_PROGRAM_NAME").arg(ImportedHistory::FormatName(history.format));
    program.SetName(MakeUniqueName(records.programs, title));
    CProgramElement journal;
    QSet<qint32> journalIds = IdsOf(records.journals);
    MakeIdFresh(journal, journalIds);
    journal.SetName(MakeUniqueName(records.journals, program.GetName()));
    journal.programId = program.id;
    journal.startDate = LocalDates::Midnight(plan.firstDate);
    QSet<qint32> setIds = records.journals.SetIds();
    const qint64 span = plan.firstDate.daysTo(plan.lastDate) + 1;
    program.days.resize(span);
    journal.days.resize(span);
    for (CJournalDay& day : journal.days)
        day.id = CJournalDay::RestDay;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const qint64 k = plan.firstDate.daysTo(it.key());
        const qint32 complexId = complexOfWorkout.value(it->workouts.first());
        program.days[k].complexID = complexId;
        CJournalDay& day = journal.days[k];
        day.id = complexId;
        for (const auto& [key, entrySets] : Entries(it->sets)) {
            CJournalPraxisElem entry;
            entry.id = exerciseIds.value(key);
            entry.SetName(exerciseName(key));
            for (const PlannedSet* set : entrySets) {
                CJournalApproach done;
                done.id = GenerateFreshId(setIds);
                done.countRep = done.CountRepCompl = set->reps;
                done.weightDef = done.weightComp = set->weight;
                entry.approaches.append(done);
                ++plan.sets;
            }
            day.entries.append(entry);
        }
        plan.workouts += it->workouts.size();
    }
    plan.m_program = program;
    plan.m_journal = journal;
    return plan;
}

ImportChange ImportPlan::Apply(ProjectRecords& records) const
{
    ImportChange change;
    if (IsEmpty())
        return change;
    for (const CPraxis& exercise : m_exercises) {
        records.praxis.append(exercise);
        change.exerciseIds << exercise.id;
    }
    for (const CComplex& complex : m_complexes) {
        records.complexes.append(complex);
        change.complexIds << complex.id;
    }
    records.programs.append(*m_program);
    change.programId = m_program->id;
    CProgramElement journal = *m_journal;
    records.Link(journal);
    records.journals.append(journal);
    change.journalId = journal.id;
    return change;
}
