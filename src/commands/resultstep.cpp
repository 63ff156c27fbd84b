/*
 * Writes a set's stored reps and weight, before or after, and does nothing if the set is gone.
 */
#include "resultstep.h"

#include "model/programelemarray.h"

void ResultStep::Apply(CProgramElemArray& journals, bool forward) const
{
    CJournalApproach* set = journals.FindApproachOnDate(m_setId, m_date);
    if (!set)
        return;
    const Result& result = forward ? m_after : m_before;
    set->CountRepCompl = result.reps;
    set->weightComp = result.weight;
}
