#include "historypoint.h"

#include <algorithm>

double HistoryPoint::EstimatedMax(qint32 reps, Weight weight)
{
    // From the exact hundredths: 112.5 × 35 / 30 is computed as 11250 × 35 /
    // 3000, so that equal estimates stay equal to the last bit.
    if (reps == 1)
        return weight.ToDouble();
    return double(weight.Hundredths()) * double(qint64(reps) + 30) / 3000.0;
}

void HistoryPoint::AddSet(qint32 repsDone, Weight weightDone)
{
    HistoryPoint set;
    set.topWeight = weightDone;
    set.e1rm = EstimatedMax(repsDone, weightDone);
    set.volume = double(repsDone) * double(weightDone.Hundredths()) / 100.0;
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
