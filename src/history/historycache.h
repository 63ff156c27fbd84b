#pragma once

#include "exercisehistory.h"

#include <QHash>
#include <QList>

class CProgramElemArray;

// The histories of the exercises a window has asked for, each computed once
// and kept until the journals change: a window that shows the records of a
// day asks for the few exercises of that day, and every date it shows later
// reuses what was computed. Whoever changes the journals says so (Refresh,
// Clear); the cache does not watch them.
class HistoryCache
{
public:
    // Computes the histories among `exerciseIds` not kept yet, in one walk
    // over the journals.
    void Prepare(const CProgramElemArray& journals, const QList<qint32>& exerciseIds);
    // The kept history of an exercise; empty when it was not prepared.
    ExerciseHistory Of(qint32 exerciseId) const { return m_histories.value(exerciseId).history; }
    bool Holds(qint32 exerciseId) const { return m_histories.contains(exerciseId); }
    // ExerciseHistory::RecordsSetOn of a kept history, without walking its
    // points again (0 when it was not prepared).
    int RecordsSetOn(qint32 exerciseId, QDate date) const;

    // Results of these exercises on `date` changed: their kept histories
    // take the date's work again from the journals with a day on it, so a
    // result typed costs the journals of one date, not a walk over all.
    void Refresh(const CProgramElemArray& journals, QDate date, const QList<qint32>& exerciseIds);
    // Journals came or went: nothing kept holds.
    void Clear() { m_histories.clear(); }

private:
    struct Kept
    {
        ExerciseHistory history;
        QList<quint8> recordsSet; // PersonalRecords::SetByPoint of its points
    };

    void Keep(qint32 exerciseId, ExerciseHistory history);

    QHash<qint32, Kept> m_histories;
};
