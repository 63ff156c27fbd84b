#pragma once

#include "complex.h"
#include "programelement.h"

#include <QSet>

// Lays out a journal being started from its program (found by `programId` in
// `journal.programs`): one journal day per program day, in order, falling on
// the start date + k days; for a training day one entry per exercise entry of
// the day's complex and one set per planned set, with the plan copied and
// nothing done yet. A rest day becomes a day with identifier -1 and no
// entries. A day whose complex is not in `complexes` (only a file edited by
// hand names one) keeps that identifier and has no entries.
//
// Every set gets a fresh non-zero identifier that is not in `takenSetIds`
// (the sets of the journals that exist) and not used twice in the journal,
// so an edit found by its set identifier reaches exactly one set; the new
// identifiers are added to `takenSetIds`. Replaces the journal's days. False,
// with nothing changed, when the journal's program is not found.
bool BuildJournalDays(CProgramElement& journal, const CComplexArray& complexes,
                      QSet<qint32>& takenSetIds);
