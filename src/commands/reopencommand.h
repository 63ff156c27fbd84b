#pragma once

#include "document/projectstate.h"
#include "projectcommand.h"

// The project's file read again in another code page, as a command: the
// state read takes the place of the shown one, and undoing it puts the shown
// one back, with its code page and any changes it had.
class ReopenCommand : public ProjectCommand
{
public:
    ReopenCommand(CAthlodexDoc& doc, CommandName name, ProjectState before, ProjectState after);

protected:
    void Apply(bool forward) override;

private:
    ProjectState m_before;
    ProjectState m_after;
};
