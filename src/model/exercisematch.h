#pragma once

#include "praxis.h"

#include <QList>
#include <QString>

// Finds exercises as a command line names them: by identifier or by name.
class ExerciseMatch
{
public:
    // The exercise whose identifier `wanted` is, else every exercise with
    // exactly that name, in catalogue order.
    static QList<const CPraxis*> Find(const CPraxisArray& exercises, const QString& wanted);
};
