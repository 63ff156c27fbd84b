/*
 * Filters a walk over all journals into a HistoryBuilder, whose points then give the records.
 */
#include "exercisehistory.h"

#include "format/projectrecords.h"
#include "historybuilder.h"
#include "journalwalk.h"

// The records are computed from the member, as `points` has been moved from; m_points must stay
// declared before m_records.
ExerciseHistory::ExerciseHistory(qint32 exerciseId, QList<HistoryPoint> points)
    : m_exerciseId(exerciseId), m_points(std::move(points)),
      m_records(PersonalRecords::Of(m_points))
{
}

ExerciseHistory ExerciseHistory::Compute(const ProjectRecords& records, qint32 exerciseId)
{
    HistoryBuilder builder;
    JournalWalk::Entries(records.journals, [&](const CJournalPraxisElem& entry, QDate date) {
        if (entry.id == exerciseId)
            builder.AddEntry(entry, date);
    });
    return builder.Take(exerciseId);
}
