/*
 * Copies the plan of a journal's program into journal days. The program is looked up first, its
 * days are matched to complexes through an index, and the planned entries become journal entries
 * whose sets take identifiers from the caller's set.
 */
#include "buildjournaldays.h"

#include "idgenerator.h"
#include "recordindex.h"

namespace {

CJournalPraxisElem JournalEntry(const CPraxisElement& planned, QSet<qint32>& takenSetIds)
{
    CJournalPraxisElem entry;
    entry.id = planned.praxisID;
    entry.SetName(planned.GetName());
    for (const CApproach& plan : planned.approaches) {
        CJournalApproach set;
        set.id = GenerateFreshId(takenSetIds);
        set.countRep = plan.countRepetition;
        set.timeOut = planned.timeOut;
        set.weightDef = plan.weight;
        // The done repetitions and weight keep their default 0, so HasResult() is false for a new
        // set.
        entry.approaches.append(set);
    }
    return entry;
}

} // namespace

bool BuildJournalDays(CProgramElement& journal, const CComplexArray& complexes,
                      QSet<qint32>& takenSetIds)
{
    const CProgram* program =
        journal.programs ? journal.programs->FindById(journal.programId) : nullptr;
    if (!program)
        return false;
    // A program an import made has a day per workout, each its own complex.
    const RecordIndex<CComplex> index(complexes);
    CJournalDayArray days;
    days.reserve(program->days.size());
    for (const CProgramDay& programDay : program->days) {
        CJournalDay day;
        day.id = programDay.complexID;
        // Null for a rest day or an unknown complex; the day is still appended, so journal day k
        // stays program day k.
        const CComplex* complex =
            programDay.IsRestDay() ? nullptr : index.Find(programDay.complexID);
        if (complex) {
            for (const CPraxisElement& planned : complex->entries)
                day.entries.append(JournalEntry(planned, takenSetIds));
        }
        days.append(day);
    }
    journal.days = days;
    return true;
}
