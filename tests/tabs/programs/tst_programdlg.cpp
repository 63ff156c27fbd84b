/*
 * Runs the whole application on a small project written to disk and works its programs tab through
 * the window. A test calls Start() first, because the helpers for the tab, its list and its editor
 * reach their widgets through the running view. Actions go in as clicks and keys, and results are
 * read back from the widgets, from the document and, for saving, from the bytes of the project
 * file. One test environment and one runner serve the whole class: the environment is prepared
 * once, while the runner is set up before a test and finished after it.
 */
#include "commands/projectedits.h"
#include "controls/myedit.h"
#include "controls/reportlistctrl.h"
#include "filebytes.h"
#include "format/projectwriter.h"
#include "runningapp.h"
#include "tabs/complexes/complexdlg.h"
#include "tabs/programs/daymover.h"
#include "tabs/programs/programdayslistbox.h"
#include "tabs/programs/programdlg.h"
#include "tabs/programs/programleftpanedlg.h"
#include "tabs/programs/programrightpanedlg.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The prompts' log puts "message: " before the text. Tests compare the whole log with a list of
// this one entry, so a second message for the same action would fail as well.
const QString kLocked =
    QStringLiteral("message: This program is used by a journal and can't be changed.");
constexpr qint32 kAlpha = 31; // four days: rest, Legs, a complex that is gone, Back
constexpr qint32 kBeta = 32;  // one day: Back

// Reads the entries from the box itself and not through the days list's Choices(), so a box left
// open with outdated entries is noticed.
QStringList ComboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// The programs tab driven as a user drives it: mouse clicks and keys on the
// real window, questions answered by the scripted prompts.
class TestProgramDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the private slots in the order declared here, but treats three names apart:
    // initTestCase() runs once at the start, init() before a test function and cleanup() after it.
    void initTestCase();
    void init();
    void cleanup();
    void addedProgramsGetUniqueNamesOnTop();
    void editorShowsTheSelectedProgram();
    void dayPlanWithTheMouseIsSaved();
    void deletingADayRenumbersTheRest();
    void complexDeletedElsewhereBecomesRest();
    void complexDeletedAndUndoneIsOnItsDaysAgain();
    void complexesChangedElsewhereAreOfferedWhenTheTabIsShown();
    void programInAJournalStaysAsItWas();
    void nameIsStoredInTheProgramItWasTypedFor();
    void emptyNameIsRefused();
    void boundaryStaysAcrossPrograms();
    void languageRelabelsEveryRow();
    void keyboardAlone();
    void anArrowNeverChangesADay();

private:
    // Starts the application on `project` (none: an empty new project) and
    // shows the programs tab.
    void Start(const QString& project = {});
    // Complexes Legs (21), Back (22), Arms (23); programs Alpha, Beta and
    // Gamma (empty), and with `withJournal` a journal started from Alpha.
    QString WriteProject(const QString& name, bool withJournal);
    void ClickRow(int row);
    // Selects the row, clicks into the name box and types `text` over its
    // text (an empty text clears it); returns the box.
    CMyEdit* TypeName(int row, const QString& text);
    void ClickDay(int day);
    // Opens the day's choice box with a click and picks the entry with the mouse.
    void Choose(int day, int entry);
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // "Day 1: Relax" for every row of the days list.
    QStringList DayRows() const;
    QList<qint32> DaysOf(qint32 program) const;

    CProgramDlg* Tab() const;
    CReportListCtrl* List() const { return Tab()->LeftPane()->List(); }
    CProgramRightPaneDlg* Editor() const { return Tab()->RightPane(); }
    CProgramDaysListBox* Days() const { return Editor()->DaysList(); }
    QToolButton* Up() const { return Editor()->Mover()->UpButton(); }
    QToolButton* Down() const { return Editor()->Mover()->DownButton(); }
    CAthlodexDoc& Doc() const { return m_run.Doc(); }

    // Declared before m_run, so it is destroyed after it: m_run is handed this environment in
    // init().
    AppTestEnvironment m_env;
    RunningApp m_run;
};

// When this check fails, Qt Test runs none of the test functions, so they can rely on a prepared
// environment.
void TestProgramDlg::initTestCase()
{
    QVERIFY(m_env.Prepare());
}

void TestProgramDlg::init()
{
    m_run.Init(m_env);
}

// Runs after a failed test too. A text returned by Finish() fails the test even when its own
// checks passed.
void TestProgramDlg::cleanup()
{
    const QString unfinished = m_run.Finish();
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished));
}

// The application is started with another tab named, so that the programs tab is reached by a real
// click on the tab bar. QVERIFY leaves just the function it stands in: a failure here is recorded,
// but the calling test goes on to its next line.
void TestProgramDlg::Start(const QString& project)
{
    QVERIFY(m_run.Start(project, CAthlodexView::PraxisTab));
    QVERIFY(Tab());
    QTabBar* tabs = m_run.View()->Tabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(CAthlodexView::ProgramTab).center());
    QVERIFY(Tab()->isVisible());
}

// The cast gives null when the page is of another type. Start() checks this once, and the
// accessors built on Tab() then use the pointer directly.
CProgramDlg* TestProgramDlg::Tab() const
{
    return qobject_cast<CProgramDlg*>(m_run.View()->Page(CAthlodexView::ProgramTab));
}

// Ids are set by hand so that tests can name records by number. The programs are stored as Alpha,
// Beta, Gamma but listed the other way round, so Gamma is row 0, Beta row 1 and Alpha row 2.
QString TestProgramDlg::WriteProject(const QString& name, bool withJournal)
{
    ProjectRecords records;
    const QList<std::pair<qint32, const char*>> complexes{{21, "Legs"}, {22, "Back"}, {23, "Arms"}};
    for (const auto& [id, complexName] : complexes) {
        CComplex complex;
        complex.id = id;
        complex.SetName(QLatin1String(complexName));
        records.complexes.append(complex);
    }
    // A day of -1 is a rest day. No complex has the id 99, so Alpha's third day refers to nothing;
    // Gamma has no days, which gives the tests an empty list to show.
    const QList<std::pair<qint32, QList<qint32>>> programs{
        {kAlpha, {-1, 21, 99, 22}}, {kBeta, {22}}, {33, {}}};
    const QStringList names{"Alpha", "Beta", "Gamma"};
    // The index pairs an entry of `programs` with its name, so both lists must keep the same
    // length and order.
    for (int i = 0; i < programs.size(); ++i) {
        CProgram program;
        program.id = programs.at(i).first;
        program.SetName(names.at(i));
        for (qint32 complexId : programs.at(i).second) {
            CProgramDay day;
            day.complexID = complexId;
            program.days.append(day);
        }
        records.programs.append(program);
    }
    // Naming the program in one journal is enough to lock it; the journal needs no other content
    // here.
    if (withJournal) {
        CProgramElement journal;
        journal.programId = kAlpha;
        records.journals.append(journal);
    }
    const QString path = m_env.FilePath(name);
    ProjectWriter writer(records, path, CodePage::Utf8());
    // QVERIFY cannot stand here, since it expands to a plain return and this function returns a
    // value. A failed save is therefore only reported as a warning, and the path is returned all
    // the same.
    if (!writer.Save())
        qWarning() << "cannot write" << path;
    return path;
}

// `row` is the position in the list counted from 0 at the top, not a program id. CellRect() is in
// viewport coordinates, so the click goes to the viewport.
void TestProgramDlg::ClickRow(int row)
{
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->CellRect(row, 0).center());
}

// The typed name is not committed yet when this returns. The caller does that by leaving the box
// with Tab, pressing Enter or clicking another row, and those ways are what the tests compare.
CMyEdit* TestProgramDlg::TypeName(int row, const QString& text)
{
    ClickRow(row);
    TypeOver(Editor()->NameEdit(), text);
    return Editor()->NameEdit();
}

// Counts on rows 20 pixels high and a list that is not scrolled: day 3 is clicked at y = 3 * 20 +
// 10 = 70. With x = 20 the click falls into the label cell and stays clear of the boundary even
// after it was dragged to 40.
void TestProgramDlg::ClickDay(int day)
{
    QTest::mouseClick(Days()->viewport(), Qt::LeftButton, {}, QPoint(20, day * 20 + 10));
}

// `entry` counts the box's lines: 0 is rest, then the complexes in the document's order, so at
// first 1 is Legs, 2 Back and 3 Arms. As in Start(), a failed check ends this helper but not the
// test.
void TestProgramDlg::Choose(int day, int entry)
{
    ClickDay(day);
    QVERIFY(Days()->ChoiceBox()->isVisible());
    ClickComboEntry(Days()->ChoiceBox(), entry);
}

// What the user sees, as opposed to DaysOf(), which gives what is stored. The two differ for a day
// whose complex is gone: it reads "Relax" here and is 99 there.
QStringList TestProgramDlg::DayRows() const
{
    QStringList rows;
    for (int day = 0; day < Days()->Count(); ++day)
        rows << Days()->Label(day) + QStringLiteral(": ") + Days()->ChoiceText(day);
    return rows;
}

// Reads the document and not the widgets. The program must exist in it, because the result of
// FindById() is used directly.
QList<qint32> TestProgramDlg::DaysOf(qint32 program) const
{
    QList<qint32> days;
    for (const CProgramDay& day : Doc().ProgramArray().FindById(program)->days)
        days << day.complexID;
    return days;
}

// Two programs are added to an empty project. The first takes the plain default name; the second
// finds it in use, gets a "0" appended and goes on top, so row 1 holds the older one.
void TestProgramDlg::addedProgramsGetUniqueNamesOnTop()
{
    Start();
    QPushButton* add = Tab()->LeftPane()->AddButton();
    Click(add);
    Click(add);
    QCOMPARE(List()->RowCount(), 2);
    QCOMPARE(List()->CellText(0, 0), QStringLiteral("Program name0"));
    QCOMPARE(List()->CellText(1, 0), QStringLiteral("Program name"));
    QCOMPARE(List()->CellText(0, 1), QStringLiteral("0"));
    QCOMPARE(List()->SelectedRow(), 0);
    CMyEdit* name = Editor()->NameEdit();
    // Focus and a full selection together mean that the user can type the name at once, replacing
    // the default.
    QVERIFY(name->hasFocus());
    QCOMPARE(name->selectedText(), QStringLiteral("Program name0"));
    QCOMPARE(Editor()->DurationLabel()->text(), QStringLiteral("0 days"));
    QVERIFY(Days()->isVisible());
    QVERIFY(!Editor()->DaysPlaceholder()->isVisible());
    QCOMPARE(Days()->Count(), 0);
    // A program without days can be given one, but deleting and moving need a current day, and
    // there is none.
    QVERIFY(Editor()->AddDayButton()->isEnabled());
    QVERIFY(!Editor()->DelDayButton()->isEnabled());
    QVERIFY(!Up()->isEnabled());
    QVERIFY(Doc().IsChanged());
}

void TestProgramDlg::editorShowsTheSelectedProgram()
{
    Start(WriteProject("p.qx", false));
    // The rows run against the order in the file: the program written last comes first.
    QCOMPARE(List()->CellText(0, 0), QStringLiteral("Gamma"));
    QCOMPARE(List()->CellText(1, 0), QStringLiteral("Beta"));
    QCOMPARE(List()->CellText(2, 0), QStringLiteral("Alpha"));
    QCOMPARE(List()->CellText(2, 1), QStringLiteral("4"));
    QCOMPARE(List()->headerItem()->text(1), QStringLiteral("Duration"));

    // Nothing selected: an empty, disabled editor and the placeholder.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             Editor()->NameEdit(), Editor()->DurationLabel(), Editor()->AddDayButton(),
             Editor()->DelDayButton(), Up(), Down(), Tab()->LeftPane()->DelButton()})
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
    QVERIFY(Editor()->NameEdit()->text().isEmpty());
    QVERIFY(Editor()->DurationLabel()->text().isEmpty());
    QVERIFY(Editor()->DaysPlaceholder()->isVisible());
    QVERIFY(!Days()->isVisible());

    ClickRow(2);
    QCOMPARE(Editor()->NameEdit()->text(), QStringLiteral("Alpha"));
    QCOMPARE(Editor()->DurationLabel()->text(), QStringLiteral("4 days"));
    QVERIFY(Days()->isVisible());
    QVERIFY(!Editor()->DaysPlaceholder()->isVisible());
    // The day whose complex is gone shows the rest text and keeps its complex.
    QCOMPARE(DayRows(),
             (QStringList{"Day 1: Relax", "Day 2: Legs", "Day 3: Relax", "Day 4: Back"}));
    // Showing the program must not tidy its data: 99 stays stored although the row reads "Relax".
    QCOMPARE(DaysOf(kAlpha), (QList<qint32>{-1, 21, 99, 22}));
    // The third day is offered the same entries as the others; its lost complex gets no line of
    // its own.
    QCOMPARE(Days()->Choices(2), (QStringList{"Relax", "Legs", "Back", "Arms"}));
    // Selecting a program makes none of its days current, which is why Del and the arrow are
    // disabled while adding is possible.
    QCOMPARE(Days()->CurrentDay(), -1);
    QVERIFY(Editor()->AddDayButton()->isEnabled());
    QVERIFY(!Editor()->DelDayButton()->isEnabled());
    QVERIFY(!Up()->isEnabled());
    QVERIFY(Tab()->LeftPane()->DelButton()->isEnabled());

    // Rows of 20 pixels, their label cells grey up to the boundary.
    const QImage shot = Days()->viewport()->grab().toImage();
    // The sampled heights lie 2 pixels below the top of the four rows, at 0, 20, 40 and 60. A
    // fifth row would begin at 80, so y = 82 must show the list's ground, and so must a point to
    // the right of the boundary.
    const int divider = Days()->Divider();
    for (int y : {2, 22, 42, 62})
        QCOMPARE(shot.pixelColor(20, y), QColor(192, 192, 192));
    QVERIFY(shot.pixelColor(20, 82) != QColor(192, 192, 192));
    QVERIFY(shot.pixelColor(divider + 20, 2) != QColor(192, 192, 192));
    // Looking at a program is no edit, not even with a day whose complex is gone.
    QVERIFY(!Doc().IsChanged());

    // A new project: the list is empty and nothing is selected.
    m_run.Prompts().AnswerNo();
    // The question about saving comes although the document is unchanged, so its answer has to be
    // queued before the action runs.
    m_run.Trigger("newAction");
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(List()->RowCount(), 0);
    QVERIFY(Editor()->DaysPlaceholder()->isVisible());
    QCOMPARE(Days()->Count(), 0);
}

// Three days added with the mouse, complexes chosen for two of them, the
// second moved up; the arrows do nothing at the ends; Ctrl+S writes the days
// in their order with rest days as -1.
void TestProgramDlg::dayPlanWithTheMouseIsSaved()
{
    const QString path = WriteProject("p.qx", false);
    Start(path);
    Click(Tab()->LeftPane()->AddButton());
    for (int day = 1; day <= 3; ++day) {
        // A new day goes to the end as a rest day, becomes current and gets its choice box open
        // with the focus, so a complex can be picked at once. The list's duration column has to
        // follow in the same step.
        Click(Editor()->AddDayButton());
        QCOMPARE(Days()->Count(), day);
        QCOMPARE(Days()->Label(day - 1), QStringLiteral("Day %1").arg(day));
        QCOMPARE(Days()->ChoiceText(day - 1), QStringLiteral("Relax"));
        QCOMPARE(Days()->CurrentDay(), day - 1);
        QVERIFY(Days()->ChoiceBox()->isVisible());
        QVERIFY(Days()->ChoiceBox()->hasFocus());
        QCOMPARE(List()->CellText(0, 1), QString::number(day));
    }
    QCOMPARE(Editor()->DurationLabel()->text(), QStringLiteral("3 days"));
    // The application gave the new program its id, so the test takes it from the row's data
    // instead of assuming a number.
    const qint32 id = qint32(List()->ItemData(0));
    Choose(0, 1); // Legs
    Choose(1, 2); // Back
    QCOMPARE(DayRows(), (QStringList{"Day 1: Legs", "Day 2: Back", "Day 3: Relax"}));
    QCOMPARE(DaysOf(id), (QList<qint32>{21, 22, -1}));

    ClickDay(1);
    QVERIFY(Up()->isEnabled());
    // Moving up swaps days 2 and 1: 21, 22, -1 becomes 22, 21, -1. The current day follows the
    // moved one from index 1 to 0.
    Click(Up());
    QCOMPARE(DayRows(), (QStringList{"Day 1: Back", "Day 2: Legs", "Day 3: Relax"}));
    QCOMPARE(DaysOf(id), (QList<qint32>{22, 21, -1}));
    QCOMPARE(Days()->CurrentDay(), 0);
    // The moved day's choice stays closed: the next arrow key moves between days.
    QVERIFY(!Days()->ChoiceBox()->isVisible());
    QCOMPARE(QApplication::focusWidget(), Days());

    // From day 1 the upper arrow, from the last day the lower one, do nothing.
    Doc().SetChanged(false);
    // The changed flag was cleared just before, so a move at either end that altered or merely
    // marked the document would show up in the check below.
    Click(Up());
    QCOMPARE(Days()->CurrentDay(), 0);
    ClickDay(2);
    Click(Down());
    QCOMPARE(Days()->CurrentDay(), 2);
    QCOMPARE(DaysOf(id), (QList<qint32>{22, 21, -1}));
    QVERIFY(!Doc().IsChanged());

    QTest::keyClick(m_run->MainFrame(), Qt::Key_S, Qt::ControlModifier);
    // The id is filled in because it is known only at run time. The search is for this one block,
    // since the file holds the other programs and the complexes too. The name has no number
    // because no other program here uses it.
    QVERIFY(FileBytes(path).contains(QStringLiteral("<program id=%1 name=\"Program name\">\n"
                                                    "<day complexID=22></day>\n"
                                                    "<day complexID=21></day>\n"
                                                    "<day complexID=-1></day>\n"
                                                    "</program>\n")
                                         .arg(id)
                                         .toUtf8()));
    QVERIFY(!Doc().IsChanged());
}

void TestProgramDlg::deletingADayRenumbersTheRest()
{
    Start(WriteProject("p.qx", false));
    ClickRow(2); // Alpha
    ClickDay(1);
    QVERIFY(Editor()->DelDayButton()->isEnabled());
    // Removing index 1 takes Legs out of -1, 21, 99, 22. Labels come from the position, so Back
    // turns from "Day 4" into "Day 3", while the stored ids keep their order.
    Click(Editor()->DelDayButton());
    QCOMPARE(DayRows(), (QStringList{"Day 1: Relax", "Day 2: Relax", "Day 3: Back"}));
    QCOMPARE(DaysOf(kAlpha), (QList<qint32>{-1, 99, 22}));
    // No neighbour takes the place of the deleted day, so a second click on Del cannot remove
    // another one unnoticed.
    QCOMPARE(Days()->CurrentDay(), -1);
    QVERIFY(!Days()->ChoiceBox()->isVisible());
    QVERIFY(!Editor()->DelDayButton()->isEnabled());
    QVERIFY(!Up()->isEnabled());
    QVERIFY(!Down()->isEnabled());
    QCOMPARE(Editor()->DurationLabel()->text(), QStringLiteral("3 days"));
    QCOMPARE(List()->CellText(2, 1), QStringLiteral("3"));
    QVERIFY(Doc().IsChanged());
}

// The complexes tab removes a complex, makes the days that trained it rest
// days and tells this tab.
void TestProgramDlg::complexDeletedElsewhereBecomesRest()
{
    Start(WriteProject("p.qx", false));
    ClickRow(2); // Alpha
    // Makes the day that is about to lose its complex current, with its box open: the hardest case
    // for the refresh, which must keep both and replace the box's entries.
    ClickDay(3); // Back
    // Deleted in the complexes tab, through its Del button.
    QTabWidget* tabs = m_run.View()->Tabs();
    tabs->setCurrentIndex(CAthlodexView::ComplexTab);
    auto* complexes = qobject_cast<CComplexDlg*>(m_run.View()->Page(CAthlodexView::ComplexTab));
    CReportListCtrl* complexList = complexes->LeftPane()->List();
    // The row is looked up by the complex's id, so the test does not depend on how that list is
    // ordered.
    QTest::mouseClick(complexList->viewport(), Qt::LeftButton, {},
                      complexList->CellRect(complexList->FindRow(22), 0).center());
    QTest::mouseClick(complexes->LeftPane()->DelButton(), Qt::LeftButton);
    QVERIFY(!Doc().ComplexArray().FindById(22));
    tabs->setCurrentIndex(CAthlodexView::ProgramTab);
    QCOMPARE(DayRows(),
             (QStringList{"Day 1: Relax", "Day 2: Legs", "Day 3: Relax", "Day 4: Relax"}));
    QCOMPARE(Days()->Choices(0), (QStringList{"Relax", "Legs", "Arms"}));
    QCOMPARE(Days()->CurrentDay(), 3);
    QComboBox* choice = Days()->ChoiceBox();
    QVERIFY(choice->isVisible());
    QCOMPARE(ComboTexts(choice), (QStringList{"Relax", "Legs", "Arms"}));
    QCOMPARE(choice->currentText(), QStringLiteral("Relax"));
    // The fourth row starts at 3 * 20 = 60, so the box still lies over the same day.
    QCOMPARE(choice->geometry().top(), 60);

    // Arms is now entry 2 and is stored as itself.
    Choose(1, 2);
    // Arms moved from entry 3 to entry 2 when Back went. An outdated mapping would store 22 here,
    // the id just deleted. The last day is now a real -1, while 99 stays, since deleting 22
    // concerns just the days that held 22.
    QCOMPARE(DaysOf(kAlpha), (QList<qint32>{-1, 23, 99, -1}));

    // With no program selected nothing is shown again.
    Click(Tab()->LeftPane()->DelButton());
    // The notice is built by hand and given straight to the tab, because with Alpha deleted and
    // nothing selected the handler has no program to show. It must leave the days list empty and
    // hidden.
    ProjectChange deleted;
    deleted.record = ProjectChange::Record::Complex;
    deleted.kind = ProjectChange::Kind::Removed;
    deleted.id = 22;
    Tab()->RecordsChanged(deleted);
    QCOMPARE(Days()->Count(), 0);
    QVERIFY(!Days()->isVisible());
}

// Ctrl+Z after deleting a complex shows it selected in its tab, and its
// program days train it again.
void TestProgramDlg::complexDeletedAndUndoneIsOnItsDaysAgain()
{
    Start(WriteProject("p.qx", false));
    ClickRow(2); // Alpha
    QTabWidget* tabs = m_run.View()->Tabs();
    tabs->setCurrentIndex(CAthlodexView::ComplexTab);
    auto* complexes = qobject_cast<CComplexDlg*>(m_run.View()->Page(CAthlodexView::ComplexTab));
    CReportListCtrl* complexList = complexes->LeftPane()->List();
    QTest::mouseClick(complexList->viewport(), Qt::LeftButton, {},
                      complexList->CellRect(complexList->FindRow(22), 0).center());
    // This time the Delete key is used. It changes two kinds of record, the complex and the last
    // day of Alpha, which goes from 22 to -1.
    QTest::keyClick(complexList, Qt::Key_Delete);
    QVERIFY(!Doc().ComplexArray().FindById(22));
    QCOMPARE(DaysOf(kAlpha), (QList<qint32>{-1, 21, 99, -1}));

    // One undo must bring back both changes. If the days were a separate step, the complex would
    // return but the last day would remain a rest day.
    QTest::keyClick(complexList, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Doc().ComplexArray().FindById(22));
    QCOMPARE(tabs->currentIndex(), int(CAthlodexView::ComplexTab));
    QCOMPARE(complexList->SelectedRow(), complexList->FindRow(22));
    // Makes the comparison above meaningful: two negative rows would be equal without anything
    // being selected.
    QVERIFY(complexList->SelectedRow() >= 0);
    QCOMPARE(DaysOf(kAlpha), (QList<qint32>{-1, 21, 99, 22}));
    tabs->setCurrentIndex(CAthlodexView::ProgramTab);
    QCOMPARE(DayRows(),
             (QStringList{"Day 1: Relax", "Day 2: Legs", "Day 3: Relax", "Day 4: Back"}));
    // After the undo the document counts as unchanged again, as it was when loaded.
    QVERIFY(!Doc().IsChanged());
}

// A complex added or renamed in the complexes tab is shown and offered when
// this tab is shown again; the current day stays current.
void TestProgramDlg::complexesChangedElsewhereAreOfferedWhenTheTabIsShown()
{
    Start(WriteProject("p.qx", false));
    ClickRow(2);
    ClickDay(1);
    QTabWidget* tabs = m_run.View()->Tabs();
    tabs->setCurrentIndex(CAthlodexView::ComplexTab);
    CComplex core;
    core.SetName(QStringLiteral("Core"));
    // The edits go to the document directly while this tab is hidden. Add() also fills in core.id,
    // which the last part of the test relies on.
    QVERIFY(ProjectEdits(Doc()).Add(core));
    // A rename keeps the id 21, so the second day needs no change to its data and shows "Quads" by
    // itself.
    QVERIFY(ProjectEdits(Doc()).Rename<CComplex>(21, QStringLiteral("Quads")));
    tabs->setCurrentIndex(CAthlodexView::ProgramTab);
    QCOMPARE(DayRows(),
             (QStringList{"Day 1: Relax", "Day 2: Quads", "Day 3: Relax", "Day 4: Back"}));
    QCOMPARE(Days()->Choices(0), (QStringList{"Relax", "Quads", "Back", "Arms", "Core"}));
    QCOMPARE(Days()->CurrentDay(), 1);
    QVERIFY(Editor()->DelDayButton()->isEnabled());
    // The two edits above already marked the document. Clearing the flag makes the final check
    // speak for the choice alone.
    Doc().SetChanged(false);
    // Entry 4 is Core, which was added last. The day chosen is the one that held 99, so picking a
    // complex is what finally replaces a lost id.
    Choose(2, 4);
    QCOMPARE(DaysOf(kAlpha), (QList<qint32>{-1, 21, core.id, 22}));
    QVERIFY(Doc().IsChanged());
}

void TestProgramDlg::programInAJournalStaysAsItWas()
{
    Start(WriteProject("p.qx", true));
    CMyEdit* name = TypeName(2, QStringLiteral("Other")); // Alpha, in the journal
    // Leaving the box tries to store the name. The refusal must also put "Alpha" back, or the box
    // would show a name the program does not have.
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});
    QCOMPARE(name->text(), QStringLiteral("Alpha"));

    Click(Tab()->LeftPane()->DelButton());
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});
    QCOMPARE(List()->RowCount(), 3);

    Click(Editor()->AddDayButton());
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});
    QCOMPARE(Days()->Count(), 4);

    // Del and the arrows act on the current day, so a day has to be clicked before they can be
    // refused.
    ClickDay(1);
    Click(Editor()->DelDayButton());
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});
    ClickDay(1);
    Click(Up());
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});
    Click(Down());
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});
    // Ctrl+Up pressed in the choice box is another way to ask for a move, and it meets the same
    // refusal as the arrow buttons.
    QTest::keyClick(Days()->ChoiceBox(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});
    // Even where the day could not move, the press is told.
    ClickDay(0);
    Click(Up());
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});

    // The box has already switched to Arms when the program turns out to be locked, so both the
    // row and the box have to go back to Legs.
    Choose(1, 3); // Arms for Legs
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{kLocked});
    QCOMPARE(Days()->ChoiceText(1), QStringLiteral("Legs"));
    QCOMPARE(Days()->ChoiceBox()->currentText(), QStringLiteral("Legs"));

    QCOMPARE(Doc().ProgramArray().FindById(kAlpha)->GetName(), QStringLiteral("Alpha"));
    QCOMPARE(DaysOf(kAlpha), (QList<qint32>{-1, 21, 99, 22}));
    QCOMPARE(DayRows(),
             (QStringList{"Day 1: Relax", "Day 2: Legs", "Day 3: Relax", "Day 4: Back"}));
    QVERIFY(!Doc().IsChanged());

    // Beta is in no journal.
    ClickRow(1);
    // The lock belongs to the program and not to the project: with the journal still there, Beta
    // takes a new rest day without a message.
    Click(Editor()->AddDayButton());
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList());
    QCOMPARE(DaysOf(kBeta), (QList<qint32>{22, -1}));
}

void TestProgramDlg::nameIsStoredInTheProgramItWasTypedFor()
{
    Start(WriteProject("p.qx", false));
    CMyEdit* name = TypeName(2, QStringLiteral("Strength"));
    // The click does two things: it ends the typing and it selects Beta. The name must be stored
    // while Alpha is still the target; the other way round, Beta would be renamed to "Strength".
    ClickRow(1);
    QCOMPARE(Doc().ProgramArray().FindById(kAlpha)->GetName(), QStringLiteral("Strength"));
    QCOMPARE(Doc().ProgramArray().FindById(kBeta)->GetName(), QStringLiteral("Beta"));
    QCOMPARE(List()->CellText(2, 0), QStringLiteral("Strength"));
    QCOMPARE(name->text(), QStringLiteral("Beta"));
    QCOMPARE(DayRows(), QStringList{"Day 1: Back"});
    QVERIFY(Doc().IsChanged());
}

void TestProgramDlg::emptyNameIsRefused()
{
    Start(WriteProject("p.qx", false));
    CMyEdit* name = TypeName(1, QString());
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList{"message: The program name can't be empty."});
    QCOMPARE(Doc().ProgramArray().FindById(kBeta)->GetName(), QStringLiteral("Beta"));
    // After the message the focus is back in the name box although Tab was pressed, so the user
    // can correct the name right away.
    QVERIFY(name->hasFocus());
    QTest::keyClicks(name, QStringLiteral("Cardio"));
    QTest::keyClick(name, Qt::Key_Return);
    // An exact "Cardio" also shows that the refused state left no text in front of the new one.
    QCOMPARE(Doc().ProgramArray().FindById(kBeta)->GetName(), QStringLiteral("Cardio"));
    QCOMPARE(List()->CellText(1, 0), QStringLiteral("Cardio"));
}

// A drag to x = 40 leaves the boundary there while other programs are shown.
void TestProgramDlg::boundaryStaysAcrossPrograms()
{
    Start(WriteProject("p.qx", false));
    ClickRow(2);
    // Makes sure that the drag to 40 really moves the boundary; one that already stood there would
    // prove nothing.
    QVERIFY(Days()->Divider() > 50);
    QWidget* viewport = Days()->viewport();
    const QPoint start(Days()->Divider(), 10);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, QPoint(40, 10));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(40, 10));
    // The press was at y = 10, inside the first day's row. No current day means that it was taken
    // as a grab of the boundary and not as a click on the day.
    QCOMPARE(Days()->CurrentDay(), -1);
    // The way back to Alpha leads over Beta and the empty Gamma, so the boundary has to survive
    // the list being refilled and left without rows.
    ClickRow(1);
    ClickRow(0);
    ClickRow(2);
    QCOMPARE(Days()->Divider(), 40);
    const QImage shot = viewport->grab().toImage();
    QCOMPARE(shot.pixelColor(30, 1), QColor(192, 192, 192));
    QVERIFY(shot.pixelColor(45, 1) != QColor(192, 192, 192));
    ClickDay(0);
    QCOMPARE(Days()->ChoiceBox()->geometry().left(), 40);
}

void TestProgramDlg::languageRelabelsEveryRow()
{
    Start(WriteProject("p.qx", false));
    ClickRow(2);
    ClickDay(0);
    // A lambda, so that the captions are read anew at the moment of the call and the same set can
    // be compared after either switch. The labels are found by object name, which ties this test
    // to those names.
    const auto texts = [this] {
        QStringList shown{List()->headerItem()->text(0), List()->headerItem()->text(1),
                          Tab()->LeftPane()->AddButton()->text(),
                          Tab()->LeftPane()->DelButton()->text()};
        for (const char* label : {"nameLabel", "durationCaption", "daysCaption"})
            shown << Editor()->findChild<QLabel*>(QLatin1String(label))->text();
        shown << Editor()->DurationLabel()->text() << Editor()->AddDayButton()->text()
              << Editor()->DelDayButton()->text();
        return shown;
    };
    // The rest text and the word for day change with the language, while "Legs" and "Back" are
    // names from the project and stay.
    m_run.Trigger("languageAction1");
    QCOMPARE(DayRows(),
             (QStringList{"Tag 1: Ruhetag", "Tag 2: Legs", "Tag 3: Ruhetag", "Tag 4: Back"}));
    QCOMPARE(texts(), (QStringList{"Trainingsplan", "Dauer", QStringLiteral("Hinzufügen"),
                                   QStringLiteral("Löschen"),
                                   "Name des Trainingsplans:", "Dauer:", "Tage:", "4 Tage",
                                   QStringLiteral("Tag hinzufügen"), QStringLiteral("Löschen")}));
    // Switching back shows that the texts are built again from the dictionary and not from what
    // was on screen.
    m_run.Trigger("languageAction0");
    QCOMPARE(DayRows(),
             (QStringList{"Day 1: Relax", "Day 2: Legs", "Day 3: Relax", "Day 4: Back"}));
    QCOMPARE(texts(), (QStringList{"Program name", "Duration", "Add", "Del", "Program name:",
                                   "Duration:", "Days:", "4 days", "Add day", "Del"}));
}

// From the tab bar to the saved file without the mouse.
void TestProgramDlg::keyboardAlone()
{
    const QString path = WriteProject("p.qx", false);
    Start(path);
    QTabBar* bar = m_run.View()->Tabs()->tabBar();
    bar->setFocus(Qt::TabFocusReason);
    // Left leaves the programs tab and Right returns to it, so the tab is shown by the keyboard
    // although Start() had clicked it.
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Right);
    QVERIFY(Tab()->isVisible());
    // The key goes where the keyboard is; the widget that has it afterwards.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        // Without a focused widget the result is null, and the comparison at the call fails
        // instead of the test crashing.
        if (!focus)
            return nullptr;
        QTest::keyClick(focus, key, modifiers);
        return QApplication::focusWidget();
    };
    // The filter box above the list comes first.
    QCOMPARE(press(Qt::Key_Tab), Tab()->LeftPane()->FilterBox());
    QCOMPARE(press(Qt::Key_Tab), List());
    QCOMPARE(press(Qt::Key_Tab), Tab()->LeftPane()->AddButton());
    // Space presses Add, and the focus jumps to the new program's name, so typing can follow with
    // no further Tab.
    QCOMPARE(press(Qt::Key_Space), Editor()->NameEdit());
    QTest::keyClicks(Editor()->NameEdit(), QStringLiteral("Strength"));
    QCOMPARE(press(Qt::Key_Tab), Days());
    const qint32 id = qint32(List()->ItemData(0));
    QCOMPARE(Doc().ProgramArray().FindById(id)->GetName(), QStringLiteral("Strength"));

    // Add day; the new day's choice box has the keys: F4 drops its list,
    // Down and Enter pick Legs.
    QCOMPARE(press(Qt::Key_Tab), Editor()->AddDayButton());
    QCOMPARE(press(Qt::Key_Space), Days()->ChoiceBox());
    press(Qt::Key_F4);
    // The drop-down list appears through the event loop, so the test waits for it; keys sent
    // earlier could miss it.
    QTRY_VERIFY(Days()->ChoiceBox()->view()->isVisible());
    QTest::keyClick(Days()->ChoiceBox()->view(), Qt::Key_Down);
    QTest::keyClick(Days()->ChoiceBox()->view(), Qt::Key_Return);
    QTRY_VERIFY(!Days()->ChoiceBox()->view()->isVisible());
    // Escape closes the box that is left after the pick and returns the keys to the days. Tab can
    // then go on from there to Add day.
    QCOMPARE(press(Qt::Key_Escape), Days());
    QCOMPARE(press(Qt::Key_Tab), Editor()->AddDayButton());
    press(Qt::Key_Space);
    QCOMPARE(press(Qt::Key_Escape), Days());
    QCOMPARE(DaysOf(id), (QList<qint32>{21, -1}));

    // Enter drops the second day's list down: Back.
    press(Qt::Key_Return);
    QAbstractItemView* view = Days()->ChoiceBox()->view();
    QTRY_VERIFY(view->isVisible());
    // A new day starts on entry 0, so two steps down reach entry 2, which is Back.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(QApplication::focusWidget(), Days());
    QCOMPARE(DaysOf(id), (QList<qint32>{21, 22}));

    // Up makes day 1 current, Ctrl+Down moves it after day 2.
    press(Qt::Key_Up);
    QCOMPARE(Days()->CurrentDay(), 0);
    // 21, 22 becomes 22, 21, and the current day goes along to index 1. Later steps build on this:
    // the deletion below takes the second day, Legs, and leaves 22.
    press(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(DaysOf(id), (QList<qint32>{22, 21}));
    QCOMPARE(Days()->CurrentDay(), 1);
    QCOMPARE(press(Qt::Key_Escape), Days());

    // F4 and Escape change nothing.
    press(Qt::Key_F4);
    QTRY_VERIFY(view->isVisible());
    press(Qt::Key_Up);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(DaysOf(id), (QList<qint32>{22, 21}));

    // Tab to Del: the current day goes, and the keys stay in the days.
    QCOMPARE(press(Qt::Key_Tab), Editor()->AddDayButton());
    QCOMPARE(press(Qt::Key_Tab), Editor()->DelDayButton());
    QCOMPARE(press(Qt::Key_Space), Days());
    QCOMPARE(DaysOf(id), QList<qint32>{22});
    QCOMPARE(DayRows(), QStringList{"Day 1: Back"});

    press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(FileBytes(path).contains(QStringLiteral("<program id=%1 name=\"Strength\">\n"
                                                    "<day complexID=22></day>\n"
                                                    "</program>\n")
                                         .arg(id)
                                         .toUtf8()));
    // The log is read once at the end, so it covers the whole run: no step, saving included,
    // showed a message.
    QCOMPARE(m_run.Prompts().TakeLog(), QStringList());
}

// After a day is moved (by its arrow button or by Ctrl+Down) the arrows move
// between the days and change none; a box opened by a click gives them back.
void TestProgramDlg::anArrowNeverChangesADay()
{
    const QString path = WriteProject("p.qx", false);
    Start(path);
    ClickRow(2); // Alpha: rest, Legs, a complex that is gone, Back
    const qint32 id = kAlpha;
    const QList<qint32> days{-1, 21, 99, 22};
    QCOMPARE(DaysOf(id), days);
    ClickDay(0); // the choice box opens over day 1
    QVERIFY(Days()->ChoiceBox()->isVisible());
    // The button moves the rest day behind Legs, giving 21, -1, 99, 22. The choice box that was
    // open must close with it, because an arrow key in an open box could change the day's entry.
    QTest::mouseClick(Down(), Qt::LeftButton);
    QList<qint32> moved = days;
    moved.swapItemsAt(0, 1);
    QCOMPARE(DaysOf(id), moved);
    QVERIFY(!Days()->IsChoiceOpen());
    QCOMPARE(QApplication::focusWidget(), Days());
    // Down and Up cancel each other out, so the current day ends at index 1 again. The unchanged
    // ids show that the keys went to the days and not to a choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(DaysOf(id), moved);
    QCOMPARE(Days()->CurrentDay(), 1);

    // The rest day moves on once more, past 99, which gives 21, 99, -1, 22 with index 2 current.
    // Two plain Up presses then lead to index 0 without carrying a day along.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    moved.swapItemsAt(1, 2);
    QCOMPARE(DaysOf(id), moved);
    QCOMPARE(Days()->CurrentDay(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(DaysOf(id), moved);
    QCOMPARE(Days()->CurrentDay(), 0);

    // In a box opened by a click, Down moves on to the next day.
    ClickDay(0);
    QCOMPARE(QApplication::focusWidget(), Days()->ChoiceBox());
    // A closed combo box normally answers Down by selecting its next entry. Here the key must
    // instead close the box, make the next day current and give the days the focus.
    QTest::keyClick(Days()->ChoiceBox(), Qt::Key_Down);
    QCOMPARE(DaysOf(id), moved);
    QCOMPARE(Days()->CurrentDay(), 1);
    QVERIFY(!Days()->IsChoiceOpen());
    QCOMPARE(QApplication::focusWidget(), Days());
}

// The test class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the class.
ATHLODEX_GUI_TEST_MAIN(TestProgramDlg)
#include "tst_programdlg.moc"
