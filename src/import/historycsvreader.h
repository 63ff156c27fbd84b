#pragma once

#include "importedhistory.h"

#include <QStringList>
#include <variant>

class QIODevice;

// Reads the CSV exports of the training logs lifters use (Strong, Hevy and
// FitNotes) into one neutral list of workouts and sets. The format is known
// by the header's column names (trimmed, letter case ignored), so the order
// of the columns and columns added by later versions do not matter.
//
// Each data row is one set. Rows sharing the workout's start and name make
// one workout (FitNotes has no names and one workout per date). A row that
// is not a set with repetitions (a rest timer, a cardio or timed set) or
// whose values cannot be read is counted in `skipped` with its line and
// reason; the rest of the file is read.
class HistoryCsvReader
{
public:
    enum class Status
    {
        Ok,
        UnknownFormat, // the header names no known format's columns
        Unreadable     // the device could not be read (`error` says why)
    };

    // The first rows of a file that cannot be read are listed; beyond that
    // they are only counted, so that a damaged file costs little memory.
    static constexpr qsizetype kMaxListedSkips = 1000;

    // Reads `device` (open, at its start) into `history`. `forced` reads it
    // as that format instead of recognising it.
    static Status Read(QIODevice& device, std::optional<ImportFormat> forced,
                       ImportedHistory& history, QString& error);

    // The format whose columns `header` names, if any.
    static std::optional<ImportFormat> Recognise(const QStringList& header);

    // The values as the exports write them. A weight has a point or a comma
    // and is rounded to the hundredth (half away from zero); empty is 0.
    static std::optional<Weight> ParseWeight(const QString& text);
    // Whole repetitions ("8", also "8.0"); empty is 0. Otherwise why they
    // cannot be taken: not a whole number, more than ImportLimits::kMaxReps,
    // or negative.
    static std::variant<qint32, SkippedRow::Reason> ParseReps(const QString& text);
    // "2025-07-23 19:16:49", "2025-07-23T19:16", "2024-01-16" or
    // "16 Jan 2024, 07:30", as the lifter's local wall-clock time, between
    // the years 1970 and 2100.
    static bool ParseDateTime(const QString& text, QDate& date, QTime& time);
};
