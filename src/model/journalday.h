#pragma once

#include "journalpraxiselem.h"

// A day of a journal. Its `id` is the identifier of the complex trained that
// day, or -1 for a rest day, which has no entries.
class CJournalDay : public CUnique
{
public:
    static constexpr qint32 RestDay = -1;

    bool IsRestDay() const { return id == RestDay; }
    // A set of the day has a result.
    bool HasResult() const
    {
        for (const CJournalPraxisElem& entry : entries) {
            for (const CJournalApproach& set : entry.approaches) {
                if (set.HasResult())
                    return true;
            }
        }
        return false;
    }

    CJournalPraxisElemArray entries;
};

using CJournalDayArray = CUniqueElemArray<CJournalDay>;
