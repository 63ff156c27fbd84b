#pragma once

// The rate of perceived exertion of a journal set.

#include "weight.h"

#include <QString>
#include <optional>

// How hard a set felt, from 1 (nothing) to 10 (nothing left), in halves as
// lifters rate it; kept as a weight is, exact to the hundredth, so that a
// value another log wrote (7.25) is kept as it came. 0 is none.
namespace Rpe {

// Whether a lifter may enter it: none, or 1 to 10 in halves.
bool IsEnterable(Weight rpe);

// What a lifter typed: "8", "8.5" or "8,5" in any language; empty, or 0,
// is none. Nothing for anything else (a letter, 11, 7.3, 0.5).
std::optional<Weight> FromUserText(const QString& text);

// A value of another log's export ("8", "8.5", "8,5", rounded to the
// hundredth): from 1 to 10 it is taken as it is, anything else is none.
Weight FromImport(std::optional<Weight> read);

} // namespace Rpe
