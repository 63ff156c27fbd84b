#pragma once

// An exercise entry of a journal day.

#include "journalapproach.h"

// Its `id` is the exercise's identifier, so two entries of one exercise on a
// day share it.
class CJournalPraxisElem : public CUnique
{
public:
    CJournalApproachArray approaches;
    QString note; // the lifter's note on the exercise that day; empty: none
};

using CJournalPraxisElemArray = CUniqueElemArray<CJournalPraxisElem>;
