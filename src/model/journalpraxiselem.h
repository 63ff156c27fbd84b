#pragma once

#include "journalapproach.h"

// An exercise entry of a journal day. Its `id` is the exercise's identifier,
// so two entries of one exercise on a day share it.
class CJournalPraxisElem : public CUnique
{
public:
    CJournalApproachArray approaches;
};

using CJournalPraxisElemArray = CUniqueElemArray<CJournalPraxisElem>;
