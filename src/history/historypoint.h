#pragma once

#include "model/weight.h"

#include <QDate>

// What one exercise's recorded work adds up to on one local date: the sets
// with repetitions done (above 0), from every journal with a day on that date.
struct HistoryPoint
{
    QDate date;
    Weight topWeight; // heaviest weight done
    double e1rm = 0;  // best estimated one-rep maximum
    // Sum of repetitions done x weight done. A double: one set alone reaches
    // 2^62 and a hand-edited file can add up hundreds of thousands of them,
    // past any 64-bit integer; every sum below 2^53 is still exact.
    double volume = 0;
    qint64 reps = 0;          // repetitions done
    qint32 sets = 0;          // sets with repetitions done
    qint32 mostRepsInSet = 0; // most repetitions done in one set

    // Whether a journal set counts as recorded work.
    static bool Counts(qint32 repsDone) { return repsDone > 0; }

    // Epley's estimate: weight x (1 + reps / 30); one repetition is the weight
    // itself. Computed as weight x (30 + reps) / 30 so that equal estimates
    // from different sets (165 x 4 and 170 x 3) are equal to the last bit.
    static double EstimatedMax(qint32 reps, Weight weight);

    // Adds one set that counts.
    void AddSet(qint32 repsDone, Weight weightDone);
    // Adds the work of another point of the same date.
    void Merge(const HistoryPoint& other);
};
