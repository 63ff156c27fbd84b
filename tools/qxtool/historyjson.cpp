/*
 * Turns the history of one exercise into a JSON object, streamed straight to the writer.
 * WriteExercise opens the object and fills it in a fixed order: id, name, the days array, then the
 * records object. WriteDays and WriteRecords write their own key first, so they may be called only
 * while an object is open.
 */
#include "historyjson.h"

namespace {

constexpr int kE1rmDecimals = 1;
// Weights have hundredths, so a volume (reps times weights) has at most two decimals.
constexpr int kWeightDecimals = 2;

QString DateText(QDate date)
{
    return date.toString(Qt::ISODate);
}

// {"value": ..., "date": "YYYY-MM-DD"}, or null for no record.
template <typename T, typename WriteValue>
void WriteRecord(JsonWriter& json, const QString& key, const PersonalRecord<T>& record,
                 WriteValue writeValue)
{
    // The key is written even when there is no record, so a reader finds the same four keys each
    // time.
    json.Key(key);
    if (!record.IsSet()) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key(QStringLiteral("value"));
    // The caller decides how the value is printed, since the records differ in type and decimals.
    // writeValue must write exactly one value, because the key before it is waiting for one.
    writeValue(record.value);
    json.Field(QStringLiteral("date"), DateText(record.date));
    json.EndObject();
}

} // namespace

void HistoryJson::WriteExercise(JsonWriter& json, const CPraxis& exercise,
                                const ExerciseHistory& history)
{
    json.BeginObject();
    json.Field(QStringLiteral("id"), exercise.id);
    json.Field(QStringLiteral("name"), exercise.GetName());
    WriteDays(json, history.Points());
    WriteRecords(json, history.Records());
    json.EndObject();
}

void HistoryJson::WriteDays(JsonWriter& json, const QList<HistoryPoint>& points)
{
    json.Key(QStringLiteral("days"));
    json.BeginArray();
    for (const HistoryPoint& point : points) {
        json.BeginObject();
        json.Field(QStringLiteral("date"), DateText(point.date));
        json.Field(QStringLiteral("topWeight"), point.topWeight);
        json.Key(QStringLiteral("e1rm"));
        // Fixed keeps a trailing zero and Decimal drops it: an e1rm of 100 is written as 100.0, a
        // volume of 1200 as 1200.
        json.Fixed(point.e1rm, kE1rmDecimals);
        json.Key(QStringLiteral("volume"));
        json.Decimal(point.volume, kWeightDecimals);
        json.Field(QStringLiteral("reps"), point.reps);
        json.Field(QStringLiteral("sets"), point.sets);
        json.EndObject();
    }
    json.EndArray();
}

void HistoryJson::WriteRecords(JsonWriter& json, const PersonalRecords& records)
{
    // Value is overloaded and cannot be passed to the template by name; the parameter type of the
    // lambda picks the overload.
    const auto whole = [&json](qint64 value) { json.Value(value); };
    const auto e1rm = [&json](double value) { json.Fixed(value, kE1rmDecimals); };
    json.Key(QStringLiteral("records"));
    json.BeginObject();
    WriteRecord(json, QStringLiteral("topWeight"), records.topWeight,
                [&json](Weight value) { json.Value(value); });
    WriteRecord(json, QStringLiteral("e1rm"), records.e1rm, e1rm);
    WriteRecord(json, QStringLiteral("mostReps"), records.mostReps, whole);
    WriteRecord(json, QStringLiteral("volume"), records.volume,
                [&json](double value) { json.Decimal(value, kWeightDecimals); });
    json.EndObject();
}
