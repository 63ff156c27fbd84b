#include "historycache.h"

#include "historybuilder.h"
#include "journalwalk.h"

#include <QSet>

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
    for (const qint32 id : std::as_const(missing))
        m_histories.insert(id, builder.Take(id));
}

void HistoryCache::Forget(const QList<qint32>& exerciseIds)
{
    for (const qint32 id : exerciseIds)
        m_histories.remove(id);
}
