#pragma once

// A set of a journal: the plan copied from the workout and what was done.

#include "unique.h"
#include "uniqueelemarray.h"
#include "weight.h"

class CJournalApproach : public CUnique
{
public:
    qint32 countRep = 0;      // planned repetitions
    qint32 timeOut = 0;       // rest after the set, minutes
    Weight weightDef;         // planned weight
    Weight weightComp;        // weight actually used
    qint32 CountRepCompl = 0; // repetitions actually done

    // Something was entered as done: reps or weight (both 0: nothing yet).
    bool HasResult() const { return CountRepCompl != 0 || weightComp != 0; }
};

using CJournalApproachArray = CUniqueElemArray<CJournalApproach>;
