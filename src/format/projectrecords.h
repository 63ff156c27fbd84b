#pragma once

#include "model/complex.h"
#include "model/praxis.h"
#include "model/program.h"
#include "model/programelemarray.h"

#include <algorithm>

// The four record arrays of one project: exercises, complexes, programs and
// journals. The document owns one; the project file reads into and writes from it.
class ProjectRecords
{
public:
    bool IsEmpty() const
    {
        return praxis.isEmpty() && complexes.isEmpty() && programs.isEmpty() && journals.isEmpty();
    }
    void Clear()
    {
        praxis.clear();
        complexes.clear();
        programs.clear();
        journals.clear();
    }

    // A journal looks its program up in the programs of the project that
    // holds it, or is to hold it (one being read, made or added).
    void Link(CProgramElement& journal) const { journal.programs = &programs; }
    // Every journal of `journals` (this project's own, or those about to
    // become its) linked here. The array is written only when a journal is
    // not linked yet, so that one the history shares is not copied for it.
    void Link(CProgramElemArray& journals) const
    {
        if (std::all_of(journals.cbegin(), journals.cend(), [this](const CProgramElement& journal) {
                return journal.programs == &programs;
            }))
            return;
        for (CProgramElement& journal : journals)
            Link(journal);
    }

    CPraxisArray praxis;
    CComplexArray complexes;
    CProgramArray programs;
    CProgramElemArray journals;
};
