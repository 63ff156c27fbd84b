#pragma once

// An exercise of the catalogue, and the array of them.

#include "exercisepicture.h"
#include "unique.h"
#include "uniqueelemarray.h"

#include <memory>

// Copies share one picture object; the picture is released when the last record
// holding it goes.
class CPraxis : public CUnique
{
public:
    std::shared_ptr<const ExercisePicture> picture;
    QString muscle;
    QString descr;
};

using CPraxisArray = CUniqueElemArray<CPraxis>;
