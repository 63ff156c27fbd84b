/*
 * Swaps whole project states through the document instead of running steps, so the base command
 * gets an empty change.
 */
#include "reopencommand.h"

#include "document/athlodexdoc.h"

ReopenCommand::ReopenCommand(CAthlodexDoc& doc, CommandName name, ProjectState before,
                             ProjectState after)
    : ProjectCommand(doc, std::move(name), ProjectChange()), m_before(std::move(before)),
      m_after(std::move(after))
{
}

void ReopenCommand::Apply(bool forward)
{
    m_doc.InstallState(forward ? m_after : m_before);
}
