/*
 * Switches the document between two complete project states held by the command, so undo and redo
 * copy back a whole state and never read the file again.
 */
#include "reopencommand.h"

#include "athlodexdoc.h"

ReopenCommand::ReopenCommand(CAthlodexDoc& doc, CommandName name, ProjectState before,
                             ProjectState after)
    : DocumentCommand(std::move(name)), m_doc(doc), m_before(std::move(before)),
      m_after(std::move(after))
{
}

// The first redo is the command being done.
void ReopenCommand::redo()
{
    Install(m_after, m_bDone ? ProjectChange::Origin::Redo : ProjectChange::Origin::Do);
    m_bDone = true;
}

void ReopenCommand::undo()
{
    Install(m_before, ProjectChange::Origin::Undo);
}

void ReopenCommand::Install(const ProjectState& state, ProjectChange::Origin origin)
{
    m_doc.InstallState(state);
    // The defaults already describe the whole project as changed (Record::Project, id -1), so only
    // the origin is set.
    ProjectChange change;
    change.origin = origin;
    m_doc.QueueChange(change);
}
