/*
 * Checks that edits to a project's records are stored, undone and redone exactly, with the
 * document's history, changed state and prompts following along. A small project is built in
 * memory before a test runs and handed to the document. A table pairs edits with the text lines
 * they should remove and add; one data-driven test applies an edit, compares described records and
 * written bytes, then undoes, redoes and undoes it. The other tests cover edits without effect,
 * refusals, the clean state, opening and closing, and a change of code page. Expected lines
 * contain the fixture's positions and identifiers, so both must change together.
 */
#include "commands/projectedits.h"
#include "document/commandname.h"
#include "documenttest.h"
#include "format/projectwriter.h"
#include "model/buildjournaldays.h"
#include "plannedentry.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <functional>
#include <tuple>

namespace {

using Edit = std::function<bool(ProjectEdits&, const ProjectRecords&)>;

// Identifiers are grouped by kind: exercises from 11, complexes from 21, programs from 31 and
// journals from 41. A number in an expected line therefore tells which kind of record it belongs
// to; new cases should keep to this and avoid the numbers the fixture already uses.
constexpr qint32 kSquat = 11;
constexpr qint32 kCurl = 12;
constexpr qint32 kLegs = 21;
constexpr qint32 kArms = 22;
constexpr qint32 kFrozen = 31; // the program of the journal
constexpr qint32 kFree = 32;
constexpr qint32 kJournal = 41;
constexpr qint64 kStart = 1773068400; // the journal's first day
// In seconds, like kStart. The second journal starts at 1773068400 + 604800 = 1773673200, the
// number the expected lines of the table spell out.
constexpr qint64 kWeek = 7 * 86400;

// Fields other than the identifier and name keep their defaults, so a record made here is
// described by its shortest line, such as "exercise 3: 13 Row". The name is read as Latin-1, so a
// Cyrillic name can't be passed in this way.
template <typename Record> Record Named(qint32 id, const char* name)
{
    Record record;
    record.id = id;
    record.SetName(QLatin1String(name));
    return record;
}

// The days keep the order of the list, and CProgramDay::RestDay in it makes a rest day: {22,
// RestDay, 22} is described as "22 rest 22". An empty list gives a program without days.
CProgram Program(qint32 id, const char* name, const QList<qint32>& days)
{
    CProgram program = Named<CProgram>(id, name);
    for (qint32 complexId : days) {
        CProgramDay day;
        day.complexID = complexId;
        program.days.append(day);
    }
    return program;
}

// The set identifiers of the journal's first day, in order.
QList<qint32> FirstDaySets(const ProjectRecords& records)
{
    // Set identifiers are drawn while the journal is built, so the cases look them up here instead
    // of writing them as constants. The first journal must exist and have a day, as at(0) does not
    // check for an empty list in a release build.
    QList<qint32> ids;
    for (const CJournalPraxisElem& entry : records.journals.at(0).days.at(0).entries) {
        for (const CJournalApproach& set : entry.approaches)
            ids.append(set.id);
    }
    return ids;
}

QString Sets(const CApproachArray& sets)
{
    // Planned sets as repetitions x weight: {12, 12.5}, {10, 15} and {8, 20} give "12x12.5 10x15
    // 8x20". No sets give an empty text.
    QStringList texts;
    for (const CApproach& set : sets)
        texts << QStringLiteral("%1x%2").arg(set.countRepetition).arg(set.weight.ToText());
    return texts.join(u' ');
}

// A journal day's sets as planned/done, and the RPE where there is one:
// "10x60/10x60@8.5 8x70/0x0".
QString Sets(const CJournalApproachArray& sets)
{
    QStringList texts;
    for (const CJournalApproach& set : sets) {
        texts << QStringLiteral("%1x%2/%3x%4")
                     .arg(set.countRep)
                     .arg(set.weightDef.ToText())
                     .arg(set.CountRepCompl)
                     .arg(set.weightComp.ToText());
        // An RPE of 0 stands for none and is left out, so a set that never had one and a set whose
        // RPE was taken away are described alike.
        if (set.rpe != 0)
            texts.last() += u'@' + QString::fromLatin1(set.rpe.ToText());
    }
    return texts.join(u' ');
}

// Every record as a line that says where it is in its array and what it
// holds, in a form that does not depend on the identifiers drawn for
// entries and sets: "complex 1: 22 Arms: Curl(12) rest 1: 12x10; ...".
QStringList Describe(const ProjectRecords& records)
{
    // The position in the array is part of the lines on purpose: a record that an undo puts back
    // in another place gives a different description even when its contents are right.
    QStringList lines;
    for (qsizetype i = 0; i < records.praxis.size(); ++i) {
        const CPraxis& praxis = records.praxis.at(i);
        QString line =
            QStringLiteral("exercise %1: %2 %3").arg(i).arg(praxis.id).arg(praxis.GetName());
        // Optional parts appear when they are set, which keeps the expected lines of the table
        // short and makes a newly set muscle or description show as a changed line.
        if (!praxis.muscle.isEmpty())
            line += QStringLiteral(", muscle ") + praxis.muscle;
        if (!praxis.descr.isEmpty())
            line += QStringLiteral(", description ") + praxis.descr;
        // Just the size of the picture is described; whether its contents come back is left to the
        // comparison of the written bytes.
        if (praxis.picture)
            line += QStringLiteral(", picture %1x%2")
                        .arg(praxis.picture->Image().width())
                        .arg(praxis.picture->Image().height());
        lines << line;
    }
    for (qsizetype i = 0; i < records.complexes.size(); ++i) {
        const CComplex& complex = records.complexes.at(i);
        QString line =
            QStringLiteral("complex %1: %2 %3").arg(i).arg(complex.id).arg(complex.GetName());
        if (!complex.muscle.isEmpty())
            line += QStringLiteral(", muscle ") + complex.muscle;
        QStringList entries;
        // An entry is shown with the identifier of its exercise, not with its own, which is drawn.
        // The rest time is written in the C locale, so 1.5 has a point whatever the language of
        // the machine.
        for (const CPraxisElement& entry : complex.entries)
            entries << QStringLiteral("%1(%2) rest %3: %4")
                           .arg(entry.GetName())
                           .arg(entry.praxisID)
                           .arg(entry.timeOut.Text(QLocale::c()))
                           .arg(Sets(entry.approaches));
        if (!entries.isEmpty())
            line += QStringLiteral(": ") + entries.join(QStringLiteral("; "));
        lines << line;
    }
    for (qsizetype i = 0; i < records.programs.size(); ++i) {
        const CProgram& program = records.programs.at(i);
        QStringList days;
        // A day is its complex's identifier or "rest", so the days of a program read as one
        // sequence, such as "22 rest 22", in which a moved day shows.
        for (const CProgramDay& day : program.days)
            days << (day.IsRestDay() ? QStringLiteral("rest") : QString::number(day.complexID));
        QString line =
            QStringLiteral("program %1: %2 %3").arg(i).arg(program.id).arg(program.GetName());
        if (!days.isEmpty())
            line += QStringLiteral(": ") + days.join(u' ');
        lines << line;
    }
    for (qsizetype i = 0; i < records.journals.size(); ++i) {
        const CProgramElement& journal = records.journals.at(i);
        // The journal and its days get separate lines, so a stored result, RPE or note changes the
        // line of that one day and leaves the others out of the difference.
        lines << QStringLiteral("journal %1: %2 %3, program %4, start %5")
                     .arg(i)
                     .arg(journal.id)
                     .arg(journal.GetName())
                     .arg(journal.programId)
                     .arg(journal.startDate);
        for (qsizetype k = 0; k < journal.days.size(); ++k) {
            const CJournalDay& day = journal.days.at(k);
            QStringList entries;
            // In a journal the entry's id is the number of the exercise, as in "Squat(11)", unlike
            // the entries of a complex above, where praxisID holds it.
            for (const CJournalPraxisElem& entry : day.entries)
                entries << QStringLiteral("%1(%2) %3%4")
                               .arg(entry.GetName())
                               .arg(entry.id)
                               .arg(Sets(entry.approaches))
                               .arg(entry.note.isEmpty() ? QString()
                                                         : QStringLiteral(" note ") + entry.note);
            // The number before the colon is the complex the day was built from: "journal 0 day 0:
            // 21: Squat(11) ..." is a day of Legs.
            lines << QStringLiteral("journal %1 day %2: %3")
                         .arg(i)
                         .arg(k)
                         .arg(day.IsRestDay() ? QStringLiteral("rest")
                                              : QString::number(day.id) + QStringLiteral(": ") +
                                                    entries.join(QStringLiteral("; ")));
        }
    }
    return lines;
}

// The lines of `before` that are gone ("- ...") and those that came
// ("+ ..."), each in the order of its description.
QStringList Difference(const QStringList& before, const QStringList& after)
{
    // Lines are compared by their text alone, so one that reads the same before and after is not
    // reported. When the first journal is deleted, the second moves to position 0 and its day 1 is
    // a rest day too: "journal 0 day 1: rest" stands in both descriptions, and the expected
    // difference names just "- journal 1 day 1: rest".
    QStringList lines;
    for (const QString& line : before) {
        if (!after.contains(line))
            lines << QStringLiteral("- ") + line;
    }
    for (const QString& line : after) {
        if (!before.contains(line))
            lines << QStringLiteral("+ ") + line;
    }
    return lines;
}

// A command of the table: what it does, and what it stores.
struct EditCase
{
    // Also the name of the test's data row, which picks out a single case on the command line.
    const char* name;
    // Gets the document's live records to look up what it needs, and returns whether the edit was
    // accepted.
    Edit edit;
    QStringList stored; // the difference it makes to the described records
};

// Every kind of command, done on the fixture project.
const QList<EditCase>& Edits()
{
    // Built at the first call and kept for the whole run, because the data rows hold positions in
    // this list. The functions capture nothing, so they work on whichever document they are given.
    // Deleting from the middle moves the later records up, and their lines are expected to change
    // as well: Plank goes from exercise 2 to exercise 1.
    static const QList<EditCase> edits = {
        {"add exercise",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Add(Named<CPraxis>(13, "Row")); },
         {"+ exercise 3: 13 Row"}},
        {"delete exercise with entries, in the middle",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Delete<CPraxis>(kCurl); },
         {"- exercise 1: 12 Curl", "- exercise 2: 14 Plank",
          "- complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12",
          "+ exercise 1: 14 Plank", "+ complex 1: 22 Arms"}},
        {"rename exercise",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Rename<CPraxis>(kCurl, "Hammer"); },
         {"- exercise 1: 12 Curl", "+ exercise 1: 12 Hammer"}},
        {"exercise muscle",
         [](ProjectEdits& e, const ProjectRecords&) {
             // The field is passed as a pointer to a member, so the same call stores the muscle or
             // the description; the last argument is the text key of the command.
             return e.SetText<CPraxis>(kSquat, &CPraxis::muscle, "Quads", "UNDO_PRAXIS_MUSCLE");
         },
         {"- exercise 0: 11 Squat", "+ exercise 0: 11 Squat, muscle Quads"}},
        {"exercise description",
         [](ProjectEdits& e, const ProjectRecords&) {
             return e.SetText<CPraxis>(kSquat, &CPraxis::descr, "Deep", "UNDO_PRAXIS_DESCR");
         },
         {"- exercise 0: 11 Squat", "+ exercise 0: 11 Squat, description Deep"}},
        {"exercise picture",
         [](ProjectEdits& e, const ProjectRecords&) {
             QImage image(4, 3, QImage::Format_RGB32);
             // A new QImage has uninitialised pixels; filling it gives the picture the same
             // contents in each run.
             image.fill(Qt::red);
             return e.SetPicture(kSquat, ExercisePicture::FromImage(image));
         },
         {"- exercise 0: 11 Squat", "+ exercise 0: 11 Squat, picture 4x3"}},
        {"add complex",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Add(Named<CComplex>(23, "Core")); },
         {"+ complex 3: 23 Core"}},
        {"delete complex of a program, in the middle",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Delete<CComplex>(kArms); },
         {"- complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12",
          "- complex 2: 24 Abs", "- program 1: 32 Pump: 22 rest 22", "+ complex 1: 24 Abs",
          "+ program 1: 32 Pump: rest rest rest"}},
        {"rename complex",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Rename<CComplex>(kArms, "Biceps"); },
         {"- complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12",
          "+ complex 1: 22 Biceps: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12"}},
        {"complex muscle",
         [](ProjectEdits& e, const ProjectRecords&) {
             // The muscle stands between the name and the entries in the description, so the whole
             // line of the complex is expected to go and come again.
             return e.SetText<CComplex>(kArms, &CComplex::muscle, "Arms", "UNDO_COMPLEX_MUSCLE");
         },
         {"- complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12",
          "+ complex 1: 22 Arms, muscle Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12"}},
        {"add entry",
         [](ProjectEdits& e, const ProjectRecords&) {
             // The new entry goes behind the two of Curl, with a rest of 2 and one set of 5x100.
             return e.AddEntry(kArms, PlannedEntry(kSquat, "Squat", 2, {{5, 100}}));
         },
         {"- complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12",
          "+ complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12; Squat(11) rest 2: "
          "5x100"}},
        {"change entry, several sets",
         [](ProjectEdits& e, const ProjectRecords& r) {
             // Arms lies at position 1 of the complexes. The entry is copied together with its
             // identifier, and that is what tells it from the second entry, since both are of
             // Curl.
             CPraxisElement entry = r.complexes.at(1).entries.at(0);
             // Three sets replace the single 12x10. Weights count in hundredths, so 1250 is 12.5,
             // while a plain 15 is 15 whole units.
             entry.approaches = {{12, Weight::FromHundredths(1250)}, {10, 15}, {8, 20}};
             entry.timeOut = 3;
             return e.ChangeEntry(kArms, entry);
         },
         {"- complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12",
          "+ complex 1: 22 Arms: Curl(12) rest 3: 12x12.5 10x15 8x20; Curl(12) rest 1: 10x12"}},
        {"change entry, a rest of 90 seconds",
         [](ProjectEdits& e, const ProjectRecords& r) {
             CPraxisElement entry = r.complexes.at(1).entries.at(1);
             // Rest is in minutes with hundredths: 150 is 1.5 minutes, which is 90 seconds. A rest
             // kept in whole minutes would fail here.
             entry.timeOut = RestMinutes::FromHundredths(150);
             return e.ChangeEntry(kArms, entry);
         },
         {"- complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12",
          "+ complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1.5: 10x12"}},
        {"delete the first entry",
         [](ProjectEdits& e, const ProjectRecords& r) {
             // Deleted by the entry's own identifier: both entries are of exercise 12, and just
             // the one with 12x10 may go.
             return e.DeleteEntry(kArms, r.complexes.at(1).entries.at(0).id);
         },
         {"- complex 1: 22 Arms: Curl(12) rest 1: 12x10; Curl(12) rest 1: 10x12",
          "+ complex 1: 22 Arms: Curl(12) rest 1: 10x12"}},
        {"add program",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Add(Program(33, "New", {})); },
         {"+ program 3: 33 New"}},
        {"delete program, in the middle",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Delete<CProgram>(kFree); },
         {"- program 1: 32 Pump: 22 rest 22", "- program 2: 34 Easy: rest",
          "+ program 1: 34 Easy: rest"}},
        {"rename program",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Rename<CProgram>(kFree, "Other"); },
         {"- program 1: 32 Pump: 22 rest 22", "+ program 1: 32 Other: 22 rest 22"}},
        {"add day",
         [](ProjectEdits& e, const ProjectRecords&) { return e.AddDay(kFree); },
         {"- program 1: 32 Pump: 22 rest 22", "+ program 1: 32 Pump: 22 rest 22 rest"}},
        {"delete the first day",
         [](ProjectEdits& e, const ProjectRecords&) { return e.DeleteDay(kFree, 0); },
         {"- program 1: 32 Pump: 22 rest 22", "+ program 1: 32 Pump: rest 22"}},
        {"move day",
         [](ProjectEdits& e, const ProjectRecords&) { return e.MoveDay(kFree, 0, 1); },
         {"- program 1: 32 Pump: 22 rest 22", "+ program 1: 32 Pump: rest 22 22"}},
        {"choose day",
         [](ProjectEdits& e, const ProjectRecords&) { return e.SetDayComplex(kFree, 1, kArms); },
         {"- program 1: 32 Pump: 22 rest 22", "+ program 1: 32 Pump: 22 22 22"}},
        {"add journal",
         [](ProjectEdits& e, const ProjectRecords& r) {
             CProgramElement journal = Named<CProgramElement>(42, "Block 2");
             journal.programId = kFree;
             // The days are built from the program with the number programId in this array, so
             // both are set before BuildJournalDays is called.
             journal.programs = &r.programs;
             journal.startDate = kStart;
             // Starting from the identifiers already in use keeps those of the new journal's sets
             // apart from the existing ones.
             QSet<qint32> taken = r.journals.SetIds();
             // A journal whose days could not be built is not added, and the false result fails
             // the test. Three program days become three journal days, with the sets planned but
             // nothing done: 12x10/0x0.
             return BuildJournalDays(journal, r.complexes, taken) && e.Add(journal);
         },
         {"+ journal 2: 42 Block 2, program 32, start 1773068400",
          "+ journal 2 day 0: 22: Curl(12) 12x10/0x0; Curl(12) 10x12/0x0",
          "+ journal 2 day 1: rest",
          "+ journal 2 day 2: 22: Curl(12) 12x10/0x0; Curl(12) 10x12/0x0"}},
        {"records added together (an import), two of a kind",
         [](ProjectEdits& e, const ProjectRecords& r) {
             // The records are collected outside the document first and refer to one another by
             // their numbers: the journal to program 35, that to complexes 25 and 26, and these to
             // exercises 15 and 16.
             ProjectRecords added;
             added.praxis = {Named<CPraxis>(15, "Lunge"), Named<CPraxis>(16, "Dip")};
             CComplex lower = Named<CComplex>(25, "Imported");
             lower.entries.append(PlannedEntry(15, "Lunge", 0, {{10, 20}}));
             CComplex upper = Named<CComplex>(26, "Imported0");
             upper.entries.append(PlannedEntry(16, "Dip", 0, {{8, 0}}));
             added.complexes = {lower, upper};
             added.programs.append(Program(35, "Imported", {25, 26}));
             CProgramElement journal = Named<CProgramElement>(45, "Imported");
             journal.programId = 35;
             // Program 35 is not in the document yet, so the journal has to be built from the
             // added programs, and below from the added complexes.
             journal.programs = &added.programs;
             journal.startDate = kStart;
             QSet<qint32> taken = r.journals.SetIds();
             if (!BuildJournalDays(journal, added.complexes, taken))
                 return false;
             added.journals.append(journal);
             // Five kinds of change would be too many undo steps for one import: exercises,
             // complexes, program and journal go in under one command, as the history count of 1
             // in the test demands.
             return e.AddRecords(added, CommandName("UNDO_IMPORT", {"log.csv"}));
         },
         {"+ exercise 3: 15 Lunge", "+ exercise 4: 16 Dip",
          "+ complex 3: 25 Imported: Lunge(15) rest 0: 10x20",
          "+ complex 4: 26 Imported0: Dip(16) rest 0: 8x0", "+ program 3: 35 Imported: 25 26",
          "+ journal 2: 45 Imported, program 35, start 1773068400",
          "+ journal 2 day 0: 25: Lunge(15) 10x20/0x0", "+ journal 2 day 1: 26: Dip(16) 8x0/0x0"}},
        {"delete the first journal, with results",
         [](ProjectEdits& e, const ProjectRecords&) { return e.Delete<CProgramElement>(kJournal); },
         {"- journal 0: 41 Block 1, program 31, start 1773068400",
          "- journal 0 day 0: 21: Squat(11) 10x60/10x60 8x70/0x0 6x80/0x0",
          "- journal 1: 44 Block 0, program 31, start 1773673200",
          "- journal 1 day 0: 21: Squat(11) 10x60/0x0 8x70/0x0 6x80/0x0", "- journal 1 day 1: rest",
          "+ journal 0: 44 Block 0, program 31, start 1773673200",
          "+ journal 0 day 0: 21: Squat(11) 10x60/0x0 8x70/0x0 6x80/0x0"}},
        {"typed result",
         [](ProjectEdits& e, const ProjectRecords& r) {
             // Overwrites a result that is already there: the first set holds 10x60 and becomes
             // 7x95.5. The planned half of the set stays 10x60.
             return e.StoreResults(kStart,
                                   {{FirstDaySets(r).at(0), 7, Weight::FromHundredths(9550)}},
                                   ProjectEdits::ResultScope::Typed);
         },
         {"- journal 0 day 0: 21: Squat(11) 10x60/10x60 8x70/0x0 6x80/0x0",
          "+ journal 0 day 0: 21: Squat(11) 10x60/7x95.5 8x70/0x0 6x80/0x0"}},
        {"day done as planned",
         [](ProjectEdits& e, const ProjectRecords& r) {
             // The second and third set have no result yet and get their planned values, 8x70 and
             // 6x80, in one command; the first set is not passed and keeps its result.
             const QList<qint32> sets = FirstDaySets(r);
             return e.StoreResults(kStart, {{sets.at(1), 8, 70}, {sets.at(2), 6, 80}},
                                   ProjectEdits::ResultScope::Day);
         },
         {"- journal 0 day 0: 21: Squat(11) 10x60/10x60 8x70/0x0 6x80/0x0",
          "+ journal 0 day 0: 21: Squat(11) 10x60/10x60 8x70/8x70 6x80/6x80"}},
        {"RPE of a set",
         [](ProjectEdits& e, const ProjectRecords& r) {
             // RPE counts in hundredths like a weight, so 850 is 8.5. The result of the set stays
             // as it was.
             return e.StoreRpe(kStart, FirstDaySets(r).at(0), Weight::FromHundredths(850));
         },
         {"- journal 0 day 0: 21: Squat(11) 10x60/10x60 8x70/0x0 6x80/0x0",
          "+ journal 0 day 0: 21: Squat(11) 10x60/10x60@8.5 8x70/0x0 6x80/0x0"}},
        {"RPE of a set without a result, in the second journal",
         [](ProjectEdits& e, const ProjectRecords& r) {
             // The third set of the later journal, found through that journal's own start date.
             // Its RPE is kept although nothing was done: 6x80/0x0@10.
             const qint32 set = r.journals.at(1).days.at(0).entries.at(0).approaches.at(2).id;
             return e.StoreRpe(kStart + kWeek, set, 10);
         },
         {"- journal 1 day 0: 21: Squat(11) 10x60/0x0 8x70/0x0 6x80/0x0",
          "+ journal 1 day 0: 21: Squat(11) 10x60/0x0 8x70/0x0 6x80/0x0@10"}},
        {"note on an entry",
         [](ProjectEdits& e, const ProjectRecords&) {
             // Quotes, an ampersand, angle brackets and a line break are characters that a tagged
             // text file has to treat with care, so the note puts them through the writer as well.
             // The entry is given by its place in the day, 0, not by the exercise's number 11.
             return e.StoreNote(kJournal, kStart, 0, "Knees \"out\" & <slow>\nnext: +2.5");
         },
         {"- journal 0 day 0: 21: Squat(11) 10x60/10x60 8x70/0x0 6x80/0x0",
          "+ journal 0 day 0: 21: Squat(11) 10x60/10x60 8x70/0x0 6x80/0x0 note Knees \"out\" & "
          "<slow>\nnext: +2.5"}},
    };
    return edits;
}

} // namespace

// Registers the function type with Qt's meta-type system, so that a test's data column can hold
// it. The macro belongs outside any namespace.
Q_DECLARE_METATYPE(Edit)

class TestProjectEdits : public DocumentTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { StartTestCase(); }
    void cleanupTestCase() { StopTestCase(); }
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // a row always starts from the untouched fixture.
    void init();
    void cleanup() { StopDocument(); }
    void everyCommandUndoesToTheSameBytes_data();
    void everyCommandUndoesToTheSameBytes();
    void editThatChangesNothingLeavesNoTrace_data();
    void editThatChangesNothingLeavesNoTrace();
    void deletedComplexComesBackOnItsProgramDays();
    void journalOfAChangedRecordIsUndoneFirst();
    void saveMarksTheCleanState();
    void openAndCloseStartAnEmptyHistory();
    void reopenInAnotherCodePageIsUndone();

private:
    QByteArray Bytes() const;
    // The fixture saved as a file, and opened.
    QString SavedAndOpened();
};

// Exercises Squat (in the journals), Curl (in Arms only) and Plank; complexes
// Legs (in the journals), Arms and Abs; the journals' program, a free one
// using Arms on two of three days and one of a rest day; the journal with a
// result in its first set and a later one. The records deleted lie in the
// middle or at the start of their arrays, so that an undo that puts them
// back elsewhere shows.
void TestProjectEdits::init()
{
    // The document must exist before the records are handed to it at the end.
    StartDocument();
    ProjectRecords records;
    records.praxis = {Named<CPraxis>(kSquat, "Squat"), Named<CPraxis>(kCurl, "Curl"),
                      Named<CPraxis>(14, "Plank")};
    CComplex legs = Named<CComplex>(kLegs, "Legs");
    legs.entries.append(PlannedEntry(kSquat, "Squat", 2, {{10, 60}, {8, 70}, {6, 80}}));
    CComplex arms = Named<CComplex>(kArms, "Arms");
    arms.entries.append(PlannedEntry(kCurl, "Curl", 1, {{12, 10}}));
    arms.entries.append(PlannedEntry(kCurl, "Curl", 1, {{10, 12}}));
    records.complexes = {legs, arms, Named<CComplex>(24, "Abs")};
    records.programs = {Program(kFrozen, "Strength", {kLegs, CProgramDay::RestDay}),
                        Program(kFree, "Pump", {kArms, CProgramDay::RestDay, kArms}),
                        Program(34, "Easy", {CProgramDay::RestDay})};
    // Shared by both journals, so that the sets of the second are numbered with those of the first
    // in view.
    QSet<qint32> taken;
    for (const auto& [id, name, start] :
         {std::tuple(kJournal, "Block 1", kStart), std::tuple(44, "Block 0", kStart + kWeek)}) {
        CProgramElement journal = Named<CProgramElement>(id, name);
        journal.programId = kFrozen;
        journal.programs = &records.programs;
        journal.startDate = start;
        QVERIFY(BuildJournalDays(journal, records.complexes, taken));
        records.journals.append(journal);
    }
    // Set before the document gets the records, so this result is part of the starting state and
    // not a command in the history. It gives the cases a set with a result to overwrite next to
    // sets without one.
    CJournalApproach& first = records.journals[0].days[0].entries[0].approaches[0];
    first.CountRepCompl = 10;
    first.weightComp = 60;
    // The records go in directly and not through ProjectEdits: the tests count on an empty history
    // and an unchanged project at their start.
    m_doc->TakeRecords(std::move(records));
}

QByteArray TestProjectEdits::Bytes() const
{
    // Written to memory and always as UTF-8, whatever code page the project has, so two results
    // differ when the records do. A test that cares about the code page has to check it
    // separately.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProjectWriter(m_doc->Records(), m_dir->path(), CodePage::Utf8()).WriteProjectFile(buffer);
    return buffer.data();
}

void TestProjectEdits::everyCommandUndoesToTheSameBytes_data()
{
    // The column holds the position in Edits(), and QFETCH has to name the same type, int. The
    // other data-driven test has a column of the same name that holds the function itself.
    QTest::addColumn<int>("edit");
    for (qsizetype i = 0; i < Edits().size(); ++i)
        QTest::newRow(Edits().at(i).name) << int(i);
}

// Each command stores what it was asked to, and its undo puts every record
// back as it was, at the place in its array where it was.
void TestProjectEdits::everyCommandUndoesToTheSameBytes()
{
    QFETCH(int, edit);
    const EditCase& command = Edits().at(edit);
    // Both forms are taken before the edit: the description says readably what differs, while the
    // bytes also catch what it leaves out, such as identifiers of entries and sets.
    const QByteArray before = Bytes();
    const QStringList described = Describe(m_doc->Records());
    ProjectEdits edits(*m_doc);
    QVERIFY(command.edit(edits, m_doc->Records()));
    QCOMPARE(Difference(described, Describe(m_doc->Records())), command.stored);
    const QByteArray after = Bytes();
    // An edit that reached the records but not the written file would stop here.
    QVERIFY(after != before);
    QVERIFY(m_doc->IsChanged());
    // One edit is one undo step, even when it touches several arrays, as deleting a complex does
    // with the days of a program.
    QCOMPARE(m_doc->History().count(), 1);

    QVERIFY(m_doc->Undo());
    QCOMPARE(Describe(m_doc->Records()), described);
    QCOMPARE(Bytes(), before);
    // With its single command undone, the project is back at the state it was loaded in and counts
    // as unchanged again.
    QVERIFY(!m_doc->IsChanged());
    QVERIFY(m_doc->Redo());
    QCOMPARE(Difference(described, Describe(m_doc->Records())), command.stored);
    // Redo has to give the very same bytes, so identifiers drawn by the first run must come back
    // and not be drawn anew.
    QCOMPARE(Bytes(), after);
    QVERIFY(m_doc->IsChanged());
    // A second undo shows that the redo left the command able to restore the old state once more.
    QVERIFY(m_doc->Undo());
    QCOMPARE(Describe(m_doc->Records()), described);
    QCOMPARE(Bytes(), before);
    QVERIFY(!m_doc->IsChanged());
    // None of the steps may have asked or told the user anything.
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestProjectEdits::editThatChangesNothingLeavesNoTrace_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("exercise renamed to its name") << Edit(
        [](ProjectEdits& e, const ProjectRecords&) { return e.Rename<CPraxis>(kCurl, "Curl"); });
    QTest::newRow("complex renamed to its name") << Edit(
        [](ProjectEdits& e, const ProjectRecords&) { return e.Rename<CComplex>(kArms, "Arms"); });
    QTest::newRow("program renamed to its name") << Edit(
        [](ProjectEdits& e, const ProjectRecords&) { return e.Rename<CProgram>(kFree, "Pump"); });
    QTest::newRow("muscle set to the one it has")
        << Edit([](ProjectEdits& e, const ProjectRecords&) {
               // Squat has no muscle in the fixture, so storing an empty one changes nothing.
               return e.SetText<CPraxis>(kSquat, &CPraxis::muscle, "", "UNDO_PRAXIS_MUSCLE");
           });
    QTest::newRow("entry stored unchanged") << Edit([](ProjectEdits& e, const ProjectRecords& r) {
        return e.ChangeEntry(kArms, r.complexes.at(1).entries.at(0));
    });
    // The second set is taken because it has no RPE, and 0 is how none is stored.
    QTest::newRow("no RPE stored as none") << Edit([](ProjectEdits& e, const ProjectRecords& r) {
        return e.StoreRpe(kStart, FirstDaySets(r).at(1), 0);
    });
    QTest::newRow("no note stored as none") << Edit([](ProjectEdits& e, const ProjectRecords&) {
        return e.StoreNote(kJournal, kStart, 0, "");
    });
}

// The tabs store a name or a text whenever their box loses the focus: one
// that is what the record already holds makes no undo entry and leaves the
// project unchanged.
void TestProjectEdits::editThatChangesNothingLeavesNoTrace()
{
    QFETCH(Edit, edit);
    const QByteArray before = Bytes();
    ProjectEdits edits(*m_doc);
    // Still true: an edit without effect counts as done, and false is kept for one that is
    // refused.
    QVERIFY(edit(edits, m_doc->Records()));
    QCOMPARE(m_doc->History().count(), 0);
    QVERIFY(!m_doc->IsChanged());
    QCOMPARE(m_doc->UndoName(), QString());
    QCOMPARE(Bytes(), before);
}

// With the same identifiers, and the status bar told what went.
void TestProjectEdits::deletedComplexComesBackOnItsProgramDays()
{
    QVERIFY(ProjectEdits(*m_doc).Delete<CComplex>(kArms));
    // Pump uses Arms on days 0 and 2; its day 1 was a rest day before and is not counted, hence 2.
    QCOMPARE(m_view->change.note,
             QStringLiteral("Complex 'Arms' deleted; 2 program days became rest "
                            "days — Ctrl+Z restores them"));
    QCOMPARE(m_doc->UndoName(), QStringLiteral("Delete complex 'Arms'"));
    const CProgram* pump = m_doc->ProgramArray().FindById(kFree);
    QCOMPARE(pump->days.at(0).complexID, -1);
    QCOMPARE(pump->days.at(2).complexID, -1);
    QVERIFY(m_doc->Undo());
    // Looked up again, because the undo may have replaced the program that the earlier pointer led
    // to.
    pump = m_doc->ProgramArray().FindById(kFree);
    QCOMPARE(pump->days.at(0).complexID, kArms);
    // The day that was a rest day from the start must stay one; an undo that put Arms on each rest
    // day would fail here.
    QCOMPARE(pump->days.at(1).complexID, -1);
    QCOMPARE(pump->days.at(2).complexID, kArms);
    // Back between Legs and Abs, not at the end of the array, which would be position 2.
    QCOMPARE(m_doc->ComplexArray().IndexOfId(kArms), 1);
    QCOMPARE(m_doc->RedoName(), QStringLiteral("Delete complex 'Arms'"));
}

// A journal started on a renamed program freezes it: another rename is
// refused with the guard's message and leaves the history as it was; undo
// takes the journal out first, and then the rename.
void TestProjectEdits::journalOfAChangedRecordIsUndoneFirst()
{
    QVERIFY(ProjectEdits(*m_doc).Rename<CProgram>(kFree, "Other"));
    CProgramElement journal = Named<CProgramElement>(43, "Late");
    // The journal has neither days nor a pointer to the programs: its programId alone is enough to
    // freeze the program.
    journal.programId = kFree;
    QVERIFY(ProjectEdits(*m_doc).Add(journal));
    QVERIFY(!ProjectEdits(*m_doc).Rename<CProgram>(kFree, "Again"));
    // Taking the log also empties it, so the check at the end sees just the prompts that come
    // after this one.
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{"message: This program is used by a journal and can't be changed."});
    QCOMPARE(m_doc->ProgramArray().FindById(kFree)->GetName(), QStringLiteral("Other"));
    // The accepted rename and the added journal make 2; the refused rename left nothing behind.
    QCOMPARE(m_doc->History().index(), 2);
    QVERIFY(m_doc->Undo());
    QVERIFY(!m_doc->ProgramElemArray().FindById(43));
    QVERIFY(m_doc->Undo());
    QCOMPARE(m_doc->ProgramArray().FindById(kFree)->GetName(), QStringLiteral("Pump"));
    QVERIFY(!m_doc->IsChanged());
    // Undoing the rename met no guard message, because the journal that froze the program was
    // already gone.
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// A save marks the state clean: undoing past it changes the project again,
// and redoing back to it makes it unchanged.
void TestProjectEdits::saveMarksTheCleanState()
{
    // The rename takes the history from 0 to 1, and the save marks 1 as clean. Undo to 0 therefore
    // counts as a change, and redo to 1 does not.
    QVERIFY(ProjectEdits(*m_doc).Rename<CPraxis>(kCurl, "Hammer"));
    m_doc->SetChanged(false); // as a save does
    QVERIFY(m_doc->Undo());
    QVERIFY(m_doc->IsChanged());
    QVERIFY(m_doc->Redo());
    QVERIFY(!m_doc->IsChanged());
}

QString TestProjectEdits::SavedAndOpened()
{
    const QString path = m_dir->filePath(QStringLiteral("p.qx"));
    ProjectWriter writer(m_doc->Records(), path, CodePage::Utf8());
    // QVERIFY leaves a function with a plain return, which one that returns a QString can't use,
    // so a failed save is just reported here and left to the checks of the caller.
    if (!writer.Save())
        qWarning() << "cannot write" << path;
    m_doc->OpenProjectPath(path);
    return path;
}

void TestProjectEdits::openAndCloseStartAnEmptyHistory()
{
    const QString path = SavedAndOpened();
    QCOMPARE(m_doc->ProjectPath(), path);
    QVERIFY(ProjectEdits(*m_doc).Rename<CPraxis>(kCurl, "Hammer"));
    // The answer has to be set before the call that asks the question. No drops the rename without
    // saving it.
    m_prompts->AnswerNo();
    m_doc->CloseProject();
    QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(m_doc->History().count(), 0);
    QVERIFY(!m_doc->IsChanged());

    // The same again for opening a project over a changed one, which must ask and empty the
    // history just as closing does.
    m_doc->OpenProjectPath(path);
    QVERIFY(ProjectEdits(*m_doc).Rename<CPraxis>(kCurl, "Hammer"));
    m_prompts->AnswerNo();
    m_doc->OpenProjectPath(path);
    QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(m_doc->History().count(), 0);
    QVERIFY(!m_doc->IsChanged());
    // The name comes from the file, which the dropped rename never reached.
    QCOMPARE(m_doc->PraxisArray().FindById(kCurl)->GetName(), QStringLiteral("Curl"));
}

// A file of another code page, read in the fallback one, read again as
// UTF-8: what is not UTF-8 is lost in the names, and a save would write
// other bytes. One command, whose undo shows the project as it was read
// first.
void TestProjectEdits::reopenInAnotherCodePageIsUndone()
{
    const QString path = m_dir->filePath(QStringLiteral("original.qx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name is given as single windows-1251 bytes. As UTF-8 it is malformed: CF announces a
    // second byte between 80 and BF, but F0 follows.
    file.write("<PraxisArray>\n<praxis id=7 name=\"\xCF\xF0\xE8\xF1\xE5\xE4\" muscle=\"\" "
               "descr=\"\"></praxis>\n</PraxisArray>\n<ComplexArray>\n</ComplexArray>\n"
               "<ProgramArray>\n</ProgramArray>\n<JournalArray>\n</JournalArray>\n");
    file.close();
    // Set before the file is opened, since it decides how bytes that are not UTF-8 are read.
    m_doc->SetFallbackCodePage(*CodePage::FromName(QStringLiteral("windows-1251")));
    m_doc->OpenProjectPath(path);
    QCOMPARE(m_doc->PraxisArray().at(0).GetName(), QStringLiteral("Присед"));
    const QByteArray before = Bytes();

    QVERIFY(m_doc->ReopenWithCodePage(CodePage::Utf8()));
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("UTF-8"));
    QVERIFY(m_doc->PraxisArray().at(0).GetName() != QStringLiteral("Присед"));
    QCOMPARE(m_doc->UndoName(), QStringLiteral("Reopen with encoding UTF-8"));
    // Reading the file in another way is a command that can be undone, but it does not make the
    // project count as changed.
    QVERIFY(!m_doc->IsChanged());

    QVERIFY(m_doc->Undo());
    // The undo has to restore the code page along with the records. Bytes() writes UTF-8 in any
    // case and would not show a wrong one.
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("windows-1251"));
    QCOMPARE(m_doc->PraxisArray().at(0).GetName(), QStringLiteral("Присед"));
    QCOMPARE(Bytes(), before);
    QVERIFY(m_doc->Redo());
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("UTF-8"));
    QVERIFY(!m_doc->IsChanged());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// Runs without a GUI application object; QImage, which the picture case uses, works without one.
// The moc file is included below because the test class with its Q_OBJECT is declared in a source
// file.
QTEST_GUILESS_MAIN(TestProjectEdits)
#include "tst_projectedits.moc"
