#pragma once

#include "exercisepicture.h"
#include "unique.h"
#include "uniqueelemarray.h"

#include <memory>

// An exercise of the catalogue. Copies share one picture object; the picture is
// released when the last record holding it goes.
class CPraxis : public CUnique
{
public:
    std::shared_ptr<const ExercisePicture> picture;
    QString muscle;
    QString descr;
};

using CPraxisArray = CUniqueElemArray<CPraxis>;
