/*
 * Writes one CSV row per journal set, or leaves the whole output to StrongCsvWriter when the
 * strong format is asked for. RunExportCsv settles the format, opens the project, writes the
 * header and then calls WriteJournal for each journal, with one index of complexes for all of
 * them.
 */
#include "import/csvfield.h"
#include "import/strongcsvwriter.h"
#include "model/localdates.h"
#include "model/recordindex.h"
#include "toolcommands.h"
#include "toolproject.h"

namespace {

// One row of fields already written as CSV fields.
void CsvRow(QTextStream& out, const QStringList& fields)
{
    out << fields.join(u',') << "\r\n";
}

// The names are texts the user typed (CsvTextField); numbers and dates hold
// nothing to quote.
void WriteJournal(QTextStream& out, const CProgramElement& journal,
                  const RecordIndex<CComplex>& complexes)
{
    // Days are stored without dates: the day at k falls k calendar days after the start, so k = 2
    // is day 3, two days later.
    const QDate start = LocalDates::DateOf(journal.startDate);
    const QString journalName = CsvTextField(journal.GetName());
    for (qsizetype k = 0; k < journal.days.size(); ++k) {
        const CJournalDay& day = journal.days.at(k);
        const CComplex* complex = complexes.Find(day.id);
        // A day whose id finds no complex still gets its rows, with an empty name passed on in
        // this column.
        const QString complexName = CsvTextField(complex ? complex->GetName() : QString());
        const QString date = start.addDays(k).toString(Qt::ISODate);
        for (const CJournalPraxisElem& entry : day.entries) {
            const QString exerciseName = CsvTextField(entry.GetName());
            // An entry without sets leaves no row.
            for (qsizetype set = 0; set < entry.approaches.size(); ++set) {
                const CJournalApproach& a = entry.approaches.at(set);
                // These eleven fields follow the header in RunExportCsv; a column changed here
                // must change there too. Sets are numbered from 0, days from 1.
                CsvRow(out,
                       {journalName, date, QString::number(k + 1), complexName, exerciseName,
                        QString::number(set), QString::number(a.countRep),
                        QString::fromLatin1(a.weightDef.ToText()),
                        QString::fromLatin1(a.timeOut.ToText()), QString::number(a.CountRepCompl),
                        QString::fromLatin1(a.weightComp.ToText())});
            }
        }
    }
}

} // namespace

// qxtool export-csv FILE: one row per journal set, for spreadsheets; with
// --format strong the history in Strong's layout, for other training logs.
int RunExportCsv(const ToolCommandContext& context)
{
    // An option that was not given compares unequal, so strong is then false and the test below
    // lets the plain layout through.
    const bool strong = context.format == QLatin1String("strong");
    if (context.format && !strong) {
        context.err << "qxtool: export-csv writes no format '" << *context.format
                    << "' (only strong)\n";
        return ToolProject::Unusable;
    }
    ToolProject project;
    const ToolProject::Exit exit =
        project.Open(context, 1, 1, "export-csv FILE [--format strong]", false);
    if (exit == ToolProject::Unusable)
        return exit;
    if (strong) {
        StrongCsvWriter::Write(project.records, context.out);
        return exit;
    }
    context.out << "journal,date,day,complex,exercise,set,planned_reps,planned_weight,rest_min,"
                   "done_reps,done_weight\r\n";
    const RecordIndex<CComplex> complexes(project.records.complexes);
    for (const CProgramElement& journal : project.records.journals)
        WriteJournal(context.out, journal, complexes);
    return exit;
}
