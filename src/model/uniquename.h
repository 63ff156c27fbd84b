#pragma once

#include <QString>

// A name no record of `records` carries: `base`, else `base` followed by
// 0, 1, 2, … (no separator), the first that is free. Names are compared
// exactly, letter case included.
template <typename Array> QString MakeUniqueName(const Array& records, const QString& base)
{
    const auto taken = [&records](const QString& name) {
        for (const auto& record : records) {
            if (record.GetName() == name)
                return true;
        }
        return false;
    };
    QString candidate = base;
    for (int counter = 0; taken(candidate); ++counter)
        candidate = base + QString::number(counter);
    return candidate;
}
