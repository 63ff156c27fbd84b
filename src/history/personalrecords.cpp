/*
 * Offers each day's figures to four independent records in one pass, so the record dates may
 * differ from one another.
 */
#include "personalrecords.h"

PersonalRecords PersonalRecords::Of(const QList<HistoryPoint>& points)
{
    PersonalRecords records;
    for (const HistoryPoint& point : points) {
        records.topWeight.Offer(point.topWeight, point.date);
        records.e1rm.Offer(point.e1rm, point.date);
        records.mostReps.Offer(point.mostRepsInSet, point.date);
        records.volume.Offer(point.volume, point.date);
    }
    return records;
}
