#pragma once

#include "model/complex.h"
#include "model/exercisepicture.h"
#include "model/praxis.h"
#include "model/program.h"
#include "model/programelement.h"

#include <QList>
#include <memory>

class CAthlodexDoc;
class CommandName;
class ProjectCommand;
class ProjectRecords;

// Every change the program makes to a project's records, each carried out as
// one command of the document's undo history. The tabs call these instead of
// writing into the records; a change a journal guard refuses is not made
// (the guard has shown its message), and a change that changes nothing adds
// nothing to the history. Each returns whether the records now hold what
// was asked.
class ProjectEdits
{
public:
    explicit ProjectEdits(CAthlodexDoc& doc) : m_doc(doc) {}

    // Exercises, complexes, programs and journals: a new record at the end
    // of its array; a record deleted (guarded), with what hangs on it: an
    // exercise's entries leave every complex, a complex's program days become
    // rest days.
    template <typename Record> bool Add(const Record& record);
    template <typename Record> bool Delete(qint32 id);
    // Exercises, complexes and programs: the name (guarded), and another text
    // field (not guarded: a journal freezes only names and contents), the
    // command named by `nameKey`.
    template <typename Record> bool Rename(qint32 id, const QString& name);
    template <typename Record>
    bool SetText(qint32 id, QString Record::*field, const QString& text, const char* nameKey);

    // Records added together at the ends of their arrays as one command
    // named `name`: the exercises, complexes, programs and journals of
    // `added`, in that order. The journals find their programs in the
    // project's array. An import's records come this way alone, in the
    // application, the command-line tool, the tests and the fuzz target.
    bool AddRecords(const ProjectRecords& added, const CommandName& name);

    // An exercise's picture (null: none).
    bool SetPicture(qint32 praxisId, std::shared_ptr<const ExercisePicture> picture);

    // A complex's entries (guarded): one added at the end, one replaced by
    // the entry of the same identifier, one deleted.
    bool AddEntry(qint32 complexId, const CPraxisElement& entry);
    bool ChangeEntry(qint32 complexId, const CPraxisElement& entry);
    bool DeleteEntry(qint32 complexId, qint32 entryId);

    // A program's days (guarded): a rest day at the end, the day at `day`
    // deleted, moved to `target`, or given a complex (-1: a rest day).
    bool AddDay(qint32 programId);
    bool DeleteDay(qint32 programId, int day);
    bool MoveDay(qint32 programId, int day, int target);
    bool SetDayComplex(qint32 programId, int day, qint32 complexId);

    // What was done in one journal set.
    struct SetResult
    {
        qint32 setId = 0;
        qint32 reps = 0;
        Weight weight;
    };
    // How the results came, which names the command: typed into one cell,
    // or the plan taken as done for a set, an exercise's sets or a day.
    enum class ResultScope
    {
        Typed,
        Set,
        Entry,
        Day
    };
    // Results of sets of the journal days on `date`, as one command.
    bool StoreResults(qint64 date, const QList<SetResult>& results, ResultScope scope);
    // How hard a set of the journal days on `date` felt (0: none; see
    // model/rpe.h), as one command.
    bool StoreRpe(qint64 date, qint32 setId, Weight rpe);
    // The note on the exercise entry at `entry` of the day on `date` of the
    // journal `journalId` (empty: none), as one command.
    bool StoreNote(qint32 journalId, qint64 date, qsizetype entry, const QString& note);

private:
    template <typename Record>
    bool ChangeRecord(const Record& after, const CommandName& name, bool guarded,
                      qint32 detail = -1, const QString& note = {});
    // The journal guard of the record, when its kind has one.
    template <typename Record> bool Allows(qint32 id) const;
    // The record a change is about, or null: when there is none, or when
    // (`guarded`) a journal freezes it, after the guard's message.
    template <typename Record> const Record* Find(qint32 id, bool guarded = true) const;
    bool Perform(std::unique_ptr<ProjectCommand> command);
    // One command of one journal entry replaced; `setId` is the set to show
    // after an undo or a redo (-1: none).
    bool ReplaceJournalEntry(qint32 journalId, qint64 date, qsizetype entry,
                             const CJournalPraxisElem& before, const CJournalPraxisElem& after,
                             qint32 setId, const CommandName& name);

    CAthlodexDoc& m_doc;
};
