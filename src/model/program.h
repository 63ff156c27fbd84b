#pragma once

#include "programday.h"
#include "unique.h"
#include "uniqueelemarray.h"

// A program: a sequence of days; its duration is the number of days.
class CProgram : public CUnique
{
public:
    CProgramDayArray days;
};

using CProgramArray = CUniqueElemArray<CProgram>;
