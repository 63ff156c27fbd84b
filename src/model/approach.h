#pragma once

// A planned set of an exercise entry: repetitions and weight.

#include "weight.h"

#include <QList>

class CApproach
{
public:
    qint32 countRepetition = 0;
    Weight weight;

    friend bool operator==(const CApproach&, const CApproach&) = default;
};

using CApproachArray = QList<CApproach>;
