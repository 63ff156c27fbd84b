#pragma once

#include "history/exercisehistory.h"
#include "jsonwriter.h"
#include "model/praxis.h"

// The history of an exercise as JSON: its identifier, name, one element per
// date with recorded work and the personal records (each null when the
// exercise was never trained). Dates are YYYY-MM-DD; the estimated one-rep
// maximum has one decimal, every other figure is whole.
class HistoryJson
{
public:
    static void WriteExercise(JsonWriter& json, const CPraxis& exercise,
                              const ExerciseHistory& history);

private:
    static void WriteDays(JsonWriter& json, const QList<HistoryPoint>& points);
    static void WriteRecords(JsonWriter& json, const PersonalRecords& records);
};
