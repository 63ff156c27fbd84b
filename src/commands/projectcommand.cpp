/*
 * Carries out an edit as a list of steps on the document's records, forward for redo and backward
 * for undo, then queues a description of the change with the document. StepApplier sends each step
 * to the record array it works on. The guards are asked only in IsAllowed, not by redo or undo.
 */
#include "projectcommand.h"

#include "document/athlodexdoc.h"
#include "recordkind.h"

namespace {

struct StepApplier
{
    ProjectRecords& records;
    bool forward;

    template <typename Record> void operator()(const RecordStep<Record>& step) const
    {
        step.Apply(RecordKind<Record>::Array(records), forward);
    }
    void operator()(const ResultStep& step) const { step.Apply(records.journals, forward); }
    void operator()(const JournalEntryStep& step) const { step.Apply(records.journals, forward); }
};

} // namespace

ProjectCommand::ProjectCommand(CAthlodexDoc& doc, CommandName name, ProjectChange change)
    : DocumentCommand(std::move(name)), m_doc(doc), m_change(std::move(change))
{
}

bool ProjectCommand::IsAllowed() const
{
    for (const GuardedRecord& record : m_guards) {
        if (!(m_doc.*record.guard)(record.id))
            return false;
    }
    return true;
}

void ProjectCommand::Apply(bool forward)
{
    const StepApplier applier{m_doc.m_records, forward};
    if (forward) {
        for (const Step& step : m_steps)
            std::visit(applier, step);
    } else {
        // Steps A, B, C are undone as C, B, A, so each finds the records as it left them.
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
            std::visit(applier, *step);
    }
}

// The first redo is the command being done; the view hears of it once the
// history has taken it.
void ProjectCommand::redo()
{
    Apply(true);
    ProjectChange change = m_change;
    // Undo does not clear m_bDone, so doing, undoing and redoing reports Do, Undo, Redo.
    change.origin = m_bDone ? ProjectChange::Origin::Redo : ProjectChange::Origin::Do;
    m_bDone = true;
    m_doc.QueueChange(change);
}

void ProjectCommand::undo()
{
    Apply(false);
    ProjectChange change = m_change.Reversed();
    if (m_undoDetail)
        change.detail = *m_undoDetail;
    change.origin = ProjectChange::Origin::Undo;
    m_doc.QueueChange(change);
}
