#include "historypoint.h"

#include <algorithm>

double HistoryPoint::EstimatedMax(qint32 reps, qint32 weight)
{
    if (reps == 1)
        return weight;
    return double(weight) * double(qint64(reps) + 30) / 30.0;
}

void HistoryPoint::AddSet(qint32 repsDone, qint32 weightDone)
{
    HistoryPoint set;
    set.topWeight = weightDone;
    set.e1rm = EstimatedMax(repsDone, weightDone);
    set.volume = double(repsDone) * double(weightDone);
    set.reps = repsDone;
    set.sets = 1;
    set.mostRepsInSet = repsDone;
    Merge(set);
}

void HistoryPoint::Merge(const HistoryPoint& other)
{
    if (other.sets == 0)
        return;
    // The first work of the date sets the maxima (weights may be 0 or below).
    if (sets == 0) {
        topWeight = other.topWeight;
        e1rm = other.e1rm;
        mostRepsInSet = other.mostRepsInSet;
    } else {
        topWeight = std::max(topWeight, other.topWeight);
        e1rm = std::max(e1rm, other.e1rm);
        mostRepsInSet = std::max(mostRepsInSet, other.mostRepsInSet);
    }
    volume += other.volume;
    reps += other.reps;
    sets += other.sets;
}
