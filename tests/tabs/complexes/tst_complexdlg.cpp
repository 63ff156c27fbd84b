/*
 * Drives the complexes tab of a running application with simulated mouse and key events, then
 * checks what the lists show, what the document holds, which prompts came up and, in one test, the
 * lines of the saved file. Each test first writes a small project to disk and starts the
 * application on it. A script for a modal dialog has to be queued before the event that opens the
 * dialog, because that event returns only once the dialog has closed. The logs of dialogs and
 * prompts are taken after the action; taking a log empties it, so the next check sees only what is
 * new.
 */
#include "commands/projectedits.h"
#include "controls/editcolumnlistctrl.h"
#include "controls/myedit.h"
#include "controls/praxiselemlistctrl.h"
#include "controls/reportlistctrl.h"
#include "filebytes.h"
#include "format/projectwriter.h"
#include "guitest.h"
#include "runningapp.h"
#include "scriptedprompts.h"
#include "settings/appsettings.h"
#include "shell/athlodexapp.h"
#include "shell/athlodexview.h"
#include "shell/mainframe.h"
#include "shell/startoptions.h"
#include "tabs/complexes/complexdlg.h"
#include "tabs/complexes/complexleftpanedlg.h"
#include "tabs/complexes/complexrightpanedlg.h"
#include "tabs/complexes/modifypraxiselemdlg.h"
#include "tabs/exercises/praxdlg.h"
#include "tabs/exercises/praxisleftpanedlg.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// The whole log entry as the scripted prompts write it, kind of prompt included, so it compares
// directly with TakeLog. A refused change is expected to add it exactly once.
const QString kLocked =
    QStringLiteral("message: This complex is used by a journal and can't be changed.");

// The cast is not checked at run time, so it may be used only in scripts queued for an action that
// opens the entry dialog.
CModifyPraxisElemDlg& Dlg(QDialog& dialog)
{
    return static_cast<CModifyPraxisElemDlg&>(dialog);
}

void ClickRowOf(CReportListCtrl* list, int row)
{
    // The rectangle of a cell is in the coordinates of the viewport, and item views take their
    // mouse events there, so the click goes to the viewport and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, 0).center());
}

// A click on the row, then a double click on it, as the mouse does.
void DoubleClickRowOf(CReportListCtrl* list, int row)
{
    ClickRowOf(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, 0).center());
}

// One click on a set cell of the dialog, the value typed over it, Enter.
void EditSet(CModifyPraxisElemDlg& dialog, int row, int column, const QString& text)
{
    // A single click is enough to open the box on a cell of repetitions or weight; the typed text
    // then replaces what the cell held.
    QTest::mouseClick(dialog.SetList()->viewport(), Qt::LeftButton, {},
                      dialog.SetList()->CellRect(row, column).center());
    QLineEdit* box = dialog.SetList()->EditBox();
    // QVERIFY2 returns from this helper only. The calling script goes on after a failure, with the
    // test already marked as failed.
    QVERIFY2(box, "no box opened on the cell");
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The sets {10, 60} and {8, 70} give "10/60 8/70". The weight is written in the C locale, so the
// expected strings hold on a machine with a decimal comma too.
QString Sets(const CApproachArray& approaches)
{
    QStringList sets;
    for (const CApproach& approach : approaches)
        sets << QStringLiteral("%1/%2")
                    .arg(approach.countRepetition)
                    .arg(approach.weight.Text(QLocale::c()));
    return sets.join(u' ');
}

} // namespace

// The complexes tab driven as a user drives it, with the mouse and with the
// keyboard alone; the entry dialog is worked through its real widgets.
class TestComplexDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this slot once at the start and init and cleanup around each test. The other
    // slots are the tests, run in the order of their declaration.
    void initTestCase();
    void init();
    void cleanup();
    void roadOfAComplex();
    void changingAnEntryFromTheKeyboard();
    void cancelLeavesTheEntryAsItWas();
    void deletingAnEntryRemovesAllItsRows();
    void deletingAComplexMakesRestDays();
    void deletingAnExerciseUpdatesTheSelectedComplex();
    void complexInAJournalIsFrozenButItsMuscleGroup();
    void entryOfARenamedExerciseKeepsItsExercise();
    void editorFollowsTheSelection();
    void languageReachesTheTab();
    void keyboardAlone();
    void entryListShowsEveryColumn();

private:
    // Starts on `project` (none: an empty project) with the complexes tab shown.
    void Start(const QString& project = {});
    // Exercises 11 Squat and 12 Bench; complex 21 "Legs" with an entry of
    // Squat (three sets, rest 2) and one of Bench (no sets, rest 3); a
    // program 51 training it on days 1 and 3; when asked, a journal of it.
    QString WriteProject(bool withJournal);
    // Rows count as the list shows them, with the complex added last on row 0; they are not
    // indexes into the document's array.
    void SelectComplex(int row) { ClickRowOf(List(), row); }
    void DoubleClickEntry(int row) { DoubleClickRowOf(Entries(), row); }

    CComplexDlg* Tab() const;
    CReportListCtrl* List() const { return Tab()->LeftPane()->List(); }
    CComplexRightPaneDlg* Editor() const { return Tab()->RightPane(); }
    CPraxisElemListCtrl* Entries() const { return Editor()->EntryList(); }
    CAthlodexDoc& Doc() const { return m_app.Doc(); }
    // Looks the complex up anew at every call, so a check after an edit reads the present state.
    // The result is dereferenced unchecked: not to be called once complex 21 is deleted.
    const CComplex& Legs() const { return *Doc().ComplexArray().FindById(21); }

    // Declared before the application, so it is destroyed after it: the files of the environment
    // outlast the program that uses them.
    AppTestEnvironment m_env;
    RunningApp m_app;
};

void TestComplexDlg::initTestCase()
{
    // A failure here makes QtTest skip all the tests, as none could run without the prepared
    // environment.
    QVERIFY(m_env.Prepare());
}

void TestComplexDlg::init()
{
    // The environment is shared by the whole run, while the application is set up again for every
    // test, so no document or selection carries over.
    m_app.Init(m_env);
}

void TestComplexDlg::cleanup()
{
    // Finish has to come before the check, since a failing QVERIFY2 leaves the function at once.
    // An empty answer means that nothing was left over; otherwise the text becomes the failure
    // message.
    const QString left = m_app.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestComplexDlg::Start(const QString& project)
{
    // A failed start returns from this helper only, and the calling test still runs on.
    QVERIFY(m_app.Start(project, CAthlodexView::ComplexTab));
}

CComplexDlg* TestComplexDlg::Tab() const
{
    // Gives null if the page is of another class. The accessors built on this one dereference it
    // directly, so they are valid only after Start.
    return qobject_cast<CComplexDlg*>(m_app->MainFrame()->View()->Page(CAthlodexView::ComplexTab));
}

// Returns the path of the written file for Start. The fixed identifiers 11, 12, 21, 31, 32 and 51
// are what the tests look for later.
QString TestComplexDlg::WriteProject(bool withJournal)
{
    ProjectRecords records;
    const QStringList names{"Squat", "Bench"};
    for (int i = 0; i < 2; ++i) {
        CPraxis praxis;
        praxis.id = 11 + i;
        // Squat becomes 11 and Bench 12. In the exercise list the order is turned round: Squat,
        // first in the array, is on row 1.
        praxis.SetName(names.at(i));
        records.praxis.append(praxis);
    }
    CComplex complex;
    complex.id = 21;
    complex.SetName(QStringLiteral("Legs"));
    complex.muscle = QStringLiteral("Lower body");
    CPraxisElement squat;
    squat.id = 31;
    squat.praxisID = 11;
    squat.SetName(QStringLiteral("Squat"));
    squat.timeOut = 2;
    // Each set is the repetitions followed by the weight, so the first one is 10 times 60.
    squat.approaches = {CApproach{10, 60}, CApproach{8, 70}, CApproach{6, 80}};
    // An entry without sets still takes one row in the list, with a dash for set number,
    // repetitions and weight: "Bench|-|-|-|3".
    CPraxisElement bench;
    bench.id = 32;
    bench.praxisID = 12;
    bench.SetName(QStringLiteral("Bench"));
    bench.timeOut = 3;
    complex.entries = {squat, bench};
    records.complexes.append(complex);
    CProgram program;
    program.id = 51;
    program.SetName(QStringLiteral("Plan"));
    // A day with complex -1 is a rest day. Two of the three days train complex 21, the number the
    // status bar reports when that complex is deleted.
    program.days = {CProgramDay{21}, CProgramDay{-1}, CProgramDay{21}};
    records.programs.append(program);
    if (withJournal) {
        CProgramElement journal;
        journal.id = 61;
        journal.programId = 51;
        CJournalDay day;
        // The identifier of a journal day is that of the complex trained on it. This line is what
        // locks complex 21 against changes.
        day.id = 21;
        journal.days.append(day);
        records.journals.append(journal);
    }
    // Two names, so the project with a journal and the one without never overwrite each other.
    const QString path = m_env.FilePath(withJournal ? "journal.qx" : "plain.qx");
    ProjectWriter writer(records, path, CodePage::Utf8());
    // Only a warning, because QVERIFY returns without a value and cannot stand in a function that
    // returns a string.
    if (!writer.Save())
        qWarning() << "cannot write" << path;
    return path;
}

// Add a complex, name it, add an entry in the dialog with three sets edited
// in place, and save: the rows, the joined names and the file's lines.
void TestComplexDlg::roadOfAComplex()
{
    const QString project = WriteProject(false);
    Start(project);
    QTest::mouseClick(Tab()->LeftPane()->AddButton(), Qt::LeftButton);
    CMyEdit* name = Editor()->NameEdit();
    // A new complex comes with its default name selected and the focus on it, so the typing below
    // replaces the name without a selection being made first.
    QVERIFY(name->hasFocus());
    QCOMPARE(name->selectedText(), QStringLiteral("Complex"));
    QTest::keyClicks(name, QStringLiteral("Push day"));
    // Leaving the box is what stores the name; the row in the list is compared only after that.
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(Rows(List()).at(0), QStringLiteral("Push day|Muscle group|"));
    QVERIFY(Entries()->isEnabled());
    QCOMPARE(Entries()->RowCount(), 0);

    // Queued before the click on Add, which blocks until this script has closed the dialog.
    m_app.Dialogs().Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        dialog.PraxisCombo()->setFocus();
        // Typing a letter in a closed combo box picks the first item starting with it, here Squat.
        QTest::keyClick(dialog.PraxisCombo(), 'S');
        dialog.RestEdit()->setFocus();
        QTest::keyClicks(dialog.RestEdit(), QStringLiteral("2"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(dialog.AddSetButton(), Qt::LeftButton);
        // Pairs of repetitions and weight. Value i goes to row i / 2 and column 1 + i % 2: "70" is
        // value 3, so it lands in row 1, column 2. Column 0 holds the set number and is left
        // alone.
        const QStringList values{"12", "60", "10", "70", "8", "80"};
        for (int i = 0; i < values.size(); ++i)
            EditSet(dialog, i / 2, 1 + i % 2, values.at(i));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(Editor()->AddEntryButton(), Qt::LeftButton);
    // An entry of the log is made of the kind, the object name of the dialog and its title, so
    // this also tells adding from changing.
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: praxisEntryDialog: Add exercise"});
    // The columns are exercise, set number, repetitions, weight and rest. The name stands only on
    // the first row of an entry, while the rest is repeated on each.
    QCOMPARE(Rows(Entries()), (QStringList{"Squat|1|12|60|2", "|2|10|70|2", "|3|8|80|2"}));
    QCOMPARE(Rows(List()).at(0), QStringLiteral("Push day|Muscle group|Squat"));

    m_app.Dialogs().Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        dialog.PraxisCombo()->setFocus();
        QTest::keyClick(dialog.PraxisCombo(), 'B');
        // OK with no sets and an empty rest box is accepted: the entry gets one row of dashes and
        // a rest of 0.
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(Editor()->AddEntryButton(), Qt::LeftButton);
    m_app.Dialogs().TakeLog();
    QCOMPARE(Rows(Entries()),
             (QStringList{"Squat|1|12|60|2", "|2|10|70|2", "|3|8|80|2", "Bench|-|-|-|0"}));
    // The third column joins the exercises of the entries in their order, with a semicolon and no
    // space.
    QCOMPARE(Rows(List()).at(0), QStringLiteral("Push day|Muscle group|Squat;Bench"));

    QTest::keyClick(m_app->MainFrame(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Doc().IsChanged());
    // The new complex is last in the array although it is on row 0 of the list.
    const CComplex& pushDay = Doc().ComplexArray().constLast();
    // The document hands out the identifiers of the new complex and its entries, so they are read
    // back into the expected text instead of being fixed numbers.
    const QByteArray expected =
        QStringLiteral("<complex id=%1 name=\"Push day\" muscle=\"Muscle group\" >\n"
                       "<praxel id=%2 praxisID=11 name=\"Squat\" timeOut=2>\n"
                       "<approach countRepetition=12 weight=60></approach>\n"
                       "<approach countRepetition=10 weight=70></approach>\n"
                       "<approach countRepetition=8 weight=80></approach>\n"
                       "</praxel>\n"
                       "<praxel id=%3 praxisID=12 name=\"Bench\" timeOut=0>\n"
                       "</praxel>\n"
                       "</complex>\n")
            .arg(pushDay.id)
            .arg(pushDay.entries.at(0).id)
            .arg(pushDay.entries.at(1).id)
            .toUtf8();
    // Searched for within the file, since the exercises, the program and the complex "Legs" are in
    // it as well. A failure prints the whole file.
    QVERIFY2(FileBytes(project).contains(expected), FileBytes(project).constData());
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
}

// F2 on an entry row opens it in the dialog; deleting the middle set there
// renumbers the rows, in the dialog and in the tab.
void TestComplexDlg::changingAnEntryFromTheKeyboard()
{
    Start(WriteProject(false));
    List()->setFocus(Qt::TabFocusReason);
    // With no row selected yet, the first Down selects row 0, and that fills the editor beside the
    // list.
    QTest::keyClick(List(), Qt::Key_Down);
    QCOMPARE(List()->SelectedRow(), 0);
    QCOMPARE(Rows(Entries()),
             (QStringList{"Squat|1|10|60|2", "|2|8|70|2", "|3|6|80|2", "Bench|-|-|-|3"}));
    Entries()->setFocus(Qt::TabFocusReason);
    Entries()->SelectRow(1);
    // A row carries the identifier of its entry, not of its set: the second set of Squat answers
    // 31 like the first.
    QCOMPARE(Entries()->GetSelectedData(), 31);
    QVERIFY(Editor()->DelEntryButton()->isEnabled());

    m_app.Dialogs().Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        // Opened from the second set: that set is current, ready for keys.
        QCOMPARE(dialog.SetList()->CurrentRow(), 1);
        QCOMPARE(dialog.focusWidget(), dialog.SetList());
        // Removes 8/70 from 10/60, 8/70, 6/80. The set 6/80 moves up and takes number 2.
        QTest::mouseClick(dialog.DelSetButton(), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Return); // OK is the default button
    });
    QTest::keyClick(Entries(), Qt::Key_F2);
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: praxisEntryDialog: Change exercise"});
    QCOMPARE(Rows(Entries()), (QStringList{"Squat|1|10|60|2", "|2|6|80|2", "Bench|-|-|-|3"}));
    QCOMPARE(Sets(Legs().entries.at(0).approaches), QStringLiteral("10/60 6/80"));
    QCOMPARE(Entries()->SelectedRow(), 0); // the changed entry stays selected
    QVERIFY(Doc().IsChanged());

    // Enter opens it too.
    Entries()->SelectRow(2);
    // Row 2 is Bench now that Squat has two rows instead of three; the rest of 3 proves that the
    // dialog was opened on that entry. The script itself does not close the dialog.
    m_app.Dialogs().Then([](QDialog& shown) { QCOMPARE(Dlg(shown).RestEdit()->text(), "3"); });
    QTest::keyClick(Entries(), Qt::Key_Return);
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: praxisEntryDialog: Change exercise"});
}

void TestComplexDlg::cancelLeavesTheEntryAsItWas()
{
    // The dialog works on sets of its own until OK, so an edited cell and an added set must vanish
    // with Cancel, and the document must not even count as changed.
    Start(WriteProject(false));
    SelectComplex(0);
    m_app.Dialogs().Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        EditSet(dialog, 0, 1, QStringLiteral("99"));
        QTest::mouseClick(dialog.AddSetButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    DoubleClickEntry(0);
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList{"dialog: praxisEntryDialog: Change exercise"});
    QCOMPARE(Sets(Legs().entries.at(0).approaches), QStringLiteral("10/60 8/70 6/80"));
    QCOMPARE(Rows(Entries()).at(0), QStringLiteral("Squat|1|10|60|2"));
    QVERIFY(!Doc().IsChanged());
}

void TestComplexDlg::deletingAnEntryRemovesAllItsRows()
{
    Start(WriteProject(false));
    SelectComplex(0);
    ClickRowOf(Entries(), 2); // the third set of Squat
    QTest::keyClick(Entries(), Qt::Key_Delete);
    // Only the row of the third set was selected, yet all three rows go, because Delete acts on
    // the entry the row belongs to.
    QCOMPARE(Rows(Entries()), QStringList{"Bench|-|-|-|3"});
    QCOMPARE(Rows(List()), QStringList{"Legs|Lower body|Bench"});
    QCOMPARE(Legs().entries.size(), 1);
    // The deletion leaves no entry selected, which switches the button off. The click on a row
    // below selects Bench and makes the button usable again.
    QVERIFY(!Editor()->DelEntryButton()->isEnabled());

    ClickRowOf(Entries(), 0);
    QTest::mouseClick(Editor()->DelEntryButton(), Qt::LeftButton);
    QCOMPARE(Entries()->RowCount(), 0);
    // A complex may lose its last entry and stay in the list, with an empty third column.
    QCOMPARE(Rows(List()), QStringList{"Legs|Lower body|"});
    QVERIFY(Doc().IsChanged());
}

// Deleting a complex turns the program days that trained it into rest days
// and says so in the status bar.
void TestComplexDlg::deletingAComplexMakesRestDays()
{
    Start(WriteProject(false));
    SelectComplex(0);
    QTest::keyClick(List(), Qt::Key_Delete);
    // The days were 21, -1, 21: the one already at rest is not counted, which gives 2.
    QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
             QStringLiteral("Complex 'Legs' deleted; 2 program days became rest days — Ctrl+Z "
                            "restores them"));
    QCOMPARE(List()->RowCount(), 0);
    QVERIFY(Doc().ComplexArray().isEmpty());
    const CProgramDayArray& days = Doc().ProgramArray().at(0).days;
    // The days keep their places in the program. They turn into rest days and are not removed, so
    // the plan stays three days long.
    QCOMPARE(days.size(), 3);
    for (const CProgramDay& day : days)
        QCOMPARE(day.complexID, -1);
    // With no complex left to show, the editor is emptied and switched off, and so is the button
    // for deleting.
    QCOMPARE(Entries()->RowCount(), 0);
    QVERIFY(!Entries()->isEnabled());
    QVERIFY(!Editor()->NameEdit()->isEnabled());
    QVERIFY(!Tab()->LeftPane()->DelButton()->isEnabled());
}

void TestComplexDlg::deletingAnExerciseUpdatesTheSelectedComplex()
{
    Start(WriteProject(false));
    SelectComplex(0);
    QTabWidget* tabs = m_app->MainFrame()->View()->Tabs();
    // The exercises page has to be the one shown before its widgets are clicked, and the complexes
    // page is brought back before its rows are compared.
    tabs->setCurrentIndex(CAthlodexView::PraxisTab);
    auto* exercises =
        qobject_cast<CPraxDlg*>(m_app->MainFrame()->View()->Page(CAthlodexView::PraxisTab));
    ClickRowOf(exercises->LeftPane()->List(), 1); // Squat, the first of the array
    QTest::mouseClick(exercises->LeftPane()->DelButton(), Qt::LeftButton);
    tabs->setCurrentIndex(CAthlodexView::ComplexTab);
    // Deleting the exercise takes its entries out of the complex. The complex stays selected, and
    // both lists and the editor show the new state without another click.
    QCOMPARE(List()->SelectedRow(), 0);
    QCOMPARE(Rows(List()), QStringList{"Legs|Lower body|Bench"});
    QCOMPARE(Rows(Entries()), QStringList{"Bench|-|-|-|3"});
    QCOMPARE(Editor()->NameEdit()->text(), QStringLiteral("Legs"));
}

// A complex of a journal cannot be renamed, deleted or given other entries;
// its muscle group can still change.
void TestComplexDlg::complexInAJournalIsFrozenButItsMuscleGroup()
{
    Start(WriteProject(true));
    SelectComplex(0);
    CMyEdit* name = Editor()->NameEdit();
    name->setFocus(Qt::TabFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Other"));
    QTest::keyClick(name, Qt::Key_Tab);
    // Five letters and Tab bring one message, not six: the refusal comes when the box is left, not
    // at each key. The old name is then put back into the box.
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{kLocked});
    QCOMPARE(name->text(), QStringLiteral("Legs"));
    QCOMPARE(Legs().GetName(), QStringLiteral("Legs"));

    CMyEdit* muscle = Editor()->MuscleEdit();
    muscle->setFocus(Qt::TabFocusReason);
    muscle->selectAll();
    QTest::keyClicks(muscle, QStringLiteral("Quads"));
    // Enter stores the text as leaving the box does. The muscle group is not locked, so no message
    // may appear.
    QTest::keyClick(muscle, Qt::Key_Return);
    QCOMPARE(Legs().muscle, QStringLiteral("Quads"));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());

    QTest::mouseClick(Editor()->AddEntryButton(), Qt::LeftButton);
    ClickRowOf(Entries(), 0);
    QTest::mouseClick(Editor()->DelEntryButton(), Qt::LeftButton);
    // The complex is selected again so that the next click asks for its deletion. Adding an entry,
    // deleting one and deleting the complex make the three messages compared below.
    SelectComplex(0);
    QTest::mouseClick(Tab()->LeftPane()->DelButton(), Qt::LeftButton);
    QCOMPARE(m_app.Prompts().TakeLog(), (QStringList{kLocked, kLocked, kLocked}));
    // Adding an entry is refused before its dialog opens, so the dialog log stays empty.
    QCOMPARE(m_app.Dialogs().TakeLog(), QStringList());
    QCOMPARE(Legs().entries.size(), 2);
    QCOMPARE(Doc().ProgramArray().at(0).days.at(0).complexID, 21);

    // The entry dialog opens, and refuses every change inside.
    m_app.Dialogs().Then([](QDialog& shown) {
        QTest::mouseClick(Dlg(shown).AddSetButton(), Qt::LeftButton);
        // OK is refused with a second message but still ends the dialog; otherwise the double
        // click below would not return.
        QTest::mouseClick(Dlg(shown).OkButton(), Qt::LeftButton);
    });
    DoubleClickEntry(0);
    QCOMPARE(m_app.Prompts().TakeLog(), (QStringList{kLocked, kLocked}));
    QCOMPARE(Sets(Legs().entries.at(0).approaches), QStringLiteral("10/60 8/70 6/80"));
    m_app.Dialogs().TakeLog();
}

// The entry names its exercise by identifier: after the exercise was renamed,
// the dialog shows it, and OK keeps the identifier and takes the new name.
void TestComplexDlg::entryOfARenamedExerciseKeepsItsExercise()
{
    Start(WriteProject(false));
    // Renamed after loading, through the document's own edits. The stored entry was made under the
    // name Squat.
    QVERIFY(ProjectEdits(Doc()).Rename<CPraxis>(11, QStringLiteral("Back squat")));
    CPraxis jump;
    jump.id = 13;
    // A search by the stored name "Squat" could hit this exercise. With it in the catalogue, only
    // a choice made by identifier 11 shows "Back squat".
    jump.SetName(QStringLiteral("Squat jump"));
    QVERIFY(ProjectEdits(Doc()).Add(jump));
    SelectComplex(0);
    QString shown;
    // The text is caught in a variable that outlives the script and compared after the dialog has
    // closed.
    m_app.Dialogs().Then([&shown](QDialog& dialog) {
        shown = Dlg(dialog).PraxisCombo()->currentText();
        QTest::mouseClick(Dlg(dialog).OkButton(), Qt::LeftButton);
    });
    DoubleClickEntry(0);
    m_app.Dialogs().TakeLog();
    QCOMPARE(shown, QStringLiteral("Back squat"));
    QCOMPARE(Legs().entries.at(0).praxisID, 11);
    QCOMPARE(Legs().entries.at(0).GetName(), QStringLiteral("Back squat"));
    QCOMPARE(Rows(List()), QStringList{"Legs|Lower body|Back squat;Bench"});
}

void TestComplexDlg::editorFollowsTheSelection()
{
    Start(WriteProject(false));
    // No complex is selected after the start, so there is nothing the editor could change.
    QVERIFY(!Entries()->isEnabled());
    QVERIFY(!Editor()->AddEntryButton()->isEnabled());
    QVERIFY(!Editor()->DelEntryButton()->isEnabled());
    QVERIFY(Editor()->NameEdit()->text().isEmpty());
    SelectComplex(0);
    QCOMPARE(Editor()->NameEdit()->text(), QStringLiteral("Legs"));
    QCOMPARE(Editor()->MuscleEdit()->text(), QStringLiteral("Lower body"));
    QVERIFY(Editor()->AddEntryButton()->isEnabled());
    // Selecting a complex selects none of its entries, so deleting an entry stays off while adding
    // one is possible.
    QVERIFY(!Editor()->DelEntryButton()->isEnabled());

    // A name typed and the selection moving on: stored into the complex it was typed for.
    CMyEdit* name = Editor()->NameEdit();
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Leg day"));
    // No Enter and no Tab: the click takes the focus from the name box while "Legs" is still
    // selected. Were the name stored only after the new complex is selected, it would go to the
    // wrong one.
    QTest::mouseClick(Tab()->LeftPane()->AddButton(), Qt::LeftButton);
    QCOMPARE(Legs().GetName(), QStringLiteral("Leg day"));
    QCOMPARE(Rows(List()),
             (QStringList{"Complex|Muscle group|", "Leg day|Lower body|Squat;Bench"}));
    QCOMPARE(Entries()->RowCount(), 0);
}

void TestComplexDlg::languageReachesTheTab()
{
    Start(WriteProject(false));
    SelectComplex(0);
    // Reads the texts from the widgets at each call, 15 in all: three headings, two buttons, three
    // labels, five headings, two buttons. The expected list follows this order.
    const auto texts = [this] {
        QStringList shown;
        for (int column = 0; column < 3; ++column)
            shown << List()->headerItem()->text(column);
        shown << Tab()->LeftPane()->AddButton()->text() << Tab()->LeftPane()->DelButton()->text();
        for (const char* label : {"nameLabel", "muscleLabel", "entriesLabel"})
            shown << Editor()->findChild<QLabel*>(QLatin1String(label))->text();
        for (int column = 0; column < 5; ++column)
            shown << Entries()->headerItem()->text(column);
        shown << Editor()->AddEntryButton()->text() << Editor()->DelEntryButton()->text();
        return shown;
    };
    // Switches the running program to German. The texts must change in the widgets already shown,
    // without a restart; languageAction0 below brings English back.
    m_app.Trigger("languageAction1");
    QCOMPARE(texts(),
             (QStringList{"Workout", "Muskelgruppe", QStringLiteral("Übungen"),
                          QStringLiteral("Hinzufügen"), QStringLiteral("Löschen"),
                          "Name des Workouts:", "Muskelgruppe:", QStringLiteral("Übungen:"),
                          QStringLiteral("Übung"), "Satz Nr.", "Wdh.", "Gewicht", "Pause",
                          QStringLiteral("Hinzufügen"), QStringLiteral("Löschen")}));
    m_app.Trigger("languageAction0");
    // The first five texts, the headings and buttons of the left pane, are enough to show that the
    // way back works.
    QCOMPARE(texts().mid(0, 5),
             (QStringList{"Complex", "Muscle group", "Exercises", "Add", "Del"}));
}

// The whole tab without a mouse: Tab goes through the panes in reading
// order, Space presses the buttons, Down selects, Delete deletes.
void TestComplexDlg::keyboardAlone()
{
    Start(WriteProject(false));
    QStringList order;
    List()->setFocus(Qt::TabFocusReason);
    // Selecting a complex switches on the widgets that Tab is to pass; a disabled widget would be
    // skipped.
    QTest::keyClick(List(), Qt::Key_Down);
    for (int i = 0; i < 8; ++i) {
        // Noted before the key is sent, so the list itself comes first. The button for deleting an
        // entry is missing from the order because no entry is selected and it is disabled.
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"complexList", "addButton", "delButton", "nameEdit", "muscleEdit",
                                 "entryList", "addEntryButton", "qt_tabwidget_tabbar"}));

    // Rename, then add an entry with the keyboard only.
    List()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(List(), Qt::Key_Tab);                      // Add
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Del
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // name
    CMyEdit* name = Editor()->NameEdit();
    QVERIFY(name->hasFocus());
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Leg day"));
    // Leaving the box stores the name and puts the focus on the muscle group, from where two more
    // Tabs reach the button for adding an entry.
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(Legs().GetName(), QStringLiteral("Leg day"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // entry list
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Add entry
    QCOMPARE(QApplication::focusWidget(), Editor()->AddEntryButton());
    m_app.Dialogs().Then([](QDialog& shown) {
        // The dialog opens with the focus on its first box.
        QTRY_VERIFY(Dlg(shown).PraxisCombo()->hasFocus());
        // The letter goes to the choice, but the digit goes to whatever has the focus after Tab,
        // so the script also checks that the rest box comes next.
        QWidget* focus = Dlg(shown).PraxisCombo();
        QTest::keyClick(focus, 'B');
        QTest::keyClick(focus, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        QTest::keyClick(&shown, Qt::Key_Return);
    });
    QTest::keyClick(Editor()->AddEntryButton(), Qt::Key_Space);
    m_app.Dialogs().TakeLog();
    // A new entry is added behind the others: it has the last row, even though the complex already
    // has one of Bench.
    QCOMPARE(Rows(Entries()).constLast(), QStringLiteral("Bench|-|-|-|4"));

    // Down on the entry list selects the first row; Delete removes its entry.
    Entries()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Entries(), Qt::Key_Down);
    QCOMPARE(Entries()->GetSelectedData(), 31);
    QTest::keyClick(Entries(), Qt::Key_Delete);
    // Entry 31 was Squat. What remains is the Bench of the project and the one added above; the
    // same exercise may occur twice in a complex.
    QCOMPARE(Rows(List()).at(0), QStringLiteral("Leg day|Lower body|Bench;Bench"));
}

// At the window's first size every column of the entries is in sight, at
// least as wide as it is made (the last one takes what is left).
void TestComplexDlg::entryListShowsEveryColumn()
{
    Start(WriteProject(false));
    SelectComplex(0);
    const QHeaderView* header = Entries()->header();
    // Least widths of exercise, set number, repetitions, weight and rest. They add up to 385, so a
    // narrower viewport cannot pass.
    const QList<int> widths{100, 75, 90, 40, 80};
    // Checked first, so that the loop never asks for a width beyond the list.
    QCOMPARE(header->count(), int(widths.size()));
    for (int column = 0; column < header->count(); ++column) {
        QVERIFY2(header->sectionSize(column) >= widths.at(column),
                 qPrintable(QString::number(column)));
        // The right edge of each column must lie within the viewport, so that nothing has to be
        // scrolled sideways.
        QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                     Entries()->viewport()->width(),
                 qPrintable(QString::number(column)));
    }
}

// Supplies the main function. The moc output is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
ATHLODEX_GUI_TEST_MAIN(TestComplexDlg)
#include "tst_complexdlg.moc"
