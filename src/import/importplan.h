#pragma once

#include "format/projectrecords.h"
#include "importedhistory.h"

#include <QStringList>

// What the lifter chose for an import.
struct ImportOptions
{
    bool warmUps = true;
    // The unit to convert the weights to; Unknown keeps them as the file
    // gives them. A weight whose unit the file does not name is kept.
    WeightUnit unit = WeightUnit::Unknown;
};

// An import worked out against a project before anything of it is changed:
// the records to add and what the preview shows. `Prepare` does the mapping;
// ProjectEdits::AddRecords adds its `Records()` as one command.
//
// Exercises are matched by name (trimmed, letter case ignored) with the
// catalogue; the others are made, FitNotes' category as their muscle group.
// The workouts become one program and one journal spanning the first to the
// last workout date: day k falls on the first date + k, a date without a
// workout is a rest day, the sets of a date's workouts (in time order) are
// its entries with planned = done values and no rest, each set with its RPE
// and each entry with the notes of its sets (a workout's note on the entry
// of its first set). Workouts with the same name share a complex whose plan
// is the last of them. A date that already has a journal day with the same
// exercises and the same sets done is present: its workouts are counted,
// not added.
class ImportPlan
{
public:
    static ImportPlan Prepare(const ProjectRecords& records, const ImportedHistory& history,
                              const ImportOptions& options);

    bool IsEmpty() const { return !m_journal.has_value(); }

    ImportFormat format = ImportFormat::Strong;
    qint64 workouts = 0; // added
    qint64 sets = 0;     // added
    qint64 alreadyPresent = 0;
    qint64 warmUpsLeftOut = 0;
    QDate firstDate; // of the added workouts
    QDate lastDate;
    QStringList newExercises;
    QStringList matchedExercises;
    // The file's units, as the file names them (Unknown when it does not).
    QList<WeightUnit> fileUnits;

    // The records to add to the project the plan was prepared against: the
    // new exercises and complexes, the program and the journal (none when
    // there is nothing to add).
    ProjectRecords Records() const;

    // Hundredths of one unit in the other, exact to the hundredth.
    static Weight Convert(Weight weight, WeightUnit from, WeightUnit to);

private:
    // What the steps of Prepare share.
    struct Mapping;
    // The steps of Prepare, in order. The sets of each date, warm-ups left
    // out when asked.
    void PlanDays(Mapping& mapping, const ImportedHistory& history);
    // Dates already recorded are left out.
    void LeaveOutPresentDays(Mapping& mapping);
    // The exercises the added workouts name and the catalogue lacks.
    void MakeExercises(Mapping& mapping);
    // One complex per workout name, planned as its last workout.
    void MakeComplexes(Mapping& mapping);
    // The program and its journal, day k on the first date + k.
    void MakeProgramAndJournal(const Mapping& mapping, ImportFormat fileFormat);
    // The name of the exercise of a name key, in the catalogue or made.
    QString ExerciseName(const Mapping& mapping, const QString& key) const;

    CPraxisArray m_exercises;
    CComplexArray m_complexes;
    std::optional<CProgram> m_program;
    std::optional<CProgramElement> m_journal;
};
