#pragma once

#include "document/documentcommand.h"
#include "document/projectchange.h"
#include "journalentrystep.h"
#include "model/complex.h"
#include "model/praxis.h"
#include "model/program.h"
#include "model/programelement.h"
#include "recordstep.h"
#include "resultstep.h"

#include <optional>
#include <variant>
#include <vector>

class CAthlodexDoc;
class ProjectRecords;

// One change of the project as the undo history keeps it: the steps that
// make it (records inserted, removed or replaced, results stored, a journal
// entry replaced), done in order and undone in reverse; the journal guards
// of the records it changes, asked before it is done, undone or redone; its
// name, told in the language in force; and what it touched, which the
// document tells its view each time.
class ProjectCommand : public DocumentCommand
{
public:
    using Step = std::variant<RecordStep<CPraxis>, RecordStep<CComplex>, RecordStep<CProgram>,
                              RecordStep<CProgramElement>, ResultStep, JournalEntryStep>;
    using Guard = bool (CAthlodexDoc::*)(qint32 id) const;

    // `change` is the change as doing the command makes it.
    ProjectCommand(CAthlodexDoc& doc, CommandName name, ProjectChange change);

    void AddStep(Step step) { m_steps.push_back(std::move(step)); }
    // The record `id` may change only while the guard allows it.
    void AddGuard(Guard guard, qint32 id) { m_guards.append({guard, id}); }
    // What the status bar says when the command is done or redone.
    void SetNote(const QString& note) { m_change.note = note; }
    // The part to show after an undo, when it is not the one the command
    // touched (a day moved back goes to where it came from).
    void SetUndoDetail(qint32 detail) { m_undoDetail = detail; }

    // Whether every guard allows the command now; the first that refuses
    // shows its message.
    bool IsAllowed() const override;
    const ProjectChange& Change() const { return m_change; }

    void redo() override;
    void undo() override;

private:
    struct GuardedRecord
    {
        Guard guard;
        qint32 id;
    };

    // Makes the change (forward) or takes it back.
    void Apply(bool forward);

    CAthlodexDoc& m_doc;
    ProjectChange m_change;
    std::vector<Step> m_steps;
    QList<GuardedRecord> m_guards;
    std::optional<qint32> m_undoDetail;
    bool m_bDone = false;
};
