#pragma once

#include "praxiselement.h"

// A complex (a workout): exercise entries in the order they are performed.
class CComplex : public CUnique
{
public:
    CPraxisElemArray entries;
    QString muscle;
};

using CComplexArray = CUniqueElemArray<CComplex>;
