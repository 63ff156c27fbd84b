#pragma once

// A set of a journal: the plan copied from the workout and what was done.

#include "restminutes.h"
#include "unique.h"
#include "uniqueelemarray.h"
#include "weight.h"

class CJournalApproach : public CUnique
{
public:
    qint32 countRep = 0;      // planned repetitions
    RestMinutes timeOut;      // rest after the set
    Weight weightDef;         // planned weight
    Weight weightComp;        // weight actually used
    qint32 CountRepCompl = 0; // repetitions actually done
    Weight rpe;               // how hard it felt (see rpe.h); 0: none

    // Something was entered as done: reps or weight (both 0: nothing yet).
    bool HasResult() const { return CountRepCompl != 0 || weightComp != 0; }
};

using CJournalApproachArray = CUniqueElemArray<CJournalApproach>;
