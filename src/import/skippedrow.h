#pragma once

#include <QString>

// A row of an imported file that was not used: the line it starts on
// (counted from 1) and why. The reason is kept as a kind and the value that
// could not be read, so that a file with many such rows costs little memory
// and its texts come in the language shown when they are shown.
class SkippedRow
{
public:
    enum class Reason
    {
        // The file's rows themselves
        UnclosedQuote, // a quoted field runs to the end of the file
        TextAfterQuote,
        RowTooLong,    // detail: the limit in bytes
        TooManyFields, // detail: the limit
        NotUtf8,
        // What a row holds
        ShortRow, // detail: the name of the first column the row lacks
        NoExercise,
        RestTimer,
        NoRepetitions,
        BadRepetitions,      // detail: the value
        TooManyRepetitions,  // detail: the value
        NegativeRepetitions, // detail: the value
        BadWeight,           // detail: the value
        BadUnit,             // detail: the value
        BadDate,             // detail: the value
    };

    qint64 line = 0;
    Reason reason = Reason::NoRepetitions;
    QString detail;

    // Why, as the dictionary says it: "a rest timer, not a set".
    QString Text() const;

    friend bool operator==(const SkippedRow&, const SkippedRow&) = default;
};
