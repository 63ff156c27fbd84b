#include "printsheets.h"

#include "history/lastsessions.h"
#include "htmlsheet.h"
#include "lang/daytexts.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "model/journalday.h"
#include "model/localdates.h"
#include "model/platetexts.h"

namespace PrintSheets {

namespace {

// A label of the window used as a column header: without its colon.
QString Caption(const char* key)
{
    QString text = LangText(key).trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// A planned value as the lists show it: "-" for none.
QString PlannedValue(qint32 value)
{
    return value == -1 ? QStringLiteral("-") : QString::number(value);
}

// A weight with its decimals, in the language's way of writing them.
QString WeightText(Weight weight)
{
    return weight.Text(LangLocale::Current());
}

QString PlannedValue(Weight value)
{
    return value == -1 ? QStringLiteral("-") : WeightText(value);
}

// "10 × 50": repetitions times weight of a planned set.
QString SetText(const CApproach& set)
{
    return PlannedValue(set.countRepetition) + QStringLiteral(" × ") + PlannedValue(set.weight);
}

// The set an exercise's set at `position` is compared with, as the day pane
// shows it: "8 × 62.5", "–" when there was no earlier session.
QString LastTimeText(const LastSession& last, qsizetype position)
{
    const LastSession::Set* set = last.ForPosition(position);
    return set ? set->Text(LangLocale::Current()) : QStringLiteral("–");
}

// An entry and its sets on one line: "Squat: 10 × 50, 8 × 60".
QString EntryLine(const CPraxisElement& entry)
{
    QStringList sets;
    for (const CApproach& set : entry.approaches)
        sets << SetText(set);
    return sets.isEmpty()
               ? entry.GetName()
               : entry.GetName() + QStringLiteral(": ") + sets.join(QStringLiteral(", "));
}

// The name of a journal day's complex; one no longer in the project (only a
// file edited by hand gets there) by its identifier, as the day pane shows it.
QString DayComplexText(const CJournalDay& day, const CComplexArray& complexes)
{
    const CComplex* complex = complexes.FindById(day.id);
    return complex ? complex->GetName() : QStringLiteral("[%1]").arg(day.id);
}

void AddWorkoutDay(HtmlSheet& sheet, const QString& journalName, const CJournalDay& day,
                   const CComplexArray& complexes, const LastSessions& last,
                   const PlateCalculator& plates)
{
    if (day.IsRestDay()) {
        sheet.AddHeading(journalName + QStringLiteral(" — ") + LangText("PROGRAM_DAY_RELAX"));
        return;
    }
    sheet.AddHeading(journalName + QStringLiteral(" — ") + DayComplexText(day, complexes));
    if (day.entries.isEmpty())
        return;
    // The planned columns as wide as their texts, those to write in wide
    // enough for a hand.
    sheet.BeginTable({{Caption("JOURNAL_DAY_COL_PRAXIS"), 0},
                      {Caption("JOURNAL_DAY_NUM_APPROACH"), 0},
                      {Caption("JOURNAL_DAY_REPET"), 0},
                      {Caption("JOURNAL_DAY_WEIGHT"), 0},
                      {Caption("JOURNAL_PLATES_COLUMN"), 0},
                      {Caption("PRAX_ELEM_COL_TIMEOUT"), 0},
                      {Caption("JOURNAL_DAY_LAST_TIME"), 0},
                      {Caption("JOURNAL_DAY_REPET_COMPL"), 18},
                      {Caption("JOURNAL_DAY_WEIGHT_COMPL"), 18},
                      {Caption("JOURNAL_DAY_RPE"), 10}});
    for (const CJournalPraxisElem& entry : day.entries) {
        if (entry.approaches.isEmpty()) {
            sheet.AddRow({entry.GetName(), QStringLiteral("-"), QStringLiteral("-"),
                          QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                          QStringLiteral("-"), QString(), QString(), QString()});
            continue;
        }
        const LastSession session = last.Of(entry.id);
        for (qsizetype k = 0; k < entry.approaches.size(); ++k) {
            const CJournalApproach& set = entry.approaches.at(k);
            // What was done is printed; a set without a result leaves room for a pen.
            const bool done = set.HasResult();
            sheet.AddRow({k == 0 ? entry.GetName() : QString(), QString::number(k + 1),
                          QString::number(set.countRep), WeightText(set.weightDef),
                          PlateTexts::Plates(plates, PlateTexts::WeightOnTheBar(set)),
                          WeightText(set.timeOut), LastTimeText(session, k),
                          done ? QString::number(set.CountRepCompl) : QString(),
                          done ? WeightText(set.weightComp) : QString(),
                          set.rpe == 0 ? QString() : WeightText(set.rpe)});
        }
    }
    sheet.EndTable();
    // The notes below the sets, each under its exercise's name.
    for (const CJournalPraxisElem& entry : day.entries) {
        if (!entry.note.isEmpty())
            sheet.AddField(LangText("JOURNAL_DAY_NOTE").arg(entry.GetName()), entry.note);
    }
}

} // namespace

QString ComplexSheet(const CComplex& complex)
{
    HtmlSheet sheet(complex.GetName());
    sheet.AddField(LangText("COMPLEX_MUSCLE_STATIC"), complex.muscle);
    sheet.BeginTable({{Caption("PRAX_ELEM_COL_NAME"), 40},
                      {Caption("PRAX_ELEM_COL_APPROACH_NUM"), 12},
                      {Caption("PRAX_ELEM_COL_REPET_NUM"), 16},
                      {Caption("PRAX_ELEM_COL_WEIGHT_NUM"), 16},
                      {Caption("PRAX_ELEM_COL_TIMEOUT"), 16}});
    for (const CPraxisElement& entry : complex.entries) {
        const QString timeOut = WeightText(entry.timeOut);
        if (entry.approaches.isEmpty()) {
            sheet.AddRow({entry.GetName(), QStringLiteral("-"), QStringLiteral("-"),
                          QStringLiteral("-"), timeOut});
            continue;
        }
        for (qsizetype k = 0; k < entry.approaches.size(); ++k) {
            const CApproach& set = entry.approaches.at(k);
            sheet.AddRow({k == 0 ? entry.GetName() : QString(), QString::number(k + 1),
                          PlannedValue(set.countRepetition), PlannedValue(set.weight), timeOut});
        }
    }
    sheet.EndTable();
    return sheet.Html();
}

QString ProgramSheet(const CProgram& program, const CComplexArray& complexes)
{
    HtmlSheet sheet(program.GetName());
    sheet.AddField(LangText("PROGRAM_DURATION_STATIC"), DayTexts::Duration(program.days.size()));
    sheet.BeginTable({{Caption("PROGRAM_DAY_STATIC"), 12},
                      {Caption("COMPLEX_COL_NAME"), 25},
                      {Caption("COMPLEX_COL_LIST_PRAXIS"), 0}});
    for (qsizetype i = 0; i < program.days.size(); ++i) {
        const QString label = DayTexts::DayLabel(i + 1);
        // A complex that is not in the project shows as a rest day, as in the days list.
        const CComplex* complex = program.days.at(i).IsRestDay()
                                      ? nullptr
                                      : complexes.FindById(program.days.at(i).complexID);
        if (!complex) {
            sheet.AddRow({label, LangText("PROGRAM_DAY_RELAX"), QString()});
            continue;
        }
        QStringList entries;
        for (const CPraxisElement& entry : complex->entries)
            entries << EntryLine(entry);
        sheet.AddRow({label, complex->GetName(), entries.join(QLatin1Char('\n'))});
    }
    sheet.EndTable();
    return sheet.Html();
}

QString WorkoutSheet(qint64 date, const QStringList& journalNames,
                     const QList<const CJournalDay*>& days, const CComplexArray& complexes,
                     const LastSessions& last, const PlateCalculator& plates)
{
    // Printed to a file, "Spring 2026-03-10.pdf": the date as file names sort.
    QStringList journals = journalNames;
    journals.removeDuplicates();
    const QString fileTitle =
        journals.join(QStringLiteral(", ")) + u' ' + LocalDates::DateOf(date).toString(Qt::ISODate);
    HtmlSheet sheet(LocalDates::DateText(date, LangLocale::Current()), fileTitle);
    for (qsizetype i = 0; i < days.size() && i < journalNames.size(); ++i)
        AddWorkoutDay(sheet, journalNames.at(i), *days.at(i), complexes, last, plates);
    return sheet.Html();
}

QSize PrintedPictureSize(QSize size)
{
    if (size.width() <= kPictureBox.width() && size.height() <= kPictureBox.height())
        return size;
    return size.scaled(kPictureBox, Qt::KeepAspectRatio);
}

QString PraxisSheet(const CPraxis& praxis)
{
    HtmlSheet sheet(praxis.GetName());
    sheet.AddField(LangText("PRAXIS_MUSCLE_STATIC"), praxis.muscle);
    sheet.AddField(LangText("PRAXIS_DESCR_STATIC"), QString());
    sheet.AddText(praxis.descr);
    if (praxis.picture && praxis.picture->CanShow())
        sheet.AddImage(QLatin1String(kPictureResource),
                       PrintedPictureSize(praxis.picture->Image().size()));
    return sheet.Html();
}

} // namespace PrintSheets
