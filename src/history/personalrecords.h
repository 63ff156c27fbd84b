#pragma once

#include "historypoint.h"
#include "personalrecord.h"

#include <QList>

// The personal records of one exercise.
struct PersonalRecords
{
    PersonalRecord<Weight> topWeight; // heaviest weight done
    PersonalRecord<double> e1rm;      // best estimated one-rep maximum
    PersonalRecord<qint32> mostReps;  // most repetitions in one set, at any weight
    PersonalRecord<double> volume;    // best volume in one day

    // The records of `points`, which are in date order.
    static PersonalRecords Of(const QList<HistoryPoint>& points);
};
