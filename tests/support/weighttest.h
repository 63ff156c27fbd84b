#pragma once

#include "model/weight.h"

#include <cstring>

// How QCOMPARE shows a weight that differs: as the file writes it.
inline char* toString(const Weight& weight)
{
    return qstrdup(weight.ToText().constData());
}
