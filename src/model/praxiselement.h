#pragma once

// An exercise entry of a workout, and the array of them.

#include "approach.h"
#include "restminutes.h"
#include "unique.h"
#include "uniqueelemarray.h"

// `name` is the exercise's name taken when the entry was made or last changed;
// `praxisID` names the exercise.
class CPraxisElement : public CUnique
{
public:
    CApproachArray approaches;
    RestMinutes timeOut; // rest after each set
    qint32 praxisID = 0;
};

using CPraxisElemArray = CUniqueElemArray<CPraxisElement>;
