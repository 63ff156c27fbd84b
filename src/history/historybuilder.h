#pragma once

#include "exercisehistory.h"
#include "model/journalpraxiselem.h"

#include <QHash>

// Gathers the points of exercises while the journals are walked once. Each
// exercise keeps its points in the order met, folding an entry into the last
// point when it has the same date; points that came out of date order (from
// journals that overlap or are not stored by date) are sorted and folded
// when the history is taken.
class HistoryBuilder
{
public:
    // Adds the sets of `entry` that count, on `date`, to its exercise.
    void AddEntry(const CJournalPraxisElem& entry, QDate date);

    // The history of one exercise; empty when nothing was added for it.
    ExerciseHistory Take(qint32 exerciseId);
    // The histories of every exercise something was added for.
    QHash<qint32, ExerciseHistory> TakeAll();

private:
    struct Series
    {
        QList<HistoryPoint> points;
        bool inDateOrder = true;
    };

    static ExerciseHistory Finish(qint32 exerciseId, Series& series);

    QHash<qint32, Series> m_series;
};
