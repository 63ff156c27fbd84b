/*
 * Swaps one journal entry for its stored earlier or later value, leaving the journals untouched
 * when the journal, day or position is not found.
 */
#include "journalentrystep.h"

#include "model/programelemarray.h"

void JournalEntryStep::Apply(CProgramElemArray& journals, bool forward) const
{
    CProgramElement* journal = journals.FindById(m_journalId);
    const qsizetype day = journal ? journal->DayIndexOn(m_date) : -1;
    if (day < 0)
        return;
    CJournalPraxisElemArray& entries = journal->days[day].entries;
    if (m_entry < entries.size())
        entries[m_entry] = forward ? m_after : m_before;
}
