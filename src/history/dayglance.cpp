/*
 * Sums up the journal days of one date in two steps: a walk over the sets gathers counts, volume
 * and names, then the histories tell which records each exercise set. Sets that count go into a
 * scratch HistoryPoint, so the volume follows the histories' own arithmetic.
 */
#include "dayglance.h"

#include "historycache.h"
#include "historypoint.h"
#include "model/journalday.h"

#include <QSet>
#include <QtAlgorithms>

QList<qint32> DayGlance::ExercisesOf(const QList<const CJournalDay*>& days)
{
    // The list keeps the order the set would lose: entries 7, 3, 7 give 7, 3.
    QList<qint32> ids;
    QSet<qint32> seen;
    for (const CJournalDay* day : days) {
        for (const CJournalPraxisElem& entry : day->entries) {
            if (!seen.contains(entry.id)) {
                seen.insert(entry.id);
                ids.append(entry.id);
            }
        }
    }
    return ids;
}

DayGlance DayGlance::Of(const QList<const CJournalDay*>& days, QDate date,
                        const HistoryCache& histories)
{
    DayGlance glance;
    HistoryPoint work;
    QHash<qint32, QString> names;
    for (const CJournalDay* day : days) {
        for (const CJournalPraxisElem& entry : day->entries) {
            if (!names.contains(entry.id))
                names.insert(entry.id, entry.GetName());
            for (const CJournalApproach& set : entry.approaches) {
                ++glance.m_setsPlanned;
                if (HistoryPoint::Counts(set.CountRepCompl))
                    work.AddSet(set.CountRepCompl, set.weightComp);
            }
        }
    }
    glance.m_setsDone = work.sets;
    glance.m_volume = work.volume;
    for (const qint32 id : ExercisesOf(days)) {
        if (const int figures = histories.RecordsSetOn(id, date))
            glance.m_records.append({id, names.value(id), figures});
    }
    return glance;
}

int DayGlance::RecordCount() const
{
    int count = 0;
    // Each flag is one bit, so figures of 5 (binary 101) add two records.
    for (const Records& records : m_records)
        count += qPopulationCount(quint32(records.figures));
    return count;
}
