#pragma once

#include "unique.h"
#include "uniqueelemarray.h"

#include <QImage>
#include <memory>

// An exercise of the catalogue. Copies share one picture object; the picture is
// released when the last record holding it goes.
class CPraxis : public CUnique
{
public:
    std::shared_ptr<const QImage> picture;
    QString muscle;
    QString descr;
};

using CPraxisArray = CUniqueElemArray<CPraxis>;
