#pragma once

#include "model/journalpraxiselem.h"

class CProgramElemArray;

// An exercise entry of a journal day replaced by another (its note, the RPE
// of a set), found again by its journal, the day's date and its position on
// that day. The entries are kept by value; their sets are shared with the
// document's until either changes.
class JournalEntryStep
{
public:
    JournalEntryStep(qint32 journalId, qint64 date, qsizetype entry, CJournalPraxisElem before,
                     CJournalPraxisElem after)
        : m_journalId(journalId), m_date(date), m_entry(entry), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }

    void Apply(CProgramElemArray& journals, bool forward) const;

private:
    qint32 m_journalId;
    qint64 m_date;
    qsizetype m_entry;
    CJournalPraxisElem m_before;
    CJournalPraxisElem m_after;
};
