#pragma once

#include <QList>

// A planned set of an exercise entry: repetitions and weight (whole units).
class CApproach
{
public:
    qint32 countRepetition = 0;
    qint32 weight = 0;

    friend bool operator==(const CApproach&, const CApproach&) = default;
};

using CApproachArray = QList<CApproach>;
