/*
 * Checks that each listed command can be undone and redone to the very same file bytes, and that
 * the history, the changed mark and the open file stay in step. A map ties a name to a function
 * that does one command, and a data-driven test runs each of them on a fixture built anew. The
 * other tests look at single points, such as an undo that a journal forbids, the clean state,
 * opening and closing, and another code page. Commands made through m_doc->Edits() enter the
 * history, while changes made straight in the arrays do not, which the fixture and some tests rely
 * on.
 */
#include "documenttest.h"
#include "model/buildjournaldays.h"
#include "plannedentry.h"
#include "project/commandname.h"
#include "project/projectedits.h"
#include "project/projectwriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <functional>
#include <map>

namespace {

using Edit = std::function<bool(ProjectEdits&, ProjectRecords&)>;

// Fixed identifiers let a test find a record again after an undo and see that it came back under
// the same one. The ranges differ by kind, so an identifier used with the wrong kind matches
// nothing in the fixture.
constexpr qint32 kSquat = 11;
constexpr qint32 kCurl = 12;
constexpr qint32 kLegs = 21;
constexpr qint32 kArms = 22;
constexpr qint32 kFrozen = 31; // the program of the journal
constexpr qint32 kFree = 32;
constexpr qint32 kJournal = 41;
// StoreResults is given this same value to say which day the results belong to.
constexpr qint64 kStart = 1773068400; // the journal's first day

// Works for a record type that has an id and SetName. The other fields keep their defaults until
// the caller sets them.
template <typename Record> Record Named(qint32 id, const char* name)
{
    Record record;
    record.id = id;
    record.SetName(QLatin1String(name));
    return record;
}

// Takes one complex identifier for each day, with -1 for a rest day. An empty list gives a program
// without days.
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
    // The sets are planned as {10, 60}, {8, 70} and {6, 80}, so positions 0 to 2 stand for these.
    // Their identifiers come from building the journal and are therefore read, not fixed.
    QList<qint32> ids;
    for (const CJournalPraxisElem& entry : records.journals.at(0).days.at(0).entries) {
        for (const CJournalApproach& set : entry.approaches)
            ids.append(set.id);
    }
    return ids;
}

// Every kind of command, done on the fixture project.
const std::map<QString, Edit>& Edits()
{
    // Built once, on first use. The map sorts by name, so the test rows run in that order and not
    // as written here. Each function returns whether its command was done.
    static const std::map<QString, Edit> edits = {
        {"add exercise",
         [](ProjectEdits& e, ProjectRecords&) { return e.Add(Named<CPraxis>(13, "Row")); }},
        {"delete exercise with entries",
         [](ProjectEdits& e, ProjectRecords&) { return e.Delete<CPraxis>(kCurl); }},
        {"rename exercise",
         [](ProjectEdits& e, ProjectRecords&) { return e.Rename<CPraxis>(kCurl, "Hammer"); }},
        {"exercise muscle",
         [](ProjectEdits& e, ProjectRecords&) {
             // The member pointer chooses the text to set, so one command serves several fields of
             // exercises and complexes. The last argument is the key of the command's name.
             return e.SetText<CPraxis>(kSquat, &CPraxis::muscle, "Quads", "UNDO_PRAXIS_MUSCLE");
         }},
        {"exercise description",
         [](ProjectEdits& e, ProjectRecords&) {
             return e.SetText<CPraxis>(kSquat, &CPraxis::descr, "Deep", "UNDO_PRAXIS_DESCR");
         }},
        {"exercise picture",
         [](ProjectEdits& e, ProjectRecords&) {
             QImage image(4, 4, QImage::Format_RGB32);
             image.fill(Qt::red);
             return e.SetPicture(kSquat, ExercisePicture::FromImage(image));
         }},
        {"add complex",
         [](ProjectEdits& e, ProjectRecords&) { return e.Add(Named<CComplex>(23, "Core")); }},
        {"delete complex of a program",
         [](ProjectEdits& e, ProjectRecords&) { return e.Delete<CComplex>(kArms); }},
        {"rename complex",
         [](ProjectEdits& e, ProjectRecords&) { return e.Rename<CComplex>(kArms, "Biceps"); }},
        {"complex muscle",
         [](ProjectEdits& e, ProjectRecords&) {
             return e.SetText<CComplex>(kArms, &CComplex::muscle, "Arms", "UNDO_COMPLEX_MUSCLE");
         }},
        {"add entry",
         [](ProjectEdits& e, ProjectRecords&) {
             // The complex has only entries for Curl so far, so this adds a third entry with
             // another exercise.
             return e.AddEntry(kArms, PlannedEntry(kSquat, "Squat", 2, {{5, 100}}));
         }},
        {"change entry, several sets",
         [](ProjectEdits& e, ProjectRecords& r) {
             // A copy is changed, not the record itself. Otherwise the project would hold the new
             // sets before the command ran, and an undo would have no old state to return to.
             CPraxisElement entry = r.complexes.at(1).entries.at(0);
             // One set becomes three, and 1250 hundredths are 12.5, so a weight with a fraction
             // has to survive undo and redo as well.
             entry.approaches = {{12, Weight::FromHundredths(1250)}, {10, 15}, {8, 20}};
             entry.timeOut = 3;
             return e.ChangeEntry(kArms, entry);
         }},
        {"delete entry",
         [](ProjectEdits& e, ProjectRecords& r) {
             return e.DeleteEntry(kArms, r.complexes.at(1).entries.at(0).id);
         }},
        {"add program",
         [](ProjectEdits& e, ProjectRecords&) { return e.Add(Program(33, "New", {})); }},
        {"delete program",
         [](ProjectEdits& e, ProjectRecords&) { return e.Delete<CProgram>(kFree); }},
        {"rename program",
         [](ProjectEdits& e, ProjectRecords&) { return e.Rename<CProgram>(kFree, "Other"); }},
        {"add day", [](ProjectEdits& e, ProjectRecords&) { return e.AddDay(kFree); }},
        {"delete day", [](ProjectEdits& e, ProjectRecords&) { return e.DeleteDay(kFree, 0); }},
        {"move day", [](ProjectEdits& e, ProjectRecords&) { return e.MoveDay(kFree, 0, 1); }},
        {"choose day",
         [](ProjectEdits& e, ProjectRecords&) { return e.SetDayComplex(kFree, 1, kArms); }},
        {"add journal",
         [](ProjectEdits& e, ProjectRecords& r) {
             CProgramElement journal = Named<CProgramElement>(42, "Block 2");
             journal.programId = kFree;
             journal.programs = &r.programs;
             journal.startDate = kStart;
             // The set identifiers in use across the journals, handed over so that those of the
             // new journal can be kept apart from them.
             QSet<qint32> taken = r.journals.SetIds();
             // If the days cannot be built, the journal is not added and the case fails by
             // returning false.
             return BuildJournalDays(journal, r.complexes, taken) && e.Add(journal);
         }},
        {"records added together (an import)",
         [](ProjectEdits& e, ProjectRecords& r) {
             // The four records depend on each other: the journal uses program 35, which uses
             // complex 25. They go in as one command, so a single undo has to take them all back.
             ProjectRecords added;
             added.praxis.append(Named<CPraxis>(15, "Lunge"));
             added.complexes.append(Named<CComplex>(25, "Imported"));
             added.programs.append(Program(35, "Imported", {25, -1}));
             CProgramElement journal = Named<CProgramElement>(45, "Imported");
             journal.programId = 35;
             // The days are built from the records being added, as program 35 and complex 25 are
             // not in the project yet. The set identifiers in use, however, come from the project.
             journal.programs = &added.programs;
             journal.startDate = kStart;
             QSet<qint32> taken = r.journals.SetIds();
             if (!BuildJournalDays(journal, added.complexes, taken))
                 return false;
             added.journals.append(journal);
             return e.AddRecords(added, CommandName("UNDO_IMPORT", {"log.csv"}));
         }},
        {"delete journal with results",
         [](ProjectEdits& e, ProjectRecords&) { return e.Delete<CProgramElement>(kJournal); }},
        {"typed result",
         [](ProjectEdits& e, ProjectRecords& r) {
             // The first set already has a result in the fixture, 10 and 60. This overwrites it,
             // so the undo has to bring back the old numbers and not just clear them.
             return e.StoreResults(kStart, {{FirstDaySets(r).at(0), 7, 95}},
                                   ProjectEdits::ResultScope::Typed);
         }},
        {"day done as planned",
         [](ProjectEdits& e, ProjectRecords& r) {
             // The second and third sets have no result in the fixture, so here the undo has to
             // leave them without one again.
             const QList<qint32> sets = FirstDaySets(r);
             return e.StoreResults(kStart, {{sets.at(1), 8, 70}, {sets.at(2), 6, 80}},
                                   ProjectEdits::ResultScope::Day);
         }},
    };
    return edits;
}

} // namespace

class TestProjectEdits : public DocumentTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { StartTestCase(); }
    void cleanupTestCase() { StopTestCase(); }
    void init();
    void cleanup() { StopDocument(); }
    void everyCommandUndoesToTheSameBytes_data();
    void everyCommandUndoesToTheSameBytes();
    void deletedComplexComesBackOnItsProgramDays();
    void undoRefusedByAJournalGuardKeepsTheHistory();
    void saveMarksTheCleanState();
    void openAndCloseStartAnEmptyHistory();
    void reopenInAnotherCodePageIsUndone();

private:
    // The project as the bytes a save in UTF-8 would write, for comparing two states as a whole.
    QByteArray Bytes() const;
    // The fixture saved as a file, and opened.
    QString SavedAndOpened();
};

// Exercises Squat (in the journal) and Curl (in Arms only); complexes Legs
// (in the journal) and Arms; the journal's program and a free one using
// Arms on two of three days; the journal with a result in its first set.
void TestProjectEdits::init()
{
    StartDocument();
    ProjectRecords& records = m_doc->Records();
    // The records are set directly, past the history, which stays empty. A test can therefore
    // expect a count of 1 after its first command.
    records.praxis = {Named<CPraxis>(kSquat, "Squat"), Named<CPraxis>(kCurl, "Curl")};
    CComplex legs = Named<CComplex>(kLegs, "Legs");
    legs.entries.append(PlannedEntry(kSquat, "Squat", 2, {{10, 60}, {8, 70}, {6, 80}}));
    CComplex arms = Named<CComplex>(kArms, "Arms");
    arms.entries.append(PlannedEntry(kCurl, "Curl", 1, {{12, 10}}));
    arms.entries.append(PlannedEntry(kCurl, "Curl", 1, {{10, 12}}));
    records.complexes = {legs, arms};
    records.programs = {Program(kFrozen, "Strength", {kLegs, CProgramDay::RestDay}),
                        Program(kFree, "Pump", {kArms, CProgramDay::RestDay, kArms})};
    CProgramElement journal = Named<CProgramElement>(kJournal, "Block 1");
    journal.programId = kFrozen;
    // Points at the document's own list of programs, which is filled before the journal is built
    // from it.
    journal.programs = &records.programs;
    journal.startDate = kStart;
    // Empty, as there is no journal yet whose set identifiers could clash.
    QSet<qint32> taken;
    QVERIFY(BuildJournalDays(journal, records.complexes, taken));
    // The only result in the fixture. Deleting the journal and undoing that has to bring it back.
    journal.days[0].entries[0].approaches[0].CountRepCompl = 10;
    journal.days[0].entries[0].approaches[0].weightComp = 60;
    records.journals = {journal};
    // Makes the fixture the clean state, so undoing the one command of a test leads back to an
    // unchanged project.
    m_doc->SetChanged(false);
}

QByteArray TestProjectEdits::Bytes() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The code page is fixed to UTF-8, so these bytes do not show which one the document uses. A
    // test that cares has to compare that separately.
    ProjectWriter(m_doc->Records(), m_dir->path(), CodePage::Utf8()).WriteProjectFile(buffer);
    return buffer.data();
}

void TestProjectEdits::everyCommandUndoesToTheSameBytes_data()
{
    QTest::addColumn<QString>("edit");
    // Only the name goes into the row, and the test looks the function up again. The temporary
    // text for the tag is enough, since newRow copies it.
    for (const auto& [name, edit] : Edits())
        QTest::newRow(qPrintable(name)) << name;
}

void TestProjectEdits::everyCommandUndoesToTheSameBytes()
{
    QFETCH(QString, edit);
    const QByteArray before = Bytes();
    QVERIFY(Edits().at(edit)(m_doc->Edits(), m_doc->Records()));
    const QByteArray after = Bytes();
    // A command without effect on the file would make the comparison after the undo prove nothing.
    QVERIFY(after != before);
    QVERIFY(m_doc->IsChanged());
    // Each case has to be a single step, even the import that adds four records.
    QCOMPARE(m_doc->History().count(), 1);

    QVERIFY(m_doc->Undo());
    QCOMPARE(Bytes(), before);
    QVERIFY(!m_doc->IsChanged());
    QVERIFY(m_doc->Redo());
    QCOMPARE(Bytes(), after);
    QVERIFY(m_doc->IsChanged());
    // The second undo shows that the redo left the command fit to be undone again.
    QVERIFY(m_doc->Undo());
    QCOMPARE(Bytes(), before);
    QVERIFY(!m_doc->IsChanged());
    // None of the commands, nor their undo and redo, may ask or tell the user anything.
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// With the same identifiers, and the status bar told what went.
void TestProjectEdits::deletedComplexComesBackOnItsProgramDays()
{
    QVERIFY(m_doc->Edits().Delete<CComplex>(kArms));
    // The complex stands on the first and third day of the free program, hence 2. The day between
    // was a rest day before and is not counted.
    QCOMPARE(m_view->change.note,
             QStringLiteral("Complex 'Arms' deleted; 2 program days became rest "
                            "days — Ctrl+Z restores them"));
    QCOMPARE(m_doc->UndoName(), QStringLiteral("Delete complex 'Arms'"));
    const CProgram* pump = m_doc->ProgramArray().FindById(kFree);
    QCOMPARE(pump->days.at(0).complexID, -1);
    QCOMPARE(pump->days.at(2).complexID, -1);
    QVERIFY(m_doc->Undo());
    // Looked up again, since the undo may have replaced the records that the old pointer led to.
    pump = m_doc->ProgramArray().FindById(kFree);
    QCOMPARE(pump->days.at(0).complexID, kArms);
    // This day was a rest day from the start, so the undo must not put the complex there.
    QCOMPARE(pump->days.at(1).complexID, -1);
    QCOMPARE(pump->days.at(2).complexID, kArms);
    // It also returns to its old position, behind Legs at 0.
    QCOMPARE(m_doc->ComplexArray().IndexOfId(kArms), 1);
    QCOMPARE(m_doc->RedoName(), QStringLiteral("Delete complex 'Arms'"));
}

// A journal made outside the history (as a file read in another program
// could bring) freezes the program: undoing its rename is refused with the
// guard's message, and the history stays where it is.
void TestProjectEdits::undoRefusedByAJournalGuardKeepsTheHistory()
{
    // Allowed at this point, as no journal uses this program yet.
    QVERIFY(m_doc->Edits().Rename<CProgram>(kFree, "Other"));
    CProgramElement journal = Named<CProgramElement>(43, "Late");
    journal.programId = kFree;
    m_doc->ProgramElemArray().append(journal);
    QVERIFY(!m_doc->Undo());
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{"message: This program is used by a journal and can't be changed."});
    QCOMPARE(m_doc->ProgramArray().FindById(kFree)->GetName(), QStringLiteral("Other"));
    // One command still counts as done. A refused undo that moved the index to 0 would leave the
    // history out of step with the name, which is still the new one.
    QCOMPARE(m_doc->History().index(), 1);
    QVERIFY(m_doc->IsChanged());
}

// A save marks the state clean: undoing past it changes the project again,
// and redoing back to it makes it unchanged.
void TestProjectEdits::saveMarksTheCleanState()
{
    QVERIFY(m_doc->Edits().Rename<CPraxis>(kCurl, "Hammer"));
    m_doc->SetChanged(false); // as a save does
    // The clean state includes the rename, so taking it back leads away from what was saved.
    QVERIFY(m_doc->Undo());
    QVERIFY(m_doc->IsChanged());
    QVERIFY(m_doc->Redo());
    QVERIFY(!m_doc->IsChanged());
}

QString TestProjectEdits::SavedAndOpened()
{
    const QString path = m_dir->filePath(QStringLiteral("p.qx"));
    ProjectWriter writer(m_doc->Records(), path, CodePage::Utf8());
    // The file is written by a writer of its own, not by a save of the document, which learns of
    // the path only by opening it. A failure is just logged, as QVERIFY cannot be used in a
    // function that returns a value.
    if (!writer.Save())
        qWarning() << "cannot write" << path;
    m_doc->OpenProjectPath(path);
    return path;
}

void TestProjectEdits::openAndCloseStartAnEmptyHistory()
{
    const QString path = SavedAndOpened();
    QCOMPARE(m_doc->ProjectPath(), path);
    QVERIFY(m_doc->Edits().Rename<CPraxis>(kCurl, "Hammer"));
    // The answer has to be set before the call that asks. No drops the rename, so the file still
    // says Curl.
    m_prompts->AnswerNo();
    m_doc->CloseProject();
    QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
    // Steps of a closed project would act on records that are no longer there.
    QCOMPARE(m_doc->History().count(), 0);
    QVERIFY(!m_doc->IsChanged());

    m_doc->OpenProjectPath(path);
    QVERIFY(m_doc->Edits().Rename<CPraxis>(kCurl, "Hammer"));
    m_prompts->AnswerNo();
    // Opening the path that is already open reads the file again, so the dropped rename is gone
    // and the old name is back.
    m_doc->OpenProjectPath(path);
    QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(m_doc->History().count(), 0);
    QVERIFY(!m_doc->IsChanged());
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
    // The name is six bytes that are not valid UTF-8: after \xCF a byte from \x80 to \xBF would
    // have to follow, but \xF0 comes next. The reader therefore turns to the fallback code page.
    file.write("<PraxisArray>\n<praxis id=7 name=\"\xCF\xF0\xE8\xF1\xE5\xE4\" muscle=\"\" "
               "descr=\"\"></praxis>\n</PraxisArray>\n<ComplexArray>\n</ComplexArray>\n"
               "<ProgramArray>\n</ProgramArray>\n<JournalArray>\n</JournalArray>\n");
    file.close();
    // Has to be set before the file is opened, as the names are decoded while it is read.
    m_doc->SetFallbackCodePage(*CodePage::FromName(QStringLiteral("windows-1251")));
    m_doc->OpenProjectPath(path);
    QCOMPARE(m_doc->PraxisArray().at(0).GetName(), QStringLiteral("Присед"));
    const QByteArray before = Bytes();

    QVERIFY(m_doc->ReopenWithCodePage(CodePage::Utf8()));
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("UTF-8"));
    QVERIFY(m_doc->PraxisArray().at(0).GetName() != QStringLiteral("Присед"));
    QCOMPARE(m_doc->UndoName(), QStringLiteral("Reopen with encoding UTF-8"));
    // The reading is a step in the history, yet the project counts as unchanged, both here and
    // after the redo below.
    QVERIFY(!m_doc->IsChanged());

    QVERIFY(m_doc->Undo());
    // The undo has to bring back the code page along with the names, or a later save would write
    // them in the wrong one.
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("windows-1251"));
    QCOMPARE(m_doc->PraxisArray().at(0).GetName(), QStringLiteral("Присед"));
    QCOMPARE(Bytes(), before);
    QVERIFY(m_doc->Redo());
    QCOMPARE(m_doc->ProjectCodePage().Name(), QStringLiteral("UTF-8"));
    QVERIFY(!m_doc->IsChanged());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// QImage works without a GUI application, so the picture command can run here too.
QTEST_GUILESS_MAIN(TestProjectEdits)
#include "tst_projectedits.moc"
