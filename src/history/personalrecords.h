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

    // The four figures, as flags.
    enum Figure
    {
        TopWeight = 1,
        E1rm = 2,
        MostReps = 4,
        Volume = 8,
    };

    // The records of `points`, which are in date order.
    static PersonalRecords Of(const QList<HistoryPoint>& points);

    // The figures whose record the work of `date` set at the time: those in
    // which it beat every earlier date (the first date of an exercise sets
    // all four), as Of() counts a record. 0 for a date without work.
    static int SetOn(const QList<HistoryPoint>& points, QDate date);
    // The same for every point at once, in the order of the points.
    static QList<quint8> SetByPoint(const QList<HistoryPoint>& points);

private:
    // Offers one point; the figures whose record it set.
    int Offer(const HistoryPoint& point);
};
