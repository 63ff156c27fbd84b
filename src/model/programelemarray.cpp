#include "programelemarray.h"

qint32 CProgramElemArray::CollectDaysForDate(qint64 date, QList<CJournalDay*>& dayList,
                                             QStringList& nameList)
{
    qint32 count = 0;
    for (CProgramElement& journal : *this) {
        const qsizetype k = journal.DayIndexOn(date);
        if (k < 0)
            continue;
        nameList.append(journal.GetName());
        dayList.append(&journal.days[k]);
        ++count;
    }
    return count;
}

CJournalApproach* CProgramElemArray::FindApproachOnDate(qint32 setId, qint64 date)
{
    for (CProgramElement& journal : *this) {
        const qsizetype k = journal.DayIndexOn(date);
        if (k < 0)
            continue;
        for (CJournalPraxisElem& entry : journal.days[k].entries) {
            if (CJournalApproach* set = entry.approaches.FindById(setId))
                return set;
        }
    }
    return nullptr;
}

QSet<qint32> CProgramElemArray::SetIds() const
{
    QSet<qint32> ids;
    for (const CProgramElement& journal : *this) {
        for (const CJournalDay& day : journal.days) {
            for (const CJournalPraxisElem& entry : day.entries) {
                for (const CJournalApproach& set : entry.approaches)
                    ids.insert(set.id);
            }
        }
    }
    return ids;
}
