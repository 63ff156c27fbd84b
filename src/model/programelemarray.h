#pragma once

// The document's journals, with the lookups the journal tab makes by date.

#include "programelement.h"

#include <QSet>
#include <QStringList>

class CProgramElemArray : public CUniqueElemArray<CProgramElement>
{
public:
    using CUniqueElemArray<CProgramElement>::CUniqueElemArray;

    // Appends, for every journal with a day on `date` and in journal order, the
    // journal's name to `nameList` and its day to `dayList`; returns how many.
    // The lists are not cleared first.
    qint32 CollectDaysForDate(qint64 date, QList<const CJournalDay*>& dayList,
                              QStringList& nameList) const;

    // The first journal set with this identifier among the days on `date`, or null.
    const CJournalApproach* FindApproachOnDate(qint32 setId, qint64 date) const;
    CJournalApproach* FindApproachOnDate(qint32 setId, qint64 date);

    // How many sets the journals hold, with a result or not.
    qint64 SetCount() const;

    // The identifiers of every journal set of every journal.
    QSet<qint32> SetIds() const;

    // Gives every journal set whose identifier an earlier set (in journal,
    // day, entry and set order) already has a fresh one that no set has, so
    // that an edit found by its set identifier reaches exactly one set.
    // Returns how many sets got one.
    qsizetype RenewDuplicateSetIds();

private:
    bool HasDuplicateSetIds() const;
};
