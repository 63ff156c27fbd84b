#pragma once

#include "model/complex.h"
#include "model/praxis.h"
#include "model/program.h"
#include "model/programelemarray.h"

// The four record arrays of one project: exercises, complexes, programs and
// journals. The document owns one; the project file reads into and writes from it.
class ProjectRecords
{
public:
    void Clear()
    {
        praxis.clear();
        complexes.clear();
        programs.clear();
        journals.clear();
    }

    CPraxisArray praxis;
    CComplexArray complexes;
    CProgramArray programs;
    CProgramElemArray journals;
};
