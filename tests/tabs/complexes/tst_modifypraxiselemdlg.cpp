/*
 * Tests the exercise-entry dialog by itself, without a main window, on a small document made in
 * memory for each test. A test queues a script, then runs the dialog through Run or
 * RunOnStoredEntry; the script works the widgets while the dialog is modal, and the test compares
 * the result code, the entry and the document after it has ended. A script that leaves the dialog
 * open makes it end as rejected. After each test, cleanup checks that every script was run and
 * that no prompt is left unfinished.
 */
#include "controls/editcolumnlistctrl.h"
#include "document/athlodexdoc.h"
#include "documentrecords.h"
#include "guitest.h"
#include "lang/langdictionary.h"
#include "scriptedprompts.h"
#include "tabs/complexes/modifypraxiselemdlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A full entry of the prompt log, so one refused action can be compared with a list holding just
// this string.
const QString kLocked =
    QStringLiteral("message: This complex is used by a journal and can't be changed.");
// Shared by the document, the dialog and the journal day. The lock applies only because all three
// name the same complex.
constexpr qint32 kComplexId = 21;

// An unchecked cast: sound because the scripts here are run only for dialogs that Run creates.
CModifyPraxisElemDlg& Dlg(QDialog& dialog)
{
    return static_cast<CModifyPraxisElemDlg&>(dialog);
}

// The set rows as "number reps weight", top to bottom.
QStringList Rows(const CEditColumnListCtrl* list)
{
    // The number is the position of the set counted from 1, so a list that was not renumbered
    // after a deletion shows up in the comparison.
    QStringList rows;
    for (int row = 0; row < list->RowCount(); ++row)
        rows << QStringList{list->CellText(row, 0), list->CellText(row, 1), list->CellText(row, 2)}
                    .join(QLatin1Char(' '));
    return rows;
}

// The sets of an entry as "reps/weight ...".
QString Sets(const CApproachArray& approaches)
{
    // Written in the C locale, so the expected strings do not depend on the decimal sign of the
    // machine.
    QStringList sets;
    for (const CApproach& approach : approaches)
        sets << QStringLiteral("%1/%2")
                    .arg(approach.countRepetition)
                    .arg(approach.weight.Text(QLocale::c()));
    return sets.join(QLatin1Char(' '));
}

// The texts in the order the box offers them, which is not the order of the catalogue.
QStringList ItemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void ClickCell(CEditColumnListCtrl* list, int row, int column)
{
    // In column 0 the click only selects the set; in columns 1 and 2 it also opens the edit box.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, column).center());
}

// One click on the cell, the text over the cell's own, Enter.
void EditCell(CModifyPraxisElemDlg& dialog, int row, int column, const QString& text)
{
    ClickCell(dialog.SetList(), row, column);
    QLineEdit* box = dialog.SetList()->EditBox();
    // A failure returns from this helper only; the rest of the script still runs.
    QVERIFY2(box, "no box opened on the cell");
    QTest::keyClicks(box, text);
    // Enter stores the text and closes the cell, so the next edit starts from a click of its own.
    QTest::keyClick(box, Qt::Key_Return);
}

// The exercise whose name starts with `letter`, chosen by typing as a user does.
void Choose(CModifyPraxisElemDlg& dialog, char letter)
{
    // One key is enough because the three exercises start with different letters. Upper and lower
    // case count the same: 'B' finds "bench press".
    dialog.PraxisCombo()->setFocus();
    QTest::keyClick(dialog.PraxisCombo(), letter);
}

void TypeRest(CModifyPraxisElemDlg& dialog, const QString& text)
{
    QLineEdit* rest = dialog.RestEdit();
    rest->setFocus();
    // The old text is selected so that the new one replaces it. It is typed and not set, because
    // only keys pass through the check that keeps letters out of the box.
    rest->selectAll();
    QTest::keyClicks(rest, text);
}

} // namespace

// The exercise-entry dialog driven as a user drives it: the real dialog, run
// through the dialog seam, worked with the mouse and the keyboard; messages
// answered by the scripted prompts.
class TestModifyPraxisElemDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Once for the whole run; init and cleanup surround each test, and each data row of a test as
    // well. A slot ending in _data fills the rows for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void addModeStoresRestAndSetsEditedInPlace();
    void addingASetSelectsItAndAnEditKeepsIt();
    void changeModeShowsTheEntry();
    void deletingTheMiddleSetRenumbers();
    void cancelLeavesTheEntryAsItWas_data();
    void cancelLeavesTheEntryAsItWas();
    void complexInAJournalRefusesEveryChange();
    void choiceIsSortedAndOkStoresTheChosenExercise();
    void choiceShowsTheEntrysExercise_data();
    void choiceShowsTheEntrysExercise();
    void emptyCatalogueStoresNoEntry_data();
    void emptyCatalogueStoresNoEntry();
    void restBeyondTheFileIsRefused_data();
    void restBeyondTheFileIsRefused();
    void restTakesPartsOfAMinute_data();
    void restTakesPartsOfAMinute();
    void tabOrder();
    void wholeEntryWithoutAMouse();

private:
    // Runs the dialog on `entry` of the complex; returns how it ended.
    int Run(int mode, CPraxisElement& entry);
    // Runs the dialog changing the stored entry, on a copy of it as the
    // complexes tab does.
    int RunOnStoredEntry();
    // The entry of the complex: exercise 12 "bench press", rest 3, three sets.
    const CPraxisElement& Entry() const { return m_doc->ComplexArray().at(0).entries.at(0); }

    void VerifyEntryUnchanged();

    // Lives for the whole run, unlike the three objects below, which init makes and cleanup
    // destroys for every test.
    CLangDictionary m_dictionary;
    std::unique_ptr<CAthlodexDoc> m_doc;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

void TestModifyPraxisElemDlg::initTestCase()
{
    // Loaded once, since no test here switches the language; the expected texts are the English
    // ones.
    m_dictionary.LoadDefaults();
}

// The catalogue in array order: Squat, bench press, Deadlift.
void TestModifyPraxisElemDlg::init()
{
    // The scripted prompts and dialogs come before the document, and cleanup takes everything down
    // in the reverse order.
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_doc = std::make_unique<CAthlodexDoc>();
    ProjectRecords records;
    // Neither in alphabetical order nor in one case. Sorting must give bench press, Deadlift,
    // Squat; a sort that minds the case would put "bench press" last.
    const QList<std::pair<qint32, QString>> exercises{
        {11, "Squat"}, {12, "bench press"}, {13, "Deadlift"}};
    for (const auto& [id, name] : exercises) {
        CPraxis praxis;
        praxis.id = id;
        praxis.SetName(name);
        records.praxis.append(praxis);
    }
    CComplex complex;
    complex.id = kComplexId;
    CPraxisElement entry;
    entry.praxisID = 12;
    entry.SetName(QStringLiteral("bench press"));
    entry.timeOut = 3;
    // Repetitions followed by weight, all three sets different, so that a set deleted or changed
    // by mistake cannot go unnoticed.
    entry.approaches = {{10, 50}, {8, 55}, {6, 60}};
    complex.entries.append(entry);
    records.complexes.append(complex);
    // Handing over the records does not count as a change: tests that store nothing later find the
    // document unchanged.
    m_doc->TakeRecords(std::move(records));
}

void TestModifyPraxisElemDlg::cleanup()
{
    // Both answers are fetched while the objects still exist and checked only at the end, since a
    // failing QVERIFY2 returns at once and would skip the clearing.
    const bool scriptsUsed = m_dialogs->ScriptUsedUp();
    const QString left = m_prompts->Unfinished();
    m_doc.reset();
    m_dialogs.reset();
    m_prompts.reset();
    QVERIFY2(scriptsUsed, "a dialog script was not run");
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

int TestModifyPraxisElemDlg::Run(int mode, CPraxisElement& entry)
{
    // The dialog gets a pointer to the caller's entry, so the entry has to outlive the run. With
    // OK the result is written into it.
    CModifyPraxisElemDlg dialog(mode, *m_doc, &entry, kComplexId);
    // Run through the dialog seam, which is what lets the queued script take hold of the modal
    // dialog.
    return DialogRunner::Exec(dialog);
}

int TestModifyPraxisElemDlg::RunOnStoredEntry()
{
    // The copy is dropped at the end. The tests read Entry() afterwards, so what they find there
    // was stored in the document by the dialog.
    CPraxisElement entry = Entry();
    return Run(CModifyPraxisElemDlg::MODE_CHANGE, entry);
}

// Compares each field with the values init stored, and asks for an unchanged document, so that
// storing the same values again would be noticed too.
void TestModifyPraxisElemDlg::VerifyEntryUnchanged()
{
    QCOMPARE(Entry().praxisID, 12);
    QCOMPARE(Entry().GetName(), QStringLiteral("bench press"));
    QCOMPARE(Entry().timeOut, 3);
    QCOMPARE(Sets(Entry().approaches), QStringLiteral("10/50 8/55 6/60"));
    QVERIFY(!m_doc->IsChanged());
}

void TestModifyPraxisElemDlg::addModeStoresRestAndSetsEditedInPlace()
{
    // Starts from an entry without exercise, rest or sets, as one is when it is added.
    CPraxisElement entry;
    m_dialogs->Then([&entry](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        QCOMPARE(dialog.OkButton()->text(), QStringLiteral("Add"));
        QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.findChild<QLabel*>("unitLabel")->text(), QStringLiteral("min"));
        QCOMPARE(dialog.AddSetButton()->text(), QStringLiteral("Add"));
        QCOMPARE(dialog.DelSetButton()->text(), QStringLiteral("Del"));
        QCOMPARE(dialog.SetList()->headerItem()->text(0), QStringLiteral("Set"));
        QCOMPARE(dialog.SetList()->headerItem()->text(1), QStringLiteral("Reps"));
        QCOMPARE(dialog.SetList()->headerItem()->text(2), QStringLiteral("Weight"));
        // The box is empty for a new entry and does not show a 0. The choice, in contrast, already
        // stands on the first exercise of the sorted list.
        QCOMPARE(dialog.RestEdit()->text(), QString());
        QCOMPARE(dialog.PraxisCombo()->currentText(), QStringLiteral("bench press"));
        QVERIFY(!dialog.NoPraxisLabel()->isVisible());
        // Nothing can be deleted while no set is selected.
        QVERIFY(!dialog.DelSetButton()->isEnabled());

        Choose(dialog, 'S');
        TypeRest(dialog, QStringLiteral("2x")); // digits only
        QCOMPARE(dialog.RestEdit()->text(), QStringLiteral("2"));
        // The first set starts as 0 and 0, and each further one repeats the set before it, so all
        // three are zero here.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(dialog.AddSetButton(), Qt::LeftButton);
        QCOMPARE(Rows(dialog.SetList()), (QStringList{"1 0 0", "2 0 0", "3 0 0"}));
        EditCell(dialog, 0, 1, QStringLiteral("12"));
        EditCell(dialog, 0, 2, QStringLiteral("60"));
        EditCell(dialog, 1, 1, QStringLiteral("10"));
        EditCell(dialog, 1, 2, QStringLiteral("70"));
        EditCell(dialog, 2, 1, QStringLiteral("8"));
        EditCell(dialog, 2, 2, QStringLiteral("80"));
        QCOMPARE(Rows(dialog.SetList()), (QStringList{"1 12 60", "2 10 70", "3 8 80"}));
        QVERIFY(entry.approaches.isEmpty()); // only OK writes the entry
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });

    // Cast to int because QCOMPARE wants both sides of the same type and Run returns an int.
    QCOMPARE(Run(CModifyPraxisElemDlg::MODE_ADD, entry), int(QDialog::Accepted));
    QCOMPARE(m_dialogs->TakeLog(), QStringList{"dialog: praxisEntryDialog: Add exercise"});
    // The identifier and the name are stored together: Squat is 11, although it stands last in the
    // sorted choice.
    QCOMPARE(entry.praxisID, 11);
    QCOMPARE(entry.GetName(), QStringLiteral("Squat"));
    QCOMPARE(entry.timeOut, 2);
    QCOMPARE(Sets(entry.approaches), QStringLiteral("12/60 10/70 8/80"));
    QVERIFY(m_doc->IsChanged());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestModifyPraxisElemDlg::addingASetSelectsItAndAnEditKeepsIt()
{
    CPraxisElement entry;
    m_dialogs->Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        QTest::mouseClick(dialog.AddSetButton(), Qt::LeftButton);
        QCOMPARE(dialog.SetList()->SelectedRow(), 0);
        QCOMPARE(Sets(dialog.Approaches()), QStringLiteral("0/0")); // the first: nothing to copy
        EditCell(dialog, 0, 1, QStringLiteral("8"));
        EditCell(dialog, 0, 2, QStringLiteral("60"));
        // The last set is 8/60 by now, so the new one starts as 8/60 and not as 0/0.
        QTest::mouseClick(dialog.AddSetButton(), Qt::LeftButton); // repeats the last set
        QCOMPARE(dialog.SetList()->SelectedRow(), 1);
        QCOMPARE(Rows(dialog.SetList()), (QStringList{"1 8 60", "2 8 60"}));
        QVERIFY(dialog.DelSetButton()->isEnabled());

        EditCell(dialog, 1, 1, QStringLiteral("5"));
        QCOMPARE(dialog.SetList()->SelectedRow(), 1); // Del set still knows which
        QVERIFY(dialog.DelSetButton()->isEnabled());
        // Only the copy became 5. The repeated set is independent of the one it was taken from.
        QCOMPARE(Sets(dialog.Approaches()), QStringLiteral("8/60 5/60"));
    });
    // The script ends with the dialog still open, which counts as rejected.
    QCOMPARE(Run(CModifyPraxisElemDlg::MODE_ADD, entry), int(QDialog::Rejected));
}

void TestModifyPraxisElemDlg::changeModeShowsTheEntry()
{
    m_dialogs->Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        // The button names what it does, Change here and Add for a new entry, so its text tells in
        // which mode the dialog runs.
        QCOMPARE(dialog.OkButton()->text(), QStringLiteral("Change"));
        QCOMPARE(dialog.PraxisCombo()->currentText(), QStringLiteral("bench press"));
        QCOMPARE(dialog.RestEdit()->text(), QStringLiteral("3"));
        QCOMPARE(Rows(dialog.SetList()), (QStringList{"1 10 50", "2 8 55", "3 6 60"}));
        // The sets are filled in without one being selected, so a set cannot be deleted right
        // after the opening.
        QVERIFY(!dialog.DelSetButton()->isEnabled());
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Rejected));
    QCOMPARE(m_dialogs->TakeLog(), QStringList{"dialog: praxisEntryDialog: Change exercise"});
}

void TestModifyPraxisElemDlg::deletingTheMiddleSetRenumbers()
{
    m_dialogs->Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        ClickCell(dialog.SetList(), 1, 0); // the set number: selects, opens nothing
        QVERIFY(!dialog.SetList()->EditBox());
        QVERIFY(dialog.DelSetButton()->isEnabled());
        QTest::mouseClick(dialog.DelSetButton(), Qt::LeftButton);
        // Of 10/50, 8/55 and 6/60 the middle one is gone, and 6/60 moves from number 3 to 2.
        QCOMPARE(Rows(dialog.SetList()), (QStringList{"1 10 50", "2 6 60"}));
        // The selection goes with the deleted set, so pressing the button twice cannot take a
        // second one.
        QVERIFY(!dialog.DelSetButton()->isEnabled());
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Accepted));
    QCOMPARE(Sets(Entry().approaches), QStringLiteral("10/50 6/60"));
    QCOMPARE(Entry().praxisID, 12);
    QCOMPARE(Entry().timeOut, 3);
    QVERIFY(m_doc->IsChanged());
}

void TestModifyPraxisElemDlg::cancelLeavesTheEntryAsItWas_data()
{
    QTest::addColumn<bool>("escape");
    // Both ways out must behave alike; the rows differ only in how the script closes the dialog.
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape") << true;
}

void TestModifyPraxisElemDlg::cancelLeavesTheEntryAsItWas()
{
    QFETCH(bool, escape);
    m_dialogs->Then([escape](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        // Every kind of change is made once before leaving: exercise, rest, a cell of each column,
        // a set added and a set deleted.
        Choose(dialog, 'D');
        TypeRest(dialog, QStringLiteral("9"));
        EditCell(dialog, 0, 1, QStringLiteral("99"));
        EditCell(dialog, 2, 2, QStringLiteral("7"));
        QTest::mouseClick(dialog.AddSetButton(), Qt::LeftButton);
        ClickCell(dialog.SetList(), 1, 0);
        QTest::mouseClick(dialog.DelSetButton(), Qt::LeftButton);
        // The added set repeated the last one.
        QCOMPARE(Rows(dialog.SetList()), (QStringList{"1 99 50", "2 6 7", "3 6 7"}));
        if (escape) {
            // The key is sent to the list, where a cell could be open for editing. With none open
            // it has to end the dialog.
            dialog.SetList()->setFocus();
            QTest::keyClick(dialog.SetList(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        }
        // Checked inside the script, so it is the button or the key that closed the dialog and not
        // the end of the script.
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Rejected));
    VerifyEntryUnchanged();
}

void TestModifyPraxisElemDlg::complexInAJournalRefusesEveryChange()
{
    CProgramElement journal;
    CJournalDay day;
    // The journal needs no more than a day carrying the identifier of the complex; this alone
    // locks it.
    day.id = kComplexId;
    journal.days.append(day);
    // Changes the records without marking the document as changed, which the final check relies
    // on.
    SetUpRecords(*m_doc, [&journal](ProjectRecords& records) { records.journals.append(journal); });

    m_dialogs->Then([this](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        Choose(dialog, 'D');
        // The refused choice jumps back to the old exercise, so the box never shows something that
        // is not stored.
        QCOMPARE(dialog.PraxisCombo()->currentText(), QStringLiteral("bench press"));
        // Taking the log after each step shows that each refused action brings exactly one
        // message, none left out and none doubled.
        QCOMPARE(m_prompts->TakeLog(), QStringList{kLocked});

        QTest::mouseClick(dialog.AddSetButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->TakeLog(), QStringList{kLocked});

        ClickCell(dialog.SetList(), 1, 0);
        QCOMPARE(m_prompts->TakeLog(), QStringList()); // selecting is no change
        QTest::mouseClick(dialog.DelSetButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->TakeLog(), QStringList{kLocked});

        // The same click that opens a cell elsewhere is refused here before a box appears. F2 on
        // that cell is the second way in and is refused as well.
        ClickCell(dialog.SetList(), 0, 1);
        QVERIFY(!dialog.SetList()->EditBox());
        QCOMPARE(m_prompts->TakeLog(), QStringList{kLocked});
        QTest::keyClick(dialog.SetList(), Qt::Key_F2);
        QVERIFY(!dialog.SetList()->EditBox());
        QCOMPARE(m_prompts->TakeLog(), QStringList{kLocked});
        QCOMPARE(Rows(dialog.SetList()), (QStringList{"1 10 50", "2 8 55", "3 6 60"}));

        // Typing a rest brings no message of its own. The single one in the log afterwards comes
        // from OK.
        TypeRest(dialog, QStringLiteral("7"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->TakeLog(), QStringList{kLocked});
        QVERIFY(!dialog.isVisible());
    });
    // OK ends the dialog, with nothing stored.
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Accepted));
    VerifyEntryUnchanged();
}

void TestModifyPraxisElemDlg::choiceIsSortedAndOkStoresTheChosenExercise()
{
    CPraxisElement entry;
    m_dialogs->Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        const QComboBox* combo = dialog.PraxisCombo();
        QCOMPARE(ItemTexts(combo), (QStringList{"bench press", "Deadlift", "Squat"}));
        // Each item carries the identifier of its exercise. Sorting separates the position from
        // the array, so only this number says what was chosen: item 0 is exercise 12.
        QCOMPARE(combo->itemData(0).toInt(), 12);
        QCOMPARE(combo->itemData(1).toInt(), 13);
        QCOMPARE(combo->itemData(2).toInt(), 11);
        Choose(dialog, 'D');
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(Run(CModifyPraxisElemDlg::MODE_ADD, entry), int(QDialog::Accepted));
    // Deadlift is second in the choice but third in the catalogue; 13 proves that the identifier
    // was stored and not a position.
    QCOMPARE(entry.praxisID, 13);
    QCOMPARE(entry.GetName(), QStringLiteral("Deadlift"));
    QCOMPARE(entry.timeOut, 0); // an empty rest box stores 0
    QVERIFY(entry.approaches.isEmpty());
}

void TestModifyPraxisElemDlg::choiceShowsTheEntrysExercise_data()
{
    // The first two columns are what the entry holds, the last two what the dialog must show and
    // what OK must then store.
    QTest::addColumn<qint32>("praxisId");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint32>("storedId");

    // Exercise 11 was called "Bench" when the entry was made; by the name
    // alone the entry would now show, and OK store, "bench press".
    QTest::newRow("renamed since") << 11 << "Bench"
                                   << "Squat" << 11;
    // Identifier 99 is not in the catalogue, so the name decides: "DEAD" finds "Deadlift" by its
    // beginning, whatever the case.
    QTest::newRow("no such exercise: name in another case") << 99 << "DEAD"
                                                            << "Deadlift" << 13;
    // Neither identifier nor name leads anywhere, so the first exercise of the sorted choice is
    // taken, which is 12.
    QTest::newRow("no such exercise, no such name") << 99 << "Row"
                                                    << "bench press" << 12;
}

void TestModifyPraxisElemDlg::choiceShowsTheEntrysExercise()
{
    QFETCH(qint32, praxisId);
    QFETCH(QString, storedName);
    QFETCH(QString, shown);
    QFETCH(qint32, storedId);

    // Alters the stored entry itself, because RunOnStoredEntry makes its copy from the document.
    SetUpRecords(*m_doc, [&](ProjectRecords& records) {
        CPraxisElement& stored = records.complexes[0].entries[0];
        stored.praxisID = praxisId;
        stored.SetName(storedName);
    });
    m_dialogs->Then([shown](QDialog& dialog) {
        QCOMPARE(Dlg(dialog).PraxisCombo()->currentText(), shown);
        QTest::mouseClick(Dlg(dialog).OkButton(), Qt::LeftButton);
    });
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Accepted));
    // OK was pressed without touching the choice, yet the entry now holds the identifier and
    // present name of the exercise shown.
    QCOMPARE(Entry().praxisID, storedId);
    QCOMPARE(Entry().GetName(), shown);
}

void TestModifyPraxisElemDlg::emptyCatalogueStoresNoEntry_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("adding") << int(CModifyPraxisElemDlg::MODE_ADD);
    QTest::newRow("changing") << int(CModifyPraxisElemDlg::MODE_CHANGE);
}

void TestModifyPraxisElemDlg::emptyCatalogueStoresNoEntry()
{
    QFETCH(int, mode);
    // Leaves the stored entry pointing to exercise 12, which no longer exists. Changing it must be
    // as impossible as adding a new one.
    SetUpRecords(*m_doc, [](ProjectRecords& records) { records.praxis.clear(); });
    CPraxisElement entry = mode == CModifyPraxisElemDlg::MODE_ADD ? CPraxisElement() : Entry();
    // Kept for comparing field by field, since the dialog works on the entry itself through a
    // pointer.
    const CPraxisElement before = entry;

    m_dialogs->Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        QCOMPARE(dialog.PraxisCombo()->count(), 0);
        // Without an exercise there is nothing an entry could name, so OK is off and a label says
        // what to do first.
        QVERIFY(!dialog.OkButton()->isEnabled());
        QVERIFY(dialog.NoPraxisLabel()->isVisible());
        QCOMPARE(dialog.NoPraxisLabel()->text(),
                 QStringLiteral("Add an exercise in the Exercises tab first."));
        // Sets and rest can still be entered, so the checks after the run prove that none of it
        // reaches the entry.
        QTest::mouseClick(dialog.AddSetButton(), Qt::LeftButton);
        TypeRest(dialog, QStringLiteral("4"));
        QTest::keyClick(dialog.RestEdit(), Qt::Key_Return); // the default button is off
        QVERIFY(dialog.isVisible());
    });
    // Enter did not close the dialog, so it ends with the script, as rejected.
    QCOMPARE(Run(mode, entry), int(QDialog::Rejected));
    QCOMPARE(entry.praxisID, before.praxisID);
    QCOMPARE(entry.GetName(), before.GetName());
    QCOMPARE(entry.timeOut, before.timeOut);
    QCOMPARE(entry.approaches, before.approaches);
    QVERIFY(!m_doc->IsChanged());
}

void TestModifyPraxisElemDlg::restBeyondTheFileIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fits");

    // The largest signed 32-bit number, in whole minutes; this value is still accepted.
    QTest::newRow("the largest that fits") << "2147483647" << true;
    QTest::newRow("one more") << "2147483648" << false;
    // The whole part alone would fit. The half minute goes over the limit and must not be cut off
    // silently.
    QTest::newRow("half a minute more") << "2147483647.5" << false;
    // Too large for any integer type used in reading it. It has to be refused like the others and
    // must not wrap round to a small number.
    QTest::newRow("beyond 64 bits") << "99999999999999999999999" << false;
}

void TestModifyPraxisElemDlg::restBeyondTheFileIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, fits);

    m_dialogs->Then([this, typed, fits](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        TypeRest(dialog, typed);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // With a value that fits, OK has closed the dialog, and the rest of the script deals only
        // with a refusal.
        if (fits)
            return;
        QCOMPARE(m_prompts->TakeLog(),
                 QStringList{"message: The rest time can be at most 2147483647 minutes."});
        // After the refusal the dialog stays open for a correction, and the entry keeps its rest
        // of 3.
        QVERIFY(dialog.isVisible());
        QCOMPARE(Entry().timeOut, 3);
        QVERIFY(!m_doc->IsChanged());
        // A value that fits goes through in the same dialog: the refusal does not block a later
        // OK.
        TypeRest(dialog, QStringLiteral("5"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Accepted));
    QCOMPARE(Entry().timeOut, fits ? 2147483647 : 5);
    // Empty in both cases: the script has already taken the one message of a refusal, and none may
    // come for the value that fits.
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestModifyPraxisElemDlg::restTakesPartsOfAMinute_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxHolds");
    // The stored number counts hundredths of a minute, which allows an exact comparison without
    // rounding.
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<QString>("shownAgain");

    QTest::newRow("a minute and a half") << "1.5"
                                         << "1.5" << qint64(150) << "1.5";
    // The comma stays in the box as typed but means the same as a point; when shown again, the
    // value has a point.
    QTest::newRow("a comma, never 15 minutes") << "1,5"
                                               << "1,5" << qint64(150) << "1.5";
    // 45 seconds are 45 / 60 = 0.75 minutes, stored as 75.
    QTest::newRow("45 seconds") << "0.75"
                                << "0.75" << qint64(75) << "0.75";
    QTest::newRow("half a minute, no zero") << ".5"
                                            << ".5" << qint64(50) << "0.5";
    QTest::newRow("whole minutes") << "2"
                                   << "2" << qint64(200) << "2";
    // The box takes no key for a third decimal: the 4 is dropped, which leaves 1.23, or 123
    // hundredths.
    QTest::newRow("a third decimal is refused") << "1.234"
                                                << "1.23" << qint64(123) << "1.23";
    // Only the second point is dropped. The 5 after it is still taken, as the second decimal,
    // which makes 1.55.
    QTest::newRow("a second separator is refused") << "1.5.5"
                                                   << "1.55" << qint64(155) << "1.55";
    // Stored as 300 hundredths like a plain 3, so the zero is gone when the box shows it again.
    QTest::newRow("a zero decimal") << "3.0"
                                    << "3.0" << qint64(300) << "3";
}

// The rest is minutes with a decimal, as a weight has one: 1.5 is 90 seconds.
void TestModifyPraxisElemDlg::restTakesPartsOfAMinute()
{
    QFETCH(QString, typed);
    QFETCH(QString, boxHolds);
    QFETCH(qint64, hundredths);
    QFETCH(QString, shownAgain);

    m_dialogs->Then([typed, boxHolds](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        QCOMPARE(dialog.RestEdit()->text(), QStringLiteral("3"));
        TypeRest(dialog, typed);
        // Checked before OK, so that a key refused by the box can be told from a digit lost in
        // storing.
        QCOMPARE(dialog.RestEdit()->text(), boxHolds);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Accepted));
    QCOMPARE(Entry().timeOut.Hundredths(), hundredths);
    QCOMPARE(m_prompts->TakeLog(), QStringList());

    // Opened again, the box shows the minutes as they are stored.
    m_dialogs->Then(
        [shownAgain](QDialog& shown) { QCOMPARE(Dlg(shown).RestEdit()->text(), shownAgain); });
    // The second script only looks and does not close the dialog, hence rejected.
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Rejected));
}

void TestModifyPraxisElemDlg::tabOrder()
{
    m_dialogs->Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        QCOMPARE(QApplication::focusWidget(), dialog.PraxisCombo());
        dialog.SetList()->SelectRow(0); // Del set takes the focus only while enabled
        QStringList order;
        // Here Tab is sent before the name is noted, so the order starts with the rest box. The
        // seventh step comes back to the choice and closes the circle.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"restEdit", "setList", "addSetButton", "delSetButton",
                                     "okButton", "cancelButton", "praxisCombo"}));
    });
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Rejected));
}

// Choice, rest, both cells of a set, deleting a set and OK, on keys alone.
void TestModifyPraxisElemDlg::wholeEntryWithoutAMouse()
{
    m_dialogs->Then([](QDialog& shown) {
        CModifyPraxisElemDlg& dialog = Dlg(shown);
        // The focus is looked up at each key, because Tab and Enter move it between widgets and
        // from cell to cell.
        auto key = [](int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); };
        // Sent letter by letter: the first digit opens a box on the cell, and the second has to go
        // to that box and no longer to the list.
        auto type = [](const char* text) { // each key to where the focus is then
            for (const char* c = text; *c; ++c)
                QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*c)));
        };
        type("D");        // the choice has the focus first
        key(Qt::Key_Tab); // rest box, its text selected
        type("4");
        key(Qt::Key_Tab); // set list: set "0" and its reps are current
        type("11");       // the first digit opens the cell
        key(Qt::Key_Tab); // stored; on to the weight of the same set
        type("52");
        key(Qt::Key_Return); // stored; on to the weight of set "1"
        key(Qt::Key_Tab);    // Add set
        key(Qt::Key_Tab);    // Del set
        QCOMPARE(QApplication::focusWidget(), dialog.DelSetButton());
        key(Qt::Key_Space);
        // Set 1 was changed from 10/50 to 11/52. Enter had moved on to the second set, 8/55, so
        // that one is deleted, and 6/60 becomes number 2.
        QCOMPARE(Rows(dialog.SetList()), (QStringList{"1 11 52", "2 6 60"}));
        key(Qt::Key_Return); // the default button
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(RunOnStoredEntry(), int(QDialog::Accepted));
    // The letter D chose Deadlift, which is exercise 13.
    QCOMPARE(Entry().praxisID, 13);
    QCOMPARE(Entry().timeOut, 4);
    QCOMPARE(Sets(Entry().approaches), QStringLiteral("11/52 6/60"));
}

// Provides main. The moc output has to follow in this file, since the test class with its Q_OBJECT
// is defined here.
ATHLODEX_GUI_TEST_MAIN(TestModifyPraxisElemDlg)
#include "tst_modifypraxiselemdlg.moc"
