#pragma once

#include "model/localdates.h"
#include "model/programelemarray.h"

// Walks the journals day by day with the local date of each day: day k of a
// journal falls on the k-th calendar day after the local date of its start.
class JournalWalk
{
public:
    // Calls `visit(entry, date)` for every exercise entry of every journal day.
    template <typename Visit> static void Entries(const CProgramElemArray& journals, Visit visit)
    {
        for (const CProgramElement& journal : journals) {
            QDate date = LocalDates::DateOf(journal.startDate);
            for (const CJournalDay& day : journal.days) {
                for (const CJournalPraxisElem& entry : day.entries)
                    visit(entry, date);
                date = date.addDays(1);
            }
        }
    }
};
