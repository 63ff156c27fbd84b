#pragma once

#include <QtGlobal>

// The largest values an import takes into a set, and names in its messages.
namespace ImportLimits {

constexpr qint64 kMaxWholeWeight = 999999;
constexpr qint32 kMaxReps = 99999;

} // namespace ImportLimits
