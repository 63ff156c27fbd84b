#pragma once

#include "model/weight.h"
#include "skippedrow.h"

#include <QDate>
#include <QList>
#include <QTime>
#include <optional>

// The training logs whose CSV exports are read.
enum class ImportFormat
{
    Strong,
    Hevy,
    FitNotes
};

// The unit a weight of an imported file is given in; Unknown when the file
// does not say (Strong writes the lifter's unit without naming it).
enum class WeightUnit
{
    Unknown,
    Kg,
    Lb
};

// One set as a file gives it, whatever the format.
struct ImportedSet
{
    qint64 line = 0;
    QString exercise;
    QString category; // muscle group, where the format has one
    qint32 reps = 0;
    Weight weight;
    WeightUnit unit = WeightUnit::Unknown;
    bool warmUp = false;
    Weight rpe;   // 0: none (see model/rpe.h)
    QString note; // the set's or its exercise's note, as the format has it
};

// One workout: its name, when it began and its sets in file order.
struct ImportedWorkout
{
    QString name; // empty where the format has no workout names
    QDate date;
    QTime time;
    QList<ImportedSet> sets;
    QString notes; // the workout's own note, where the format has one
};

// What an export file holds, in one layout for every format: the workouts
// in time order and the rows that were not used.
class ImportedHistory
{
public:
    ImportFormat format = ImportFormat::Strong;
    QList<ImportedWorkout> workouts;
    QList<SkippedRow> skipped; // the first of them, in file order
    qint64 skippedCount = 0;   // all of them

    // The format's name as people know it ("Strong") and as the command
    // line writes it ("strong").
    static QString FormatName(ImportFormat format);
    static QString FormatKey(ImportFormat format);
    static std::optional<ImportFormat> FormatFromKey(const QString& key);
    static QString UnitKey(WeightUnit unit);
    static std::optional<WeightUnit> UnitFromKey(const QString& key);
};
