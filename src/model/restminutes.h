#pragma once

// The rest after a set, in minutes.

#include "weight.h"

// Minutes exact to the hundredth, kept and written as weights are: a whole
// number as every number ("2"), one with decimals with a point ("1.5", 90
// seconds), which a reader of whole numbers still reads as its whole minutes.
using RestMinutes = Weight;

// The rest in whole seconds, a part of a second rounded to the nearest;
// nothing for a negative rest (only a file edited by hand holds one).
constexpr qint64 RestSeconds(RestMinutes rest)
{
    return rest.Hundredths() <= 0 ? 0 : (rest.Hundredths() * 60 + 50) / 100;
}
