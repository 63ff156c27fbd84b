#pragma once

// A workout: exercise entries in the order they are performed.

#include "praxiselement.h"

class CComplex : public CUnique
{
public:
    CPraxisElemArray entries;
    QString muscle;
};

using CComplexArray = CUniqueElemArray<CComplex>;
