#pragma once

// An exercise entry of a workout, and the array of them.

#include "approach.h"
#include "unique.h"
#include "uniqueelemarray.h"

// `name` is the exercise's name taken when the entry was made or last changed;
// `praxisID` names the exercise.
class CPraxisElement : public CUnique
{
public:
    CApproachArray approaches;
    qint32 timeOut = 0; // rest after each set, whole minutes
    qint32 praxisID = 0;
};

using CPraxisElemArray = CUniqueElemArray<CPraxisElement>;
