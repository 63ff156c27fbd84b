/*
 * Turns entries in the order they are met into one point per exercise and date. AddEntry folds an
 * entry into the last point while the date stays the same and flags the series once a date goes
 * backwards; Finish sorts and folds only flagged series. Taking a history removes it from the
 * builder, so its entries must all be added first.
 */
#include "historybuilder.h"

#include <algorithm>

void HistoryBuilder::AddEntry(const CJournalPraxisElem& entry, QDate date)
{
    HistoryPoint point;
    point.date = date;
    for (const CJournalApproach& set : entry.approaches) {
        if (HistoryPoint::Counts(set.CountRepCompl))
            point.AddSet(set.CountRepCompl, set.weightComp);
    }
    if (point.sets == 0)
        return;
    // This lookup creates a missing series, so the return above keeps exercises without counted
    // sets out of TakeAll.
    Series& series = m_series[entry.id];
    if (!series.points.isEmpty()) {
        HistoryPoint& last = series.points.last();
        if (last.date == date) {
            last.Merge(point);
            return;
        }
        // Days 3, 5, 3 leave two points for day 3, which Finish merges later.
        if (date < last.date)
            series.inDateOrder = false;
    }
    series.points.append(point);
}

ExerciseHistory HistoryBuilder::Finish(qint32 exerciseId, Series& series)
{
    QList<HistoryPoint> points = std::move(series.points);
    if (!series.inDateOrder) {
        std::stable_sort(
            points.begin(), points.end(),
            [](const HistoryPoint& a, const HistoryPoint& b) { return a.date < b.date; });
        // Fold the points of one date into the first of them.
        qsizetype kept = 0;
        // `kept` is the last folded point: days 3, 3, 5 merge index 1 into 0, copy day 5 to index
        // 1 and leave two points.
        for (qsizetype i = 1; i < points.size(); ++i) {
            if (points.at(i).date == points.at(kept).date)
                points[kept].Merge(points.at(i));
            else
                points[++kept] = points.at(i);
        }
        points.resize(kept + 1);
    }
    return ExerciseHistory(exerciseId, std::move(points));
}

ExerciseHistory HistoryBuilder::Take(qint32 exerciseId)
{
    const auto found = m_series.find(exerciseId);
    if (found == m_series.end())
        return ExerciseHistory(exerciseId, {});
    // Finish moves the points out, so the emptied series is erased and a second Take gives an
    // empty history.
    ExerciseHistory history = Finish(exerciseId, *found);
    m_series.erase(found);
    return history;
}

QHash<qint32, ExerciseHistory> HistoryBuilder::TakeAll()
{
    QHash<qint32, ExerciseHistory> histories;
    histories.reserve(m_series.size());
    for (auto it = m_series.begin(); it != m_series.end(); ++it)
        histories.insert(it.key(), Finish(it.key(), it.value()));
    m_series.clear();
    return histories;
}
