/*
 * Runs the points of one exercise through a growing set of records, so that each point is measured
 * against those offered before it. The final records and the flags of a date come from the same
 * comparison, which relies on the points being in date order.
 */
#include "personalrecords.h"

#include <algorithm>

// A figure counts as set when its record's date moved, which tells a new record only while no two
// points share a date.
int PersonalRecords::Offer(const HistoryPoint& point)
{
    int set = 0;
    const auto offer = [&](auto& record, auto value, Figure figure) {
        const QDate before = record.date;
        record.Offer(value, point.date);
        if (record.date != before)
            set |= figure;
    };
    offer(topWeight, point.topWeight, TopWeight);
    offer(e1rm, point.e1rm, E1rm);
    offer(mostReps, point.mostRepsInSet, MostReps);
    offer(volume, point.volume, Volume);
    return set;
}

PersonalRecords PersonalRecords::Of(const QList<HistoryPoint>& points)
{
    PersonalRecords records;
    for (const HistoryPoint& point : points)
        records.Offer(point);
    return records;
}

QList<quint8> PersonalRecords::SetByPoint(const QList<HistoryPoint>& points)
{
    QList<quint8> figures;
    figures.reserve(points.size());
    PersonalRecords records;
    for (const HistoryPoint& point : points)
        figures.append(quint8(records.Offer(point)));
    return figures;
}

int PersonalRecords::SetOn(const QList<HistoryPoint>& points, QDate date)
{
    // The points up to the date, then the date's own.
    const auto end = std::lower_bound(
        points.cbegin(), points.cend(), date,
        [](const HistoryPoint& point, QDate wanted) { return point.date < wanted; });
    if (end == points.cend() || end->date != date)
        return 0;
    // Points after the date are left out, so a record that was beaten later still counts here.
    PersonalRecords records;
    for (auto it = points.cbegin(); it != end; ++it)
        records.Offer(*it);
    return records.Offer(*end);
}
