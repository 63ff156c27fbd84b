#pragma once

#include "commands/projectedits.h"
#include "document/athlodexdoc.h"

#include <functional>

// A test's ways into a document's records, which only its commands change.

// The project's first exercise renamed as the exercises tab renames it: a
// command of the history.
inline bool RenameFirstExercise(CAthlodexDoc& doc, const QString& name)
{
    return ProjectEdits(doc).Rename<CPraxis>(doc.PraxisArray().at(0).id, name);
}

// The records as `change` leaves them, taken as the document's project with
// a new history: what a file read could hold, set up for a test.
inline void SetUpRecords(CAthlodexDoc& doc, const std::function<void(ProjectRecords&)>& change)
{
    ProjectRecords records = doc.Records();
    change(records);
    doc.TakeRecords(std::move(records));
}
