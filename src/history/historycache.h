#pragma once

#include "exercisehistory.h"

#include <QHash>
#include <QList>

class CProgramElemArray;

// The histories of the exercises a window has asked for, each computed once
// and kept until the journals change: a window that shows the records of a
// day asks for the few exercises of that day, and every date it shows later
// reuses what was computed. Whoever changes the journals says so (Forget,
// Clear); the cache does not watch them.
class HistoryCache
{
public:
    // Computes the histories among `exerciseIds` not kept yet, in one walk
    // over the journals.
    void Prepare(const CProgramElemArray& journals, const QList<qint32>& exerciseIds);
    // The kept history of an exercise; empty when it was not prepared.
    ExerciseHistory Of(qint32 exerciseId) const { return m_histories.value(exerciseId); }
    bool Holds(qint32 exerciseId) const { return m_histories.contains(exerciseId); }

    // The results of these exercises changed.
    void Forget(const QList<qint32>& exerciseIds);
    // Journals came or went: nothing kept holds.
    void Clear() { m_histories.clear(); }

private:
    QHash<qint32, ExerciseHistory> m_histories;
};
