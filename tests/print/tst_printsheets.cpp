/*
 * Builds small complexes, programs, journal days and exercises, has PrintSheets turn them into
 * HTML and compares what a reader would see. Shown() loads the HTML into a text document and
 * flattens it to a list of strings, so most checks depend on text and row order and not on markup.
 * The captions come from the dictionary, though no sheet is handed it; init() reloads the defaults
 * before each test, as one test loads Russian over them.
 */
#include "history/lastsessions.h"
#include "lang/langdictionary.h"
#include "model/journalday.h"
#include "model/localdates.h"
#include "model/programelemarray.h"
#include "print/htmlsheet.h"
#include "print/printsheets.h"

#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// What a sheet shows, read back from a text document as a reader sees it:
// each paragraph's text, each table row's cells joined by "|"; a space kept
// from breaking is a space.
QStringList Shown(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList shown;
    // The root frame yields its paragraphs as blocks and its tables as child frames. At a block
    // currentFrame() is null and so is the cast, which leads to the second branch; a child frame
    // that is no table is skipped.
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            for (int row = 0; row < table->rows(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    QTextCursor cursor = cell.firstCursorPosition();
                    // Selects from the cell's start to its end, as a cell has no text of its own
                    // to ask for. A line break inside comes back as LineSeparator and is shown as
                    // "/", so two lines in a cell read "a/b".
                    cursor.setPosition(cell.lastCursorPosition().position(),
                                       QTextCursor::KeepAnchor);
                    cells << cursor.selectedText()
                                 .replace(QChar::LineSeparator, u'/')
                                 .replace(QChar::Nbsp, u' ');
                }
                shown << cells.join(u'|');
            }
        } else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty()) {
            // Empty paragraphs are left out, so the expected lists need not name the blank blocks
            // around a table.
            shown << it.currentBlock().text().replace(QChar::LineSeparator, u'/');
        }
    }
    return shown;
}

// The sets are pairs of reps and weight, {10, 50} being 10 reps with 50. One rest time holds for
// the whole entry, unlike in a journal, where each set has its own.
CPraxisElement Entry(const QString& name, int timeOut, const QList<CApproach>& sets)
{
    CPraxisElement entry;
    entry.SetName(name);
    entry.timeOut = timeOut;
    entry.approaches = sets;
    return entry;
}

// The muscle group is the same for each complex and holds an ampersand, which HTML reserves, so
// the heading also checks that it is printed as typed.
CComplex Complex(qint32 id, const QString& name, const QList<CPraxisElement>& entries)
{
    CComplex complex;
    complex.id = id;
    complex.SetName(name);
    complex.muscle = QStringLiteral("Legs & back");
    for (const CPraxisElement& entry : entries)
        complex.entries.append(entry);
    return complex;
}

CJournalPraxisElem JournalEntry(qint32 exerciseId, const QString& name,
                                const QList<CJournalApproach>& sets)
{
    CJournalPraxisElem entry;
    entry.id = exerciseId;
    entry.SetName(name);
    for (const CJournalApproach& set : sets)
        entry.approaches.append(set);
    return entry;
}

// The first three numbers are the plan, the last two what was done. Zeros for the latter stand for
// a set not done, whose cells the workout sheet leaves blank.
CJournalApproach JournalSet(int reps, int weight, int timeOut, int repsDone, int weightDone)
{
    CJournalApproach set;
    set.countRep = reps;
    set.weightDef = weight;
    set.timeOut = timeOut;
    set.CountRepCompl = repsDone;
    set.weightComp = weightDone;
    return set;
}

} // namespace

// The sheets Print prints, read back as a reader sees them: titles, labels,
// table rows, the user's texts printed as typed, and the dictionary's texts.
class TestPrintSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void complexSheetListsEverySet();
    void programSheetListsTheDaysWithTheirComplexes();
    void workoutSheetShowsWhatWasDone();
    void praxisSheetKeepsTheDescriptionsLines();
    void picturePrintSize_data();
    void picturePrintSize();
    void userTextIsNeverMarkup_data();
    void userTextIsNeverMarkup();
    void captionsFollowTheLanguage();

private:
    CLangDictionary m_dictionary;
};

void TestPrintSheets::init()
{
    // Runs before each test and each data row, so captions loaded by one test do not reach the
    // next.
    m_dictionary.LoadDefaults();
}

void TestPrintSheets::complexSheetListsEverySet()
{
    // Three cases: several sets, where only the first row names the exercise; no sets, which still
    // gives one row with dashes and the rest time; and -1 reps, printed as a dash.
    const CComplex complex = Complex(
        21, QStringLiteral("Leg day"),
        {Entry(QStringLiteral("Squat"), 3, {{10, 50}, {8, 60}, {6, 70}}),
         Entry(QStringLiteral("Plank"), 1, {}), Entry(QStringLiteral("Lunge"), 2, {{-1, 20}})});
    QCOMPARE(
        Shown(PrintSheets::ComplexSheet(complex)),
        (QStringList{"Leg day", "Muscle group: Legs & back",
                     QStringLiteral("Exercise name|Set|Reps|Weight|Rest (min)"), "Squat|1|10|50|3",
                     "|2|8|60|3", "|3|6|70|3", "Plank|-|-|-|1", "Lunge|1|-|20|2"}));
}

void TestPrintSheets::programSheetListsTheDaysWithTheirComplexes()
{
    CComplexArray complexes;
    complexes.append(Complex(21, QStringLiteral("Leg day"),
                             {Entry(QStringLiteral("Squat"), 3, {{10, 50}, {8, 60}}),
                              Entry(QStringLiteral("Plank"), 1, {})}));
    // A complex without exercises still prints its name, which sets it apart from a rest day.
    complexes.append(Complex(22, QStringLiteral("Empty"), {}));
    CProgram program;
    program.SetName(QStringLiteral("Four days"));
    // In order: a complex with exercises, a rest day (-1), an id no complex has, and the empty
    // complex.
    for (qint32 complexId : {21, -1, 99, 22})
        program.days.append(CProgramDay{complexId});
    // Day 3 names a complex that is not in the project: a rest day, as the
    // days list shows it.
    QCOMPARE(Shown(PrintSheets::ProgramSheet(program, complexes)),
             (QStringList{"Four days", "Duration: 4 days", "Days|Complex|Exercises",
                          QStringLiteral("Day 1|Leg day|Squat: 10 × 50, 8 × 60/Plank"),
                          "Day 2|Relax|", "Day 3|Relax|", "Day 4|Empty|"}));
}

void TestPrintSheets::workoutSheetShowsWhatWasDone()
{
    CComplexArray complexes;
    // The complex gives only its name here: the exercises on the sheet come from the journal day,
    // so its own list can stay empty.
    complexes.append(Complex(21, QStringLiteral("Leg day"), {}));
    CJournalDay training;
    training.id = 21;
    training.entries.append(JournalEntry(
        7, QStringLiteral("Squat"), {JournalSet(10, 50, 3, 10, 55), JournalSet(8, 60, 3, 0, 0)}));
    // The helper takes whole numbers, so decimals are set afterwards: RPE 8.5 on the first set,
    // and a rest of 1.5 on the second while the first keeps 3.
    training.entries[0].approaches[0].rpe = Weight::FromHundredths(850);
    training.entries[0].approaches[1].timeOut = RestMinutes::FromHundredths(150);
    // Markup characters and a line break in one note: the first must appear as typed, the second
    // as a new line.
    training.entries[0].note = QStringLiteral("Knees out <&>\nnext: +2.5");
    training.entries.append(JournalEntry(8, QStringLiteral("Plank"), {}));
    training.entries[1].note = QStringLiteral("60 s");
    CJournalDay rest;
    // A rest day has no entries, so only its heading is printed, with no table below it.
    rest.id = CJournalDay::RestDay;
    CJournalDay gone; // its complex was removed from the file by hand
    gone.id = 77;
    gone.entries.append(JournalEntry(9, QStringLiteral("Row"), {JournalSet(12, 30, 2, 0, 0)}));
    // Three days before: the squat's last time, one set of two not done.
    CJournalDay before;
    before.id = 21;
    // Done with 62.5 against a planned 60, so the "Last time" column shows which of the two it
    // takes: the weight done.
    CJournalApproach decimal = JournalSet(8, 60, 3, 8, 0);
    decimal.weightComp = Weight::FromHundredths(6250);
    before.entries.append(
        JournalEntry(7, QStringLiteral("Squat"), {decimal, JournalSet(8, 60, 3, 0, 0)}));
    CProgramElement earlier;
    // The journal's first day falls on its start date, so this session is on 6 March, before the
    // printed 9 March.
    earlier.startDate = LocalDates::Midnight(QDate(2026, 3, 6));
    earlier.days.append(before);
    const CProgramElemArray journals{earlier};

    const qint64 date = LocalDates::Midnight(QDate(2026, 3, 9));
    // Names and days are matched by position: Spring with training, Stretch with rest, Old with
    // gone. The days are passed as pointers and must outlive the call.
    const QString html = PrintSheets::WorkoutSheet(
        date, {QStringLiteral("Spring"), QStringLiteral("Stretch"), QStringLiteral("Old")},
        {&training, &rest, &gone}, complexes,
        LastSessions::Before(journals, QDate(2026, 3, 9), {7, 8, 9}),
        PlateCalculator(20, {25, 20, 15, 10, 5, Weight::FromHundredths(250)}));
    // What was done is printed, an RPE too; the other sets leave room to
    // write in. Each set with the plates a side for the weight done, else the
    // planned one, and beside what its exercise came to last time (the last
    // set done for a set more than then). The notes follow the sets.
    const QString header = QStringLiteral("Exercise|Set|Reps|Weight|Plates a side|Rest (min)|"
                                          "Last time|Reps done|With weight|RPE");
    // Plates a side are half of what the weight exceeds the 20 bar by. Set 1 was done with 55: (55
    // - 20) / 2 = 17.5, so 15 + 2.5. Set 2 was not done, so its planned 60 counts: 20 a side. Row
    // with 30 needs 5. Row has sets but no earlier session and shows a long dash under "Last
    // time"; Plank has no sets and shows short ones.
    QCOMPARE(Shown(html),
             (QStringList{"09 March 2026", QStringLiteral("Spring — Leg day"), header,
                          QStringLiteral("Squat|1|10|50|15 + 2.5|3|8 × 62.5|10|55|8.5"),
                          QStringLiteral("|2|8|60|20|1.5|8 × 62.5|||"), "Plank|-|-|-|-|-|-|||",
                          "Note on Squat: Knees out <&>/next: +2.5", "Note on Plank: 60 s",
                          QStringLiteral("Stretch — Relax"), QStringLiteral("Old — [77]"), header,
                          QStringLiteral("Row|1|12|30|5|2|–|||")}));
    // Its title, the name of a PDF file printed from it: the journals and
    // the date as file names sort.
    QTextDocument document;
    document.setHtml(html);
    QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Spring, Stretch, Old 2026-03-09"));
}

void TestPrintSheets::praxisSheetKeepsTheDescriptionsLines()
{
    CPraxis praxis;
    praxis.SetName(QStringLiteral("Squat"));
    praxis.muscle = QStringLiteral("Legs");
    // The \r\n pair must give one line break; two would show as "//".
    praxis.descr = QStringLiteral("Feet apart.\r\nBack straight.");
    QCOMPARE(Shown(PrintSheets::PraxisSheet(praxis)),
             (QStringList{"Squat", "Muscle group: Legs",
                          "Description: ", "Feet apart./Back straight."}));
    QVERIFY(!PrintSheets::PraxisSheet(praxis).contains(QStringLiteral("<img")));

    // With a picture, the sheet draws the document's picture resource.
    praxis.picture = ExercisePicture::FromImage(QImage(640, 480, QImage::Format_RGB32));
    // 640 x 480 is halved to fit a box of 320 by 320. The tag only names the resource, so whoever
    // renders the sheet must add the picture to the document under that name.
    QVERIFY(PrintSheets::PraxisSheet(praxis).contains(
        QStringLiteral("<img src=\"athlodex-picture\" width=\"320\" height=\"240\">")));
}

void TestPrintSheets::picturePrintSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("printed");
    // Pictures are shrunk to the box but not enlarged, and keep their proportions: 1280 x 400 is
    // divided by 4 to 320 x 100, 300 x 960 by 3 to 100 x 320.
    QTest::newRow("small: as it is") << QSize(200, 100) << QSize(200, 100);
    QTest::newRow("the box itself") << QSize(320, 320) << QSize(320, 320);
    QTest::newRow("wide: to the width") << QSize(1280, 400) << QSize(320, 100);
    QTest::newRow("tall: to the height") << QSize(300, 960) << QSize(100, 320);
}

void TestPrintSheets::picturePrintSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, printed);
    QCOMPARE(PrintSheets::PrintedPictureSize(size), printed);
}

void TestPrintSheets::userTextIsNeverMarkup_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tags") << QStringLiteral("<b>Bold</b> <img src=x>");
    // Text that already looks escaped must be escaped again; otherwise "&amp;" would be shown as
    // "&".
    QTest::newRow("entities") << QStringLiteral("Press &amp; pull &lt;3");
    QTest::newRow("quotes") << QStringLiteral("\"Farmer's\" walk");
    QTest::newRow("Cyrillic") << QStringLiteral("Жим лёжа");
}

void TestPrintSheets::userTextIsNeverMarkup()
{
    QFETCH(QString, name);
    // The same name serves as the title and as a table cell, so both places are checked at once.
    const CComplex complex = Complex(21, name, {Entry(name, 1, {{5, 5}})});
    const QStringList shown = Shown(PrintSheets::ComplexSheet(complex));
    QCOMPARE(shown.at(0), name);
    // Title, muscle group and table header come first, so index 3 is the first exercise row.
    QCOMPARE(shown.at(3), name + QStringLiteral("|1|5|5|1"));
    CPraxis praxis;
    praxis.SetName(name);
    praxis.descr = name;
    // Here index 3 is the description, after the name, the muscle group and the description's
    // label.
    QCOMPARE(Shown(PrintSheets::PraxisSheet(praxis)).at(3), name);
}

void TestPrintSheets::captionsFollowTheLanguage()
{
    // Read from the source tree through a path compiled in; without this check a missing file
    // would show up only as wrong captions below.
    QVERIFY(m_dictionary.LoadEntries(QStringLiteral(ATHLODEX_SOURCE_DIR "/lang/Russian.lng")));
    CProgram program;
    program.SetName(QStringLiteral("P"));
    // A default day names no complex and so prints as a rest day.
    program.days.append(CProgramDay{});
    const QStringList shown = Shown(PrintSheets::ProgramSheet(program, {}));
    // The first line is the program's name, the user's own text, which no language changes; mid(1)
    // leaves it out.
    QCOMPARE(shown.mid(1), (QStringList{QStringLiteral("Длительность: 1 дн."),
                                        QStringLiteral("Дни|Комплекс|Упражнения"),
                                        QStringLiteral("День 1|Отдых|")}));
}

// Text documents use fonts, which need a GUI application object; the guiless variant would not
// create one.
QTEST_MAIN(TestPrintSheets)
#include "tst_printsheets.moc"
