/*
 * Gathers broken references and shared identifiers of one project as lines of text, prints them
 * and lets their presence decide the exit status. RunCheck opens the project and passes one
 * QStringList through the Check functions, which append to it and leave the records unchanged, so
 * the order of the calls is the order of the output. References are looked up through a
 * RecordIndex for the kind of record they name. Shared identifiers are gathered in a SharedIds,
 * which has to be filled with Add before Report reads it.
 */
#include "model/recordindex.h"
#include "toolcommands.h"
#include "toolproject.h"

#include <QHash>

namespace {

// Gives kind, identifier and name together, as in program 4 "Base", because neither the name nor
// the identifier alone need be unique in a project that is being checked.
QString Named(const char* kind, const CUnique& record)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(kind))
        .arg(record.id)
        .arg(record.GetName());
}

void CheckComplexes(const ProjectRecords& r, QStringList& problems)
{
    const RecordIndex<CPraxis> exercises(r.praxis);
    for (const CComplex& complex : r.complexes) {
        for (const CPraxisElement& entry : complex.entries) {
            // An entry carries two identifiers, its own and that of the exercise it uses. Only the
            // second is looked up; the message gives both so that the entry can be found.
            if (!exercises.Find(entry.praxisID))
                problems << QStringLiteral("%1: entry %2 names exercise %3, which does not exist")
                                .arg(Named("complex", complex))
                                .arg(entry.id)
                                .arg(entry.praxisID);
        }
    }
}

void CheckPrograms(const ProjectRecords& r, QStringList& problems)
{
    const RecordIndex<CComplex> complexes(r.complexes);
    for (const CProgram& program : r.programs) {
        for (qsizetype k = 0; k < program.days.size(); ++k) {
            const qint32 complexId = program.days.at(k).complexID;
            // The rest day test comes first, so whatever complexID a rest day holds is not
            // reported. k counts from 0 and the message from 1.
            if (!program.days.at(k).IsRestDay() && !complexes.Find(complexId))
                problems << QStringLiteral("%1: day %2 names complex %3, which does not exist")
                                .arg(Named("program", program))
                                .arg(k + 1)
                                .arg(complexId);
        }
    }
}

void CheckJournals(const ProjectRecords& r, QStringList& problems)
{
    const RecordIndex<CComplex> complexes(r.complexes);
    const RecordIndex<CPraxis> exercises(r.praxis);
    const RecordIndex<CProgram> programs(r.programs);
    for (const CProgramElement& journal : r.journals) {
        const QString name = Named("journal", journal);
        if (!programs.Find(journal.programId))
            problems
                << QStringLiteral("%1: program %2 does not exist").arg(name).arg(journal.programId);
        for (qsizetype k = 0; k < journal.days.size(); ++k) {
            const CJournalDay& day = journal.days.at(k);
            // The id of a journal day is that of its complex, not one of the day itself.
            if (!day.IsRestDay() && !complexes.Find(day.id))
                problems << QStringLiteral("%1: day %2 names complex %3, which does not exist")
                                .arg(name)
                                .arg(k + 1)
                                .arg(day.id);
            // Stands outside the rest day test: entries are checked even on a rest day or on a day
            // whose complex is missing. Here id names the exercise, the part that praxisID plays
            // in the entry of a complex.
            for (const CJournalPraxisElem& entry : day.entries) {
                if (!exercises.Find(entry.id))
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

// Every identifier that more than one record of a kind carries, in the order
// first met: "identifier <id> is shared by <n> <what>: <record>, <record>".
class SharedIds
{
public:
    void Add(qint32 id, const QString& record)
    {
        // Has to be asked before the line below, whose operator[] creates the missing key. Adding
        // 7, 3 and 7 leaves 7, 3 in m_order and two records under 7.
        if (!m_records.contains(id))
            m_order << id;
        m_records[id] << record;
    }

    // `where` comes before each line (the record whose parts they are).
    void Report(const QString& where, const char* what, QStringList& problems) const
    {
        // The last two texts go in through a single arg call, so a percent sign in a record's name
        // is not taken for a placeholder.
        for (qint32 id : m_order) {
            const QStringList& records = m_records.value(id);
            if (records.size() > 1)
                problems << where +
                                QStringLiteral("identifier %1 is shared by %2 %3: %4")
                                    .arg(id)
                                    .arg(records.size())
                                    .arg(QLatin1String(what), records.join(QLatin1String(", ")));
        }
    }

private:
    // QHash iterates in no fixed order; this list, with each identifier once, keeps the report the
    // same from run to run.
    QList<qint32> m_order;
    QHash<qint32, QStringList> m_records;
};

QString Quoted(const CUnique& record)
{
    return u'"' + record.GetName() + u'"';
}

// Each call fills a SharedIds of its own, so identifiers are compared only within the array passed
// in. Two exercises "Row" and "Press" with identifier 7 give: identifier 7 is shared by 2
// exercises: "Row", "Press".
template <typename Array>
void CheckSharedIds(const Array& records, const QString& where, const char* what,
                    QStringList& problems)
{
    SharedIds shared;
    for (const auto& record : records)
        shared.Add(record.id, Quoted(record));
    shared.Report(where, what, problems);
}

// A project holds many sets: only those whose identifier is shared are named.
void CheckSharedSetIds(const CProgramElemArray& journals, QStringList& problems)
{
    QHash<qint32, int> counts;
    // Both passes go through this one walk and so see the same sets in the same order. Visitors
    // get the day and the set as positions from 0.
    const auto walk = [&journals](const auto& visit) {
        for (const CProgramElement& journal : journals) {
            for (qsizetype k = 0; k < journal.days.size(); ++k) {
                for (const CJournalPraxisElem& entry : journal.days.at(k).entries) {
                    for (qsizetype n = 0; n < entry.approaches.size(); ++n)
                        visit(journal, k, entry, n);
                }
            }
        }
    };
    walk([&counts](const CProgramElement&, qsizetype, const CJournalPraxisElem& entry,
                   qsizetype n) { ++counts[entry.approaches.at(n).id]; });
    SharedIds sets;
    walk([&](const CProgramElement& journal, qsizetype k, const CJournalPraxisElem& entry,
             qsizetype n) {
        const qint32 id = entry.approaches.at(n).id;
        // Counting first means that the long description is built only for sets that will be
        // reported, not for every set of every journal.
        if (counts.value(id) > 1)
            sets.Add(id, QStringLiteral("%1 day %2 entry \"%3\" set %4")
                             .arg(Named("journal", journal))
                             .arg(k + 1)
                             .arg(entry.GetName())
                             .arg(n));
    });
    sets.Report(QString(), "journal sets", problems);
}

// Entries are told apart within their complex; journal sets are found by
// their identifier among all journals, so theirs must differ across journals.
void CheckDuplicates(const ProjectRecords& r, QStringList& problems)
{
    CheckSharedIds(r.praxis, QString(), "exercises", problems);
    CheckSharedIds(r.complexes, QString(), "complexes", problems);
    // One call per complex: entry 1 may occur in two complexes, but not twice in the same one.
    for (const CComplex& complex : r.complexes)
        CheckSharedIds(complex.entries, Named("complex", complex) + QStringLiteral(": "), "entries",
                       problems);
    CheckSharedIds(r.programs, QString(), "programs", problems);
    CheckSharedIds(r.journals, QString(), "journals", problems);
    CheckSharedSetIds(r.journals, problems);
}

} // namespace

// qxtool check FILE: one line per reference that names nothing, then one per
// identifier that records of one kind share.
int RunCheck(const ToolCommandContext& context)
{
    ToolProject project;
    const ToolProject::Exit exit = project.Open(context, 1, 1, "check FILE", true);
    if (exit == ToolProject::Unusable)
        return exit;
    QStringList problems;
    CheckComplexes(project.records, problems);
    CheckPrograms(project.records, problems);
    CheckJournals(project.records, problems);
    CheckDuplicates(project.records, problems);
    for (const QString& problem : problems)
        context.out << problem << '\n';
    // Without problems the status of Open stands, so a project that was read only in part is still
    // told apart from a whole one.
    return problems.isEmpty() ? exit : ToolProject::ReadInPart;
}
