/*
 * Keeps each history beside the record flags of its points, index for index. Prepare fills in what
 * is missing and Refresh replaces the point of one date; both store through Keep, which works the
 * flags out again from the points. RecordsSetOn then needs only a binary search.
 */
#include "historycache.h"

#include "historybuilder.h"
#include "journalwalk.h"
#include "model/localdates.h"

#include <QSet>
#include <algorithm>

void HistoryCache::Prepare(const CProgramElemArray& journals, const QList<qint32>& exerciseIds)
{
    QSet<qint32> missing;
    for (const qint32 id : exerciseIds) {
        if (!m_histories.contains(id))
            missing.insert(id);
    }
    if (missing.isEmpty())
        return;
    HistoryBuilder builder;
    JournalWalk::Entries(journals, [&](const CJournalPraxisElem& entry, QDate date) {
        if (missing.contains(entry.id))
            builder.AddEntry(entry, date);
    });
    // An exercise without work is kept as well, with an empty history, so the next Prepare does
    // not walk the journals for it again.
    for (const qint32 id : std::as_const(missing))
        Keep(id, builder.Take(id));
}

void HistoryCache::Keep(qint32 exerciseId, ExerciseHistory history)
{
    // Must come before the insert, which moves the history away.
    QList<quint8> recordsSet = PersonalRecords::SetByPoint(history.Points());
    m_histories.insert(exerciseId, Kept{std::move(history), std::move(recordsSet)});
}

void HistoryCache::Refresh(const CProgramElemArray& journals, QDate date,
                           const QList<qint32>& exerciseIds)
{
    const qint64 midnight = LocalDates::Midnight(date);
    QList<const CJournalDay*> days;
    for (const CProgramElement& journal : journals) {
        if (const qsizetype k = journal.DayIndexOn(midnight); k >= 0)
            days.append(&journal.days.at(k));
    }
    for (const qint32 id : exerciseIds) {
        const auto kept = m_histories.constFind(id);
        if (kept == m_histories.cend())
            continue; // computed in full when it is asked for
        // The date's work, journals on it added together as a walk adds them.
        HistoryBuilder builder;
        for (const CJournalDay* day : std::as_const(days)) {
            for (const CJournalPraxisElem& entry : day->entries) {
                if (entry.id == id)
                    builder.AddEntry(entry, date);
            }
        }
        // All entries were added under one date, so this holds one point at most, and none when no
        // set counts any more.
        const QList<HistoryPoint> work = builder.Take(id).Points();
        QList<HistoryPoint> points = kept->history.Points();
        const auto at = std::lower_bound(
            points.begin(), points.end(), date,
            [](const HistoryPoint& point, QDate wanted) { return point.date < wanted; });
        // With points on the 1st and the 5th, new work on the 3rd goes in before the 5th, which
        // keeps the date order the searches need. A date left without work loses its point.
        if (at != points.end() && at->date == date) {
            if (work.isEmpty())
                points.erase(at);
            else
                *at = work.first();
        } else if (!work.isEmpty()) {
            points.insert(at, work.first());
        }
        Keep(id, ExerciseHistory(id, std::move(points)));
    }
}

int HistoryCache::RecordsSetOn(qint32 exerciseId, QDate date) const
{
    const auto found = m_histories.constFind(exerciseId);
    if (found == m_histories.cend())
        return 0;
    const QList<HistoryPoint>& points = found->history.Points();
    const auto at = std::lower_bound(
        points.cbegin(), points.cend(), date,
        [](const HistoryPoint& point, QDate wanted) { return point.date < wanted; });
    // The search stops at the first point on or after the date, which may be a later one.
    if (at == points.cend() || at->date != date)
        return 0;
    return found->recordsSet.at(at - points.cbegin());
}
