#pragma once

#include "format/projectrecords.h"
#include "jsonwriter.h"

class LastSessions;

// The records of a project as JSON, under the names of their fields.
class ProjectJson
{
public:
    // The project as one object; "codePage" first names the code page it was read in.
    static void WriteProject(JsonWriter& json, const ProjectRecords& records,
                             const QString& codePage);
    // With `last`, every set also gets "last": what the set at its position
    // came to the last time before (date, reps, weight), or null.
    static void WriteJournalEntries(JsonWriter& json, const CJournalPraxisElemArray& entries,
                                    const LastSessions* last = nullptr);

private:
    static void WriteExercises(JsonWriter& json, const CPraxisArray& exercises);
    static void WriteComplexes(JsonWriter& json, const CComplexArray& complexes);
    static void WritePrograms(JsonWriter& json, const CProgramArray& programs);
    static void WriteJournals(JsonWriter& json, const CProgramElemArray& journals);
};
