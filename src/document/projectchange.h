#pragma once

#include <QString>

// What one change of the project touched: the kind of record, its
// identifier, the part of it (an entry, a day, a set) and whether the record
// came, went or changed. The document hands one to its view after every
// change made, undone or redone; the tabs refresh from it, and after an undo
// or a redo the view shows the record.
struct ProjectChange
{
    enum class Record
    {
        Praxis,
        Complex,
        Program,
        Journal,
        Project // everything, and the code page: the project was read again
    };
    enum class Kind
    {
        Added,
        Removed,
        Changed
    };
    enum class Origin
    {
        Do,
        Undo,
        Redo
    };

    Record record = Record::Project;
    Kind kind = Kind::Changed;
    qint32 id = -1;
    // The part touched: an entry's identifier (complexes), a day's position
    // (programs), a set's identifier (journals); -1 for the record as a whole.
    qint32 detail = -1;
    // Journal results: the date of the day they belong to.
    qint64 date = 0;
    Origin origin = Origin::Do;
    // What the status bar says about it (a deletion and how to get the
    // record back); empty: nothing.
    QString note;

    // The change as undoing it makes it: what was added goes, what went comes back.
    ProjectChange Reversed() const
    {
        ProjectChange reversed = *this;
        if (kind == Kind::Added)
            reversed.kind = Kind::Removed;
        else if (kind == Kind::Removed)
            reversed.kind = Kind::Added;
        reversed.note.clear();
        return reversed;
    }
};
