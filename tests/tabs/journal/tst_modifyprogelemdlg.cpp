/*
 * Checks a dialog that fills in a new journal from a program: its presets, what it stores, the
 * input it refuses and the ways to confirm or cancel. A test queues a script with Then and
 * afterwards calls Run, which executes the dialog on m_journal. The script types and clicks while
 * the dialog is open, and once Run returns the test reads m_journal, m_doc and the prompt log.
 * Records, journal and clock are set up afresh before each test, so expected dates are fixed
 * numbers. The script must be queued before Run, and cleanup fails a test whose script was left
 * unused.
 */
#include "document/athlodexdoc.h"
#include "documentrecords.h"
#include "guitest.h"
#include "lang/langdictionary.h"
#include "model/clock.h"
#include "scriptedprompts.h"
#include "tabs/journal/modifyprogelemdlg.h"
#include "testtimezone.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeZone>
#include <ctime>

namespace {

// The ids differ from the array positions 0 and 1, so a dialog that stored a row number instead of
// a program id would fail the programId checks.
constexpr qint32 kProgramB = 41;
constexpr qint32 kProgramA = 42;

// The cast is unchecked. It holds because Run executes a CModifyProgElemDlg and nothing else, so
// use it only in scripts played through Run.
CModifyProgElemDlg& Dlg(QDialog& dialog)
{
    return static_cast<CModifyProgElemDlg&>(dialog);
}

QStringList ItemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// The create-journal dialog driven as a user drives it, through the dialog
// seam, in Tokyo (nine hours ahead of UTC, no daylight saving).
class TestModifyProgElemDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase once, and init and cleanup around every test function and every
    // data row.
    void initTestCase();
    void init();
    void cleanup();
    void presetsAndTexts();
    void presetDateIsTodayShortlyAfterLocalMidnight();
    void okStoresProgramNameAndLocalMidnight();
    void namesThatKeepTheDialogOpen_data();
    void namesThatKeepTheDialogOpen();
    void nameDifferingOnlyInCaseIsAccepted();
    void typedProgramThatNamesNone();
    void cancelAndEscapeWriteNothing_data();
    void cancelAndEscapeWriteNothing();
    void enterConfirms();

private:
    int Run();
    void SetNow(QDate date, QTime time);

    CLangDictionary m_dictionary;
    std::unique_ptr<CAthlodexDoc> m_doc;
    // The journal the dialog writes into. It stays outside the document's own array, which holds
    // only "Spring".
    std::unique_ptr<CProgramElement> m_journal;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// A skip here makes Qt Test skip the whole class, since the expected timestamps hold only for
// Tokyo time.
void TestModifyProgElemDlg::initTestCase()
{
    // Before any date is computed.
    if (!TestTimeZone::Use("Asia/Tokyo"))
        QSKIP(TestTimeZone::NotSettable());
    m_dictionary.LoadDefaults();
}

// Programs "B" and "A", in that array order, and the journal "Spring".
void TestModifyProgElemDlg::init()
{
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_doc = std::make_unique<CAthlodexDoc>();
    ProjectRecords records;
    // B goes in before A so that array order and name order differ; otherwise the sorting check in
    // presetsAndTexts would prove nothing.
    for (const auto& [id, name] : {std::pair{kProgramB, "B"}, std::pair{kProgramA, "A"}}) {
        CProgram program;
        program.id = id;
        program.SetName(QLatin1String(name));
        program.days = {CProgramDay{}};
        records.programs.append(program);
    }
    CProgramElement spring;
    spring.SetName(QStringLiteral("Spring"));
    records.journals.append(spring);
    m_doc->TakeRecords(std::move(records));
    m_journal = std::make_unique<CProgramElement>();
    m_doc->Records().Link(*m_journal);
    // The default moment for the tests; the date preset expected in presetsAndTexts comes from it.
    SetNow(QDate(2026, 6, 15), QTime(14, 0));
}

void TestModifyProgElemDlg::cleanup()
{
    // Replaces the clock function set by SetNow, so that the frozen time does not outlast the
    // test.
    Clock::SetNowFunction({});
    // Both results are read while the scripted objects still exist, but checked only after the
    // resets. A failing QVERIFY2 returns at once, and checking earlier would leave this test's
    // objects alive.
    const bool scriptsUsed = m_dialogs->ScriptUsedUp();
    const QString left = m_prompts->Unfinished();
    // Released in the reverse order of their creation in init, so the journal linked to the
    // document's records goes before the document.
    m_journal.reset();
    m_doc.reset();
    m_dialogs.reset();
    m_prompts.reset();
    QVERIFY2(scriptsUsed, "a dialog script was not run");
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

// Opens the dialog on m_journal, lets the queued script play, and returns the dialog's result
// code. An unexpected dialog log is only printed as a warning: the Qt Test check macros use a
// plain return, which does not fit a function returning int.
int TestModifyProgElemDlg::Run()
{
    CModifyProgElemDlg dialog(m_journal.get(), *m_doc);
    const int result = DialogRunner::Exec(dialog);
    const QStringList log = m_dialogs->TakeLog();
    if (log != QStringList{"dialog: createJournalDialog: Create journal"})
        qWarning() << "dialogs run:" << log;
    return result;
}

// Local time in Tokyo.
void TestModifyProgElemDlg::SetNow(QDate date, QTime time)
{
    const qint64 now = QDateTime(date, time).toSecsSinceEpoch();
    // The seconds are captured by value, so the clock stands still however long the test takes.
    Clock::SetNowFunction([now] { return now; });
}

void TestModifyProgElemDlg::presetsAndTexts()
{
    // A check that fails inside a script returns from the lambda only; the test function itself
    // carries on after Run.
    m_dialogs->Then([](QDialog& shown) {
        CModifyProgElemDlg& dialog = Dlg(shown);
        QCOMPARE(dialog.NameEdit()->text(), QStringLiteral("Journal name"));
        // Sorted by name: A before B although B comes first in the project.
        QCOMPARE(ItemTexts(dialog.ProgramCombo()), (QStringList{"A", "B"}));
        QCOMPARE(dialog.ProgramCombo()->currentText(), QStringLiteral("A"));
        QCOMPARE(dialog.DateEdit()->date(), QDate(2026, 6, 15));
        QVERIFY(dialog.DateEdit()->calendarPopup());
        QStringList labels;
        // Only direct children are taken, which leaves out labels nested inside other widgets. The
        // comparison below also depends on the order in which the labels come back.
        for (const QLabel* label :
             dialog.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            labels << label->text();
        QCOMPARE(labels, (QStringList{"Journal name", "Program", "Start date"}));
        QCOMPARE(dialog.OkButton()->text(), QStringLiteral("Add"));
        QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
        // Confirming the presets makes the journal from A.
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(Run(), int(QDialog::Accepted));
    QCOMPARE(m_journal->programId, kProgramA);
    QCOMPARE(m_journal->GetName(), QStringLiteral("Journal name"));
    QVERIFY(!m_doc->IsChanged()); // the caller adds the journal, as one command
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestModifyProgElemDlg::presetDateIsTodayShortlyAfterLocalMidnight()
{
    // 00:20 on 10 March in Tokyo is 15:20 on 9 March in UTC, so a preset computed in UTC would
    // show the 9th.
    SetNow(QDate(2026, 3, 10), QTime(0, 20));
    // The premise: in UTC it is still the day before.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(Clock::Now(), QTimeZone::utc()).date(),
             QDate(2026, 3, 9));
    m_dialogs->Then([](QDialog& shown) {
        QCOMPARE(Dlg(shown).DateEdit()->date(), QDate(2026, 3, 10));
        QTest::mouseClick(Dlg(shown).OkButton(), Qt::LeftButton);
    });
    QCOMPARE(Run(), int(QDialog::Accepted));
    // The value is 15:00 UTC on 9 March. The stored start is midnight, not the current time, which
    // would be 1200 seconds more.
    QCOMPARE(m_journal->startDate, Q_INT64_C(1773068400)); // 10 March 2026, 00:00 in Tokyo
}

void TestModifyProgElemDlg::okStoresProgramNameAndLocalMidnight()
{
    m_dialogs->Then([](QDialog& shown) {
        CModifyProgElemDlg& dialog = Dlg(shown);
        TypeOver(dialog.NameEdit(), QStringLiteral("Summer"));
        // The key press is meant for the focused box. From the preset A, one step down in the
        // sorted list reaches B.
        dialog.ProgramCombo()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog.ProgramCombo(), Qt::Key_Down);
        QCOMPARE(dialog.ProgramCombo()->currentText(), QStringLiteral("B"));
        dialog.DateEdit()->setDate(QDate(2026, 5, 17));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(Run(), int(QDialog::Accepted));
    QCOMPARE(m_journal->GetName(), QStringLiteral("Summer"));
    QCOMPARE(m_journal->programId, kProgramB);
    // This is 15:00 UTC on 16 May. The clock stands at 15 June, so the value can only come from
    // the date typed into the box.
    QCOMPARE(m_journal->startDate, Q_INT64_C(1778943600)); // 17 May 2026, 00:00 in Tokyo
    QVERIFY(m_journal->days.isEmpty());                    // laid out by the caller
    // Still just "Spring": accepting the dialog fills m_journal but does not add it to the
    // document.
    QCOMPARE(m_doc->ProgramElemArray().size(), 1);
    QVERIFY(!m_doc->IsChanged()); // the caller adds the journal, as one command
}

void TestModifyProgElemDlg::namesThatKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("existing");
    // False leaves the preset in the name box. The name column must then equal that preset,
    // because the test compares the box with it either way.
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    const QString empty = QStringLiteral("message: The journal name can't be empty.");
    const QString duplicate = QStringLiteral("message: A journal with this name already exists.");
    QTest::newRow("empty") << "Spring" << true << "" << empty;
    QTest::newRow("another journal's") << "Spring" << true << "Spring" << duplicate;
    // Starting two journals in a row with the preset name.
    QTest::newRow("preset twice") << QStringLiteral("Journal name") << false
                                  << QStringLiteral("Journal name") << duplicate;
}

void TestModifyProgElemDlg::namesThatKeepTheDialogOpen()
{
    QFETCH(QString, existing);
    QFETCH(bool, typed);
    QFETCH(QString, name);
    QFETCH(QString, message);

    // Renames "Spring" to the row's existing name. The IsChanged check in the script relies on
    // this setup not marking the document as changed.
    SetUpRecords(*m_doc,
                 [&existing](ProjectRecords& records) { records.journals[0].SetName(existing); });
    m_dialogs->Then([=, this](QDialog& shown) {
        CModifyProgElemDlg& dialog = Dlg(shown);
        if (typed)
            TypeOver(dialog.NameEdit(), name);
        // A day other than the preset 15 June, so the later check can tell a kept date from one
        // that was reset.
        dialog.DateEdit()->setDate(QDate(2026, 7, 1));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // Taking the log also empties it, so the final check sees only messages from the second
        // attempt.
        QCOMPARE(m_prompts->TakeLog(), QStringList{message});
        // Still open, with everything as entered, the name box ready for a new name.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.NameEdit()->text(), name);
        QVERIFY(dialog.NameEdit()->hasFocus());
        QCOMPARE(dialog.DateEdit()->date(), QDate(2026, 7, 1));
        QVERIFY(!m_doc->IsChanged());

        // "Autumn" is neither empty nor in use, so the same dialog can now be accepted.
        TypeOver(dialog.NameEdit(), QStringLiteral("Autumn"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(Run(), int(QDialog::Accepted));
    QCOMPARE(m_journal->GetName(), QStringLiteral("Autumn"));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// "SPRING" is accepted beside the existing "Spring", so the duplicate check is case-sensitive.
void TestModifyProgElemDlg::nameDifferingOnlyInCaseIsAccepted()
{
    m_dialogs->Then([](QDialog& shown) {
        TypeOver(Dlg(shown).NameEdit(), QStringLiteral("SPRING"));
        QTest::mouseClick(Dlg(shown).OkButton(), Qt::LeftButton);
    });
    QCOMPARE(Run(), int(QDialog::Accepted));
    QCOMPARE(m_journal->GetName(), QStringLiteral("SPRING"));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// The program box has an edit field: a text naming no program is refused,
// one naming a program exactly chooses it.
void TestModifyProgElemDlg::typedProgramThatNamesNone()
{
    m_dialogs->Then([this](QDialog& shown) {
        CModifyProgElemDlg& dialog = Dlg(shown);
        TypeOver(dialog.ProgramCombo()->lineEdit(), QStringLiteral("Xyz"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->TakeLog(), QStringList{"message: Choose a program from the list."});
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.ProgramCombo()->hasFocus());
        QCOMPARE(dialog.ProgramCombo()->currentText(), QStringLiteral("Xyz"));

        // B rather than the preset A, so the stored id shows that the typed text made the choice.
        TypeOver(dialog.ProgramCombo()->lineEdit(), QStringLiteral("B"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(Run(), int(QDialog::Accepted));
    QCOMPARE(m_journal->programId, kProgramB);
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestModifyProgElemDlg::cancelAndEscapeWriteNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape") << true;
}

void TestModifyProgElemDlg::cancelAndEscapeWriteNothing()
{
    QFETCH(bool, escape);
    m_dialogs->Then([escape](QDialog& shown) {
        CModifyProgElemDlg& dialog = Dlg(shown);
        // A name is typed first, so there is something that could wrongly be written on cancel.
        TypeOver(dialog.NameEdit(), QStringLiteral("Summer"));
        if (escape)
            QTest::keyClick(dialog.NameEdit(), Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    });
    // Read before the dialog runs, to show that cancelling leaves the id alone as well.
    const qint32 id = m_journal->id;
    QCOMPARE(Run(), int(QDialog::Rejected));
    QCOMPARE(m_journal->id, id);
    // An empty name, program -1 and start 0 are the values of a journal that has not been filled
    // in.
    QVERIFY(m_journal->GetName().isEmpty());
    QCOMPARE(m_journal->programId, -1);
    QCOMPARE(m_journal->startDate, Q_INT64_C(0));
    QVERIFY(!m_doc->IsChanged());
}

// Return is pressed inside the name box, without touching the Add button. The program stays at the
// preset A.
void TestModifyProgElemDlg::enterConfirms()
{
    m_dialogs->Then([](QDialog& shown) {
        CModifyProgElemDlg& dialog = Dlg(shown);
        TypeOver(dialog.NameEdit(), QStringLiteral("Winter"));
        QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(Run(), int(QDialog::Accepted));
    QCOMPARE(m_journal->GetName(), QStringLiteral("Winter"));
    QCOMPARE(m_journal->programId, kProgramA);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file
// rather than a header.
ATHLODEX_GUI_TEST_MAIN(TestModifyProgElemDlg)
#include "tst_modifyprogelemdlg.moc"
