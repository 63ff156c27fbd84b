#pragma once

#include "model/praxiselement.h"

// A complex's entry of the exercise `praxisId` with its rest time and planned
// sets, as test fixtures lay them out.
inline CPraxisElement PlannedEntry(qint32 praxisId, const char* name, RestMinutes rest,
                                   const CApproachArray& sets)
{
    CPraxisElement entry;
    entry.praxisID = praxisId;
    entry.SetName(QLatin1String(name));
    entry.timeOut = rest;
    entry.approaches = sets;
    return entry;
}
