#pragma once

#include "commandname.h"

#include <QUndoCommand>

// A command of the document's undo history, as the document sees it: a name
// told in the language in force, and whether it may be done, undone or
// redone now. The commands of the records (ProjectCommand) and reading the
// file again in another code page (ReopenCommand) are both one.
class DocumentCommand : public QUndoCommand
{
public:
    explicit DocumentCommand(CommandName name) : m_name(std::move(name)) { setText(m_name.Text()); }

    // The name in the language in force.
    QString Name() const { return m_name.Text(); }
    // Whether the command may be done, undone or redone now; one that may
    // not has shown why.
    virtual bool IsAllowed() const = 0;

private:
    CommandName m_name;
};
