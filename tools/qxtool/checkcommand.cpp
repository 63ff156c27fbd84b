#include "toolcommands.h"
#include "toolproject.h"

namespace {

QString Named(const char* kind, const CUnique& record)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(kind))
        .arg(record.id)
        .arg(record.GetName());
}

void CheckComplexes(const ProjectRecords& r, QStringList& problems)
{
    for (const CComplex& complex : r.complexes) {
        for (const CPraxisElement& entry : complex.entries) {
            if (!r.praxis.FindById(entry.praxisID))
                problems << QStringLiteral("%1: entry %2 names exercise %3, which does not exist")
                                .arg(Named("complex", complex))
                                .arg(entry.id)
                                .arg(entry.praxisID);
        }
    }
}

void CheckPrograms(const ProjectRecords& r, QStringList& problems)
{
    for (const CProgram& program : r.programs) {
        for (qsizetype k = 0; k < program.days.size(); ++k) {
            const qint32 complexId = program.days.at(k).complexID;
            if (!program.days.at(k).IsRestDay() && !r.complexes.FindById(complexId))
                problems << QStringLiteral("%1: day %2 names complex %3, which does not exist")
                                .arg(Named("program", program))
                                .arg(k + 1)
                                .arg(complexId);
        }
    }
}

void CheckJournals(const ProjectRecords& r, QStringList& problems)
{
    for (const CProgramElement& journal : r.journals) {
        const QString name = Named("journal", journal);
        if (!r.programs.FindById(journal.programId))
            problems
                << QStringLiteral("%1: program %2 does not exist").arg(name).arg(journal.programId);
        for (qsizetype k = 0; k < journal.days.size(); ++k) {
            const CJournalDay& day = journal.days.at(k);
            if (!day.IsRestDay() && !r.complexes.FindById(day.id))
                problems << QStringLiteral("%1: day %2 names complex %3, which does not exist")
                                .arg(name)
                                .arg(k + 1)
                                .arg(day.id);
            for (const CJournalPraxisElem& entry : day.entries) {
                if (!r.praxis.FindById(entry.id))
                    problems << QStringLiteral("%1: day %2 entry \"%3\" names exercise %4, which "
                                               "does not exist")
                                    .arg(name)
                                    .arg(k + 1)
                                    .arg(entry.GetName())
                                    .arg(entry.id);
            }
        }
    }
}

} // namespace

// qxtool check FILE: one line per reference that names nothing.
int RunCheck(const ToolCommandContext& context)
{
    ToolProject project;
    const ToolProject::Exit exit = project.Open(context, 1, 1, "check FILE", false);
    if (exit == ToolProject::Unusable)
        return exit;
    QStringList problems;
    CheckComplexes(project.records, problems);
    CheckPrograms(project.records, problems);
    CheckJournals(project.records, problems);
    for (const QString& problem : problems)
        context.out << problem << '\n';
    return problems.isEmpty() ? exit : ToolProject::ReadInPart;
}
