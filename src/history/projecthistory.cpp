/*
 * Walks the journals of a project once, hands each dated entry to a builder and keeps the finished
 * histories by exercise id for lookup.
 */
#include "projecthistory.h"

#include "format/projectrecords.h"
#include "historybuilder.h"
#include "journalwalk.h"

ProjectHistory ProjectHistory::Compute(const ProjectRecords& records)
{
    HistoryBuilder builder;
    JournalWalk::Entries(records.journals, [&](const CJournalPraxisElem& entry, QDate date) {
        builder.AddEntry(entry, date);
    });
    ProjectHistory history;
    history.m_histories = builder.TakeAll();
    return history;
}

ExerciseHistory ProjectHistory::Of(qint32 exerciseId) const
{
    // The fallback still carries the id asked for.
    const auto found = m_histories.constFind(exerciseId);
    return found == m_histories.cend() ? ExerciseHistory(exerciseId, {}) : found.value();
}
