#pragma once

#include "uniquenames.h"

#include <QString>

// A name no record of `records` carries: `base`, else `base` followed by
// 0, 1, 2, … (no separator), the first that is free. Names are compared
// exactly, letter case included.
template <typename Array> QString MakeUniqueName(const Array& records, const QString& base)
{
    return UniqueNames(records).Take(base);
}
