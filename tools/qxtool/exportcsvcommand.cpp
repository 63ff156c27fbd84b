/*
 * Flattens the journals of a project into CSV, one row for each set, going from journal to day to
 * exercise entry to approach. WriteJournal builds the eleven fields of a row, and CsvRow quotes
 * and joins them. The order of the fields in WriteJournal must match the header line in
 * RunExportCsv. An entry without approaches gives no row.
 */
#include "model/localdates.h"
#include "toolcommands.h"
#include "toolproject.h"

namespace {

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote or a line
// break, with quotes doubled.
QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: a"b becomes "a""b".
    QString quoted = text;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

void CsvRow(QTextStream& out, const QStringList& fields)
{
    // Each field is quoted before the join; quoting the joined row would take the separating
    // commas for text.
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted << CsvField(field);
    out << quoted.join(u',') << "\r\n";
}

void WriteJournal(QTextStream& out, const CProgramElement& journal, const CComplexArray& complexes)
{
    const QDate start = LocalDates::DateOf(journal.startDate);
    for (qsizetype k = 0; k < journal.days.size(); ++k) {
        const CJournalDay& day = journal.days.at(k);
        // Null when no complex has this id; the row is then kept with an empty complex name.
        const CComplex* complex = complexes.FindById(day.id);
        // The position of a day gives its date: index 2 is two days after the start and is printed
        // as day 3.
        const QString date = start.addDays(k).toString(Qt::ISODate);
        for (const CJournalPraxisElem& entry : day.entries) {
            for (qsizetype set = 0; set < entry.approaches.size(); ++set) {
                const CJournalApproach& a = entry.approaches.at(set);
                CsvRow(out, {journal.GetName(), date, QString::number(k + 1),
                             complex ? complex->GetName() : QString(), entry.GetName(),
                             QString::number(set), QString::number(a.countRep),
                             QString::fromLatin1(a.weightDef.ToText()), QString::number(a.timeOut),
                             QString::number(a.CountRepCompl),
                             QString::fromLatin1(a.weightComp.ToText())});
            }
        }
    }
}

} // namespace

// qxtool export-csv FILE: one row per journal set, for spreadsheets.
int RunExportCsv(const ToolCommandContext& context)
{
    ToolProject project;
    const ToolProject::Exit exit = project.Open(context, 1, 1, "export-csv FILE", false);
    if (exit == ToolProject::Unusable)
        return exit;
    context.out << "journal,date,day,complex,exercise,set,planned_reps,planned_weight,rest_min,"
                   "done_reps,done_weight\r\n";
    for (const CProgramElement& journal : project.records.journals)
        WriteJournal(context.out, journal, project.records.complexes);
    return exit;
}
