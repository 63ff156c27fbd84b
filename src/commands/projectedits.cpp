/*
 * Turns requests to edit a project into undoable commands. An edit typically reads the current
 * record through a const reference, copies it, alters the copy and hands the document a command
 * holding both states; the records change only when the steps of that command run. Edits of one
 * exercise, complex or program mostly go through Find and ChangeRecord, while journal edits look
 * up a set or an entry by date and build journal steps. Positions in the steps are taken when the
 * command is built, so it must be performed before anything else alters the arrays.
 */
#include "projectedits.h"

#include "document/athlodexdoc.h"
#include "document/commandname.h"
#include "format/projectrecords.h"
#include "lang/langdictionary.h"
#include "projectcommand.h"
#include "recordkind.h"

namespace {

using Change = ProjectChange;

// `detail` names the part touched inside the record, and its meaning follows the kind: an entry's
// id for a complex, a day's index for a program. The default -1 stands for a change of the record
// as a whole.
template <typename Record> Change ChangeOf(Change::Kind kind, qint32 id, qint32 detail = -1)
{
    Change change;
    change.record = RecordKind<Record>::kRecord;
    change.kind = kind;
    change.id = id;
    change.detail = detail;
    return change;
}

// The `if constexpr` leaves journals out, whose kGuard is null; otherwise a null member pointer
// would join the guards the command has to ask.
template <typename Record> void Guard(ProjectCommand& command, qint32 id)
{
    if constexpr (RecordKind<Record>::kGuard != nullptr)
        command.AddGuard(RecordKind<Record>::kGuard, id);
}

// What goes with a deleted record, as steps of the command that deletes it;
// returns the note the deletion leaves in the status bar.
QString AddConsequences(ProjectCommand& command, const ProjectRecords& records,
                        const CPraxis& praxis)
{
    qsizetype entries = 0;
    for (qsizetype i = 0; i < records.complexes.size(); ++i) {
        const CComplex& complex = records.complexes.at(i);
        CComplex after = complex;
        // removeIf returns how many entries it took out, so an exercise used twice in one complex
        // counts twice. Two entries in one complex and one in another give two steps and a note
        // with the number 3.
        entries += after.entries.removeIf(
            [&praxis](const CPraxisElement& entry) { return entry.praxisID == praxis.id; });
        // A complex that lost nothing gets no step and no guard, so a journal that freezes it
        // cannot block the deletion. The index `i` stays right while the command runs, because the
        // record removed lies in the exercises' array and no complex moves.
        if (after.entries.size() != complex.entries.size()) {
            command.AddStep(RecordStep<CComplex>::Replaced(i, complex, after));
            Guard<CComplex>(command, complex.id);
        }
    }
    if (entries == 0)
        return LangText("DELETED_PRAXIS").arg(praxis.GetName());
    return LangText("DELETED_PRAXIS_ENTRIES").arg(praxis.GetName(), QString::number(entries));
}

// Days that used the complex become rest days instead of being removed, so the program keeps its
// length and the later days their numbers. Each program changed brings its own guard, and one
// refusal stops the whole deletion.
QString AddConsequences(ProjectCommand& command, const ProjectRecords& records,
                        const CComplex& complex)
{
    qsizetype days = 0;
    for (qsizetype i = 0; i < records.programs.size(); ++i) {
        const CProgram& program = records.programs.at(i);
        CProgram after = program;
        qsizetype rest = 0;
        for (CProgramDay& day : after.days) {
            if (day.complexID == complex.id) {
                day.complexID = CProgramDay::RestDay;
                ++rest;
            }
        }
        if (rest > 0) {
            command.AddStep(RecordStep<CProgram>::Replaced(i, program, after));
            Guard<CProgram>(command, program.id);
        }
        // Summed over the programs: two days in one and one in another make 3, and the plural note
        // is chosen. A single day has a text of its own that takes no number.
        days += rest;
    }
    if (days == 0)
        return LangText("DELETED_COMPLEX").arg(complex.GetName());
    if (days == 1)
        return LangText("DELETED_COMPLEX_DAY").arg(complex.GetName());
    return LangText("DELETED_COMPLEX_DAYS").arg(complex.GetName(), QString::number(days));
}

// Serves programs and journals, whose deletion changes no other record. For exercises and
// complexes the plain overloads above win, since a non-template is preferred to an equally good
// template.
template <typename Record>
QString AddConsequences(ProjectCommand& /*command*/, const ProjectRecords& /*records*/,
                        const Record& record)
{
    return LangText(RecordKind<Record>::kDeletedKey).arg(record.GetName());
}

// The journal set `setId` among the days on `date`, found without touching
// the records; `entry` and `journal` are where it lies.
const CJournalApproach* FindSet(const CProgramElemArray& journals, qint64 date, qint32 setId,
                                const CJournalPraxisElem** entry, const CProgramElement** journal)
{
    // Several journals may have a day on the same date, so the search goes on until one of them
    // holds the set. The two out-parameters are written only on success and must not be read after
    // a null return.
    for (const CProgramElement& each : journals) {
        const qsizetype day = each.DayIndexOn(date);
        if (day < 0)
            continue;
        for (const CJournalPraxisElem& element : each.days.at(day).entries) {
            if (const CJournalApproach* set = element.approaches.FindById(setId)) {
                *entry = &element;
                *journal = &each;
                return set;
            }
        }
    }
    return nullptr;
}

} // namespace

template <typename Record> bool ProjectEdits::Allows(qint32 id) const
{
    if constexpr (RecordKind<Record>::kGuard != nullptr)
        return (m_doc.*RecordKind<Record>::kGuard)(id);
    return true;
}

// The record is looked up before the guard is asked, so an unknown id shows no message. The
// pointer leads into the document's own array: take what is needed from it before Perform, which
// may replace or move the record.
template <typename Record> const Record* ProjectEdits::Find(qint32 id, bool guarded) const
{
    const Record* record = RecordKind<Record>::Array(m_doc.Records()).FindById(id);
    return record && (!guarded || Allows<Record>(id)) ? record : nullptr;
}

// Ownership of the command passes to the document here, so callers must not touch it afterwards,
// whatever the result.
bool ProjectEdits::Perform(std::unique_ptr<ProjectCommand> command)
{
    return m_doc.Perform(std::move(command));
}

template <typename Record> bool ProjectEdits::Add(const Record& record)
{
    const auto& array = RecordKind<Record>::Array(m_doc.Records());
    auto command = std::make_unique<ProjectCommand>(
        m_doc, CommandName(RecordKind<Record>::kAddKey, {record.GetName()}),
        ChangeOf<Record>(Change::Kind::Added, record.id));
    // The array's size is the position just past its last record: with 4 records the new one goes
    // to 4, and undoing removes it from there.
    command->AddStep(RecordStep<Record>::Inserted(array.size(), record));
    // The guard matters for the undo: once a journal freezes the new record, taking the addition
    // back is refused.
    Guard<Record>(*command, record.id);
    return Perform(std::move(command));
}

namespace {

template <typename Record>
void AddInserted(ProjectCommand& command, const CUniqueElemArray<Record>& array,
                 const CUniqueElemArray<Record>& added)
{
    // `array` does not grow in this loop, as the steps run later; hence the `+ i`. With 5 records
    // present and 3 added the positions are 5, 6 and 7, each valid once the step before it has
    // run, and the undo removes 7, 6 and 5.
    for (qsizetype i = 0; i < added.size(); ++i)
        command.AddStep(RecordStep<Record>::Inserted(array.size() + i, added.at(i)));
}

} // namespace

bool ProjectEdits::AddRecords(const ProjectRecords& added, const CommandName& name)
{
    if (added.IsEmpty())
        return true;
    const ProjectRecords& records = m_doc.Records();
    // Records of every kind came: every tab is filled again.
    auto command = std::make_unique<ProjectCommand>(m_doc, name, Change());
    AddInserted(*command, records.praxis, added.praxis);
    AddInserted(*command, records.complexes, added.complexes);
    AddInserted(*command, records.programs, added.programs);
    // Link needs journals it can change, and `added` is const, so it works on a copy. It has to
    // come before AddInserted, because each step keeps its own copy of the journal as it is at
    // that moment.
    CProgramElemArray journals = added.journals;
    records.Link(journals);
    AddInserted(*command, records.journals, journals);
    return Perform(std::move(command));
}

template <typename Record> bool ProjectEdits::Delete(qint32 id)
{
    const auto& array = RecordKind<Record>::Array(m_doc.Records());
    const qint32 position = array.IndexOfId(id);
    if (position < 0 || !Allows<Record>(id))
        return false;
    // A copy, not a reference: the removal step and the texts need the whole record, and the undo
    // puts this copy back at the same position.
    const Record record = array.at(position);
    Change change = ChangeOf<Record>(Change::Kind::Removed, id);
    auto command = std::make_unique<ProjectCommand>(
        m_doc, CommandName(RecordKind<Record>::kDeleteKey, {record.GetName()}), change);
    // The consequences go in ahead of the removal. Undo runs in reverse, so the record is back in
    // its array before the entries or days that refer to it are restored.
    const QString note = AddConsequences(*command, m_doc.Records(), record);
    command->AddStep(RecordStep<Record>::Removed(position, record));
    command->SetNote(note);
    Guard<Record>(*command, id);
    return Perform(std::move(command));
}

// `after` must keep the id of the record it was copied from, since the id alone decides which
// position is replaced. The step copies both states, so the caller's object may go once this
// returns. `guarded` only attaches the guard to the command for later undo and redo; callers that
// need a refusal up front get it from Find.
template <typename Record>
bool ProjectEdits::ChangeRecord(const Record& after, const CommandName& name, bool guarded,
                                qint32 detail, const QString& note)
{
    const auto& array = RecordKind<Record>::Array(m_doc.Records());
    const qint32 position = array.IndexOfId(after.id);
    if (position < 0)
        return false;
    Change change = ChangeOf<Record>(Change::Kind::Changed, after.id, detail);
    change.note = note;
    auto command = std::make_unique<ProjectCommand>(m_doc, name, change);
    command->AddStep(RecordStep<Record>::Replaced(position, array.at(position), after));
    if (guarded)
        Guard<Record>(*command, after.id);
    return Perform(std::move(command));
}

// The guard is asked before the names are compared, so a frozen record gives false even for the
// name it already has.
template <typename Record> bool ProjectEdits::Rename(qint32 id, const QString& name)
{
    const Record* record = Find<Record>(id);
    if (!record)
        return false;
    if (record->GetName() == name)
        return true;
    Record after = *record;
    after.SetName(name);
    return ChangeRecord(
        after, CommandName(RecordKind<Record>::kRenameKey, {record->GetName(), name}), true);
}

template <typename Record>
bool ProjectEdits::SetText(qint32 id, QString Record::*field, const QString& text,
                           const char* nameKey)
{
    // Looked up unguarded, and `false` is passed to ChangeRecord below as well: both must agree,
    // or a journal could block the undo of a text that was free to change.
    const Record* record = Find<Record>(id, false);
    if (!record)
        return false;
    if (record->*field == text)
        return true;
    Record after = *record;
    after.*field = text;
    return ChangeRecord(after, CommandName(nameKey, {record->GetName()}), false);
}

bool ProjectEdits::SetPicture(qint32 praxisId, std::shared_ptr<const ExercisePicture> picture)
{
    const CPraxis* praxis = Find<CPraxis>(praxisId, false);
    if (!praxis)
        return false;
    // Compares the pointers, not the pixels: the same image loaded into a second object still
    // makes a command. Two null pointers are equal, so clearing a missing picture does nothing.
    if (praxis->picture == picture)
        return true;
    CPraxis after = *praxis;
    after.picture = std::move(picture);
    return ChangeRecord(after, CommandName("UNDO_PRAXIS_PICTURE", {praxis->GetName()}), false);
}

bool ProjectEdits::AddEntry(qint32 complexId, const CPraxisElement& entry)
{
    const CComplex* complex = Find<CComplex>(complexId);
    if (!complex)
        return false;
    CComplex after = *complex;
    after.entries.append(entry);
    return ChangeRecord(after, CommandName("UNDO_ADD_ENTRY", {entry.GetName(), complex->GetName()}),
                        true, entry.id);
}

bool ProjectEdits::ChangeEntry(qint32 complexId, const CPraxisElement& entry)
{
    const CComplex* complex = Find<CComplex>(complexId);
    if (!complex)
        return false;
    const qint32 position = complex->entries.IndexOfId(entry.id);
    if (position < 0)
        return false;
    const CPraxisElement& before = complex->entries.at(position);
    // These four properties decide whether the entry changed. A property added to entries later
    // has to be compared here too, or an edit of it alone would be dropped as no change.
    if (before.praxisID == entry.praxisID && before.GetName() == entry.GetName() &&
        before.timeOut == entry.timeOut && before.approaches == entry.approaches)
        return true;
    CComplex after = *complex;
    // Assigned in place, so the entry keeps its rank in the complex.
    after.entries[position] = entry;
    return ChangeRecord(after,
                        CommandName("UNDO_CHANGE_ENTRY", {entry.GetName(), complex->GetName()}),
                        true, entry.id);
}

bool ProjectEdits::DeleteEntry(qint32 complexId, qint32 entryId)
{
    const CComplex* complex = Find<CComplex>(complexId);
    if (!complex)
        return false;
    const qint32 position = complex->entries.IndexOfId(entryId);
    if (position < 0)
        return false;
    // Taken as a copy before the removal, because both the command's name and the note still need
    // it afterwards.
    const QString entryName = complex->entries.at(position).GetName();
    CComplex after = *complex;
    after.entries.removeAt(position);
    return ChangeRecord(after, CommandName("UNDO_DELETE_ENTRY", {entryName, complex->GetName()}),
                        true, entryId,
                        LangText("DELETED_ENTRY").arg(entryName, complex->GetName()));
}

bool ProjectEdits::AddDay(qint32 programId)
{
    const CProgram* program = Find<CProgram>(programId);
    if (!program)
        return false;
    CProgram after = *program;
    after.days.append(CProgramDay());
    // The new day's index is the detail: a program of 3 days grows to 4, and 3 is shown.
    return ChangeRecord(after, CommandName("UNDO_ADD_DAY", {program->GetName()}), true,
                        qint32(after.days.size() - 1));
}

bool ProjectEdits::DeleteDay(qint32 programId, int day)
{
    const CProgram* program = Find<CProgram>(programId);
    if (!program)
        return false;
    if (day < 0 || day >= program->days.size())
        return false;
    CProgram after = *program;
    after.days.removeAt(day);
    // Days are counted from 0 in the code and from 1 in the texts, so index 2 is told as day 3.
    const QString number = QString::number(day + 1);
    return ChangeRecord(after, CommandName("UNDO_DELETE_DAY", {program->GetName(), number}), true,
                        day, LangText("DELETED_DAY").arg(program->GetName(), number));
}

bool ProjectEdits::MoveDay(qint32 programId, int day, int target)
{
    const CProgram* program = Find<CProgram>(programId);
    if (!program)
        return false;
    if (day < 0 || target < 0 || day >= program->days.size() || target >= program->days.size())
        return false;
    if (day == target)
        return true;
    CProgram after = *program;
    // `target` is the index the day has after the move: in A B C D, moving 0 to 2 gives B C A D.
    // Both indexes must therefore lie within the present days, and a target one past the end is
    // refused above.
    after.days.move(day, target);
    // Built by hand instead of through ChangeRecord, because the command needs a second detail for
    // the undo. Moving 0 to 2 shows day 2 when done and day 0 when undone.
    auto command = std::make_unique<ProjectCommand>(
        m_doc, CommandName("UNDO_MOVE_DAY", {program->GetName(), QString::number(day + 1)}),
        ChangeOf<CProgram>(Change::Kind::Changed, programId, target));
    command->AddStep(
        RecordStep<CProgram>::Replaced(m_doc.ProgramArray().IndexOfId(programId), *program, after));
    command->AddGuard(RecordKind<CProgram>::kGuard, programId);
    command->SetUndoDetail(day);
    return Perform(std::move(command));
}

bool ProjectEdits::SetDayComplex(qint32 programId, int day, qint32 complexId)
{
    const CProgram* program = Find<CProgram>(programId);
    if (!program)
        return false;
    if (day < 0 || day >= program->days.size())
        return false;
    if (program->days.at(day).complexID == complexId)
        return true;
    CProgram after = *program;
    after.days[day].complexID = complexId;
    return ChangeRecord(
        after, CommandName("UNDO_CHOOSE_DAY", {program->GetName(), QString::number(day + 1)}), true,
        day);
}

// Results equal to what is stored are passed over, and the command is created only at the first
// one that differs. That set supplies the detail and the name; later ones only add steps. If the
// first of three results is already stored, the second is the one shown.
bool ProjectEdits::StoreResults(qint64 date, const QList<SetResult>& results, ResultScope scope)
{
    const CProgramElemArray& journals = m_doc.ProgramElemArray();
    std::unique_ptr<ProjectCommand> command;
    for (const SetResult& result : results) {
        const CJournalPraxisElem* entry = nullptr;
        const CProgramElement* journal = nullptr;
        const CJournalApproach* set = FindSet(journals, date, result.setId, &entry, &journal);
        if (!set || (set->CountRepCompl == result.reps && set->weightComp == result.weight))
            continue;
        if (!command) {
            Change change;
            change.record = Change::Record::Journal;
            change.id = journal->id;
            change.detail = set->id;
            change.date = date;
            // Indexed by the value of `scope`, so the order must match ResultScope: Entry is 2 and
            // picks UNDO_DONE_ENTRY. A new scope needs its key at the same place.
            static constexpr const char* kKeys[] = {"UNDO_ENTER_RESULT", "UNDO_DONE_SET",
                                                    "UNDO_DONE_ENTRY", "UNDO_DONE_DAY"};
            const QString named = scope == ResultScope::Day ? journal->GetName() : entry->GetName();
            command = std::make_unique<ProjectCommand>(
                m_doc, CommandName(kKeys[int(scope)], {named}), change);
        }
        command->AddStep(ResultStep(date, set->id, {set->CountRepCompl, set->weightComp},
                                    {result.reps, result.weight}));
    }
    if (!command)
        return true;
    if (!Perform(std::move(command)))
        return false;
    // Only after a successful Perform, so the recovery copy includes the new results; a call that
    // changed nothing returns earlier and does not ask for one.
    m_doc.KeepForRecoveryNow();
    return true;
}

bool ProjectEdits::StoreRpe(qint64 date, qint32 setId, Weight rpe)
{
    for (const CProgramElement& journal : m_doc.ProgramElemArray()) {
        const qsizetype day = journal.DayIndexOn(date);
        if (day < 0)
            continue;
        const CJournalPraxisElemArray& entries = journal.days.at(day).entries;
        for (qsizetype e = 0; e < entries.size(); ++e) {
            const qint32 position = entries.at(e).approaches.IndexOfId(setId);
            if (position < 0)
                continue;
            if (entries.at(e).approaches.at(position).rpe == rpe)
                return true;
            // The whole entry is copied to change one value, since the step used here replaces an
            // entry, not a single field. `e` is the entry's index within the day, which the step
            // needs to find it again.
            CJournalPraxisElem after = entries.at(e);
            after.approaches[position].rpe = rpe;
            return ReplaceJournalEntry(journal.id, date, e, entries.at(e), after, setId,
                                       CommandName("UNDO_ENTER_RPE", {after.GetName()}));
        }
    }
    return false;
}

bool ProjectEdits::StoreNote(qint32 journalId, qint64 date, qsizetype entry, const QString& note)
{
    const CProgramElement* journal = m_doc.ProgramElemArray().FindById(journalId);
    // A missing journal is folded into day -1, so the test below stops before `journal` is
    // dereferenced.
    const qsizetype day = journal ? journal->DayIndexOn(date) : -1;
    if (day < 0 || entry < 0 || entry >= journal->days.at(day).entries.size())
        return false;
    const CJournalPraxisElem& before = journal->days.at(day).entries.at(entry);
    if (before.note == note)
        return true;
    CJournalPraxisElem after = before;
    after.note = note;
    // A note belongs to the entry and has no set of its own, so the entry's first set is the one
    // to show, or -1 when it has none.
    const qint32 setId = before.approaches.isEmpty() ? -1 : before.approaches.at(0).id;
    return ReplaceJournalEntry(journalId, date, entry, before, after, setId,
                               CommandName("UNDO_ENTRY_NOTE", {after.GetName()}));
}

// Shared end of StoreRpe and StoreNote, which have already ruled out an unchanged value. No guard
// is attached, as journals have none.
bool ProjectEdits::ReplaceJournalEntry(qint32 journalId, qint64 date, qsizetype entry,
                                       const CJournalPraxisElem& before,
                                       const CJournalPraxisElem& after, qint32 setId,
                                       const CommandName& name)
{
    Change change;
    change.record = Change::Record::Journal;
    change.id = journalId;
    change.detail = setId;
    change.date = date;
    auto command = std::make_unique<ProjectCommand>(m_doc, name, change);
    command->AddStep(JournalEntryStep(journalId, date, entry, before, after));
    if (!Perform(std::move(command)))
        return false;
    // Typed at the gym like the results, and as dear: kept at once.
    m_doc.KeepForRecoveryNow();
    return true;
}

// The templates are defined in this source file, so other files can link only to the kinds
// instantiated here. A new kind of record needs its lines added.
template bool ProjectEdits::Add(const CPraxis&);
template bool ProjectEdits::Add(const CComplex&);
template bool ProjectEdits::Add(const CProgram&);
template bool ProjectEdits::Add(const CProgramElement&);
template bool ProjectEdits::Delete<CPraxis>(qint32);
template bool ProjectEdits::Delete<CComplex>(qint32);
template bool ProjectEdits::Delete<CProgram>(qint32);
template bool ProjectEdits::Delete<CProgramElement>(qint32);
// Journals are absent because their RecordKind has no kRenameKey, and Rename would not compile for
// them.
template bool ProjectEdits::Rename<CPraxis>(qint32, const QString&);
template bool ProjectEdits::Rename<CComplex>(qint32, const QString&);
template bool ProjectEdits::Rename<CProgram>(qint32, const QString&);
template bool ProjectEdits::SetText(qint32, QString CPraxis::*, const QString&, const char*);
template bool ProjectEdits::SetText(qint32, QString CComplex::*, const QString&, const char*);
