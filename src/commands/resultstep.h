#pragma once

#include "model/weight.h"

class CProgramElemArray;

// The results of one journal set (reps and weight done) changed, found again
// by the set's identifier among the journal days of its date.
class ResultStep
{
public:
    struct Result
    {
        qint32 reps = 0;
        Weight weight;
    };

    ResultStep(qint64 date, qint32 setId, Result before, Result after)
        : m_date(date), m_setId(setId), m_before(before), m_after(after)
    {
    }

    void Apply(CProgramElemArray& journals, bool forward) const;

private:
    qint64 m_date;
    qint32 m_setId;
    Result m_before;
    Result m_after;
};
