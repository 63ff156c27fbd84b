/*
 * Flattens journals into CSV rows by walking days, entries and sets, where the repeated date,
 * workout and exercise cells are worked out once per level. Ids of days and entries become names
 * through two indexes built before the walk. Bytes is Write run on an in-memory stream.
 */
#include "strongcsvwriter.h"

#include "csvfield.h"
#include "history/historypoint.h"
#include "lang/langdictionary.h"
#include "model/localdates.h"
#include "model/recordindex.h"

namespace {

// The row built in Write must keep this order and these twelve columns.
const char* const kHeader = "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,"
                            "Distance,Seconds,Notes,Workout Notes,RPE\r\n";

} // namespace

QByteArray StrongCsvWriter::Bytes(const ProjectRecords& records)
{
    QByteArray bytes;
    QTextStream out(&bytes);
    Write(records, out);
    // The stream buffers its text, so `bytes` could be returned short without this.
    out.flush();
    return bytes;
}

void StrongCsvWriter::Write(const ProjectRecords& records, QTextStream& out)
{
    out << kHeader;
    const QString unnamed = LangTextOrBuiltIn("IMPORT_WORKOUT_NAME");
    // Found by hash: a history of many workouts, each its own complex, is
    // written in one pass.
    const RecordIndex<CComplex> complexes(records.complexes);
    const RecordIndex<CPraxis> exercises(records.praxis);
    for (const CProgramElement& journal : records.journals) {
        const QDate start = LocalDates::DateOf(journal.startDate);
        for (qsizetype k = 0; k < journal.days.size(); ++k) {
            const CJournalDay& day = journal.days.at(k);
            const CComplex* complex = complexes.Find(day.id);
            // A day's date comes from its position alone: with a Monday start, k = 2 gives
            // Wednesday.
            const QString date =
                start.addDays(k).toString(Qt::ISODate) + QLatin1String(" 00:00:00");
            const QString workout = CsvTextField(complex ? complex->GetName() : unnamed);
            for (const CJournalPraxisElem& entry : day.entries) {
                const CPraxis* exercise = exercises.Find(entry.id);
                // An exercise missing from the records falls back to the name kept in the entry.
                const QString name = CsvTextField(exercise ? exercise->GetName() : entry.GetName());
                qint32 order = 0;
                for (const CJournalApproach& set : entry.approaches) {
                    // A weight without repetitions is no set other logs can read.
                    if (!HistoryPoint::Counts(set.CountRepCompl))
                        continue;
                    // The entry's note once, on its first set.
                    const QString note = order == 0 ? CsvTextField(entry.note) : QString();
                    // Skipped sets take no number: counted, skipped, counted gives 1 and 2.
                    // Duration, Distance, Seconds and Workout Notes stay empty.
                    out << date << ',' << workout << ",," << name << ',' << ++order << ','
                        << set.weightComp.ToText() << ',' << set.CountRepCompl << ",,," << note
                        << ",,";
                    // A zero RPE leaves the last cell empty; its comma is already written.
                    if (set.rpe != 0)
                        out << set.rpe.ToText();
                    out << "\r\n";
                }
            }
        }
    }
}
