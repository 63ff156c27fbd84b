#pragma once

#include "documentcommand.h"
#include "projectchange.h"
#include "projectstate.h"

class CAthlodexDoc;

// The project's file read again in another code page, as a command: the
// state read takes the place of the shown one, and undoing it puts the shown
// one back, with its code page and any changes it had. No journal guards it.
class ReopenCommand : public DocumentCommand
{
public:
    ReopenCommand(CAthlodexDoc& doc, CommandName name, ProjectState before, ProjectState after);

    bool IsAllowed() const override { return true; }
    void redo() override;
    void undo() override;

private:
    // Installs a state and tells the view, once the history has moved, that
    // the whole project changed.
    void Install(const ProjectState& state, ProjectChange::Origin origin);

    CAthlodexDoc& m_doc;
    ProjectState m_before;
    ProjectState m_after;
    bool m_bDone = false;
};
