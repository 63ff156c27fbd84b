/*
 * Drives the journal tab through the real main window with simulated clicks and keys, then
 * compares what the widgets show with the document's records and, in some tests, with the bytes of
 * the saved file. A test builds its project records in memory, has them written to a project file
 * and opened by the application, and then either starts journals through the dialog or finds them
 * in the file already. The clock, the scripted message answers and the scripted dialogs are shared
 * state: they are set up before a test and checked for leftovers after it. The application does
 * not exist until Start has run, so nothing that reaches into the tab may be used earlier.
 */
#include "controls/editcolumnlistctrl.h"
#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "controls/reportlistctrl.h"
#include "filebytes.h"
#include "format/projectwriter.h"
#include "guitest.h"
#include "model/buildjournaldays.h"
#include "model/clock.h"
#include "model/localdates.h"
#include "plannedentry.h"
#include "scriptedprompts.h"
#include "settings/appsettings.h"
#include "shell/athlodexapp.h"
#include "shell/athlodexview.h"
#include "shell/mainframe.h"
#include "shell/startoptions.h"
#include "tabs/exercises/praxdlg.h"
#include "tabs/exercises/praxisleftpanedlg.h"
#include "tabs/exercises/praxisrightpanedlg.h"
#include "tabs/journal/entrynotebox.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/journal/journalleftpanedlg.h"
#include "tabs/journal/journalrightdownpanedlg.h"
#include "tabs/journal/journalrightuppanedlg.h"
#include "tabs/journal/modifyprogelemdlg.h"
#include "tabs/journal/resttimerbar.h"
#include "testprocess.h"
#include "testtimezone.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <ctime>

namespace {

// 11 is also written out in the raw file text that noteOnTheCurrentEntry expects (id=11 for
// Squat), and Row's 12 in noteIsStoredBeforeACommand, so a change of number has to reach those
// strings too.
constexpr qint32 kSquat = 11;
constexpr qint32 kPlank = 13;
// LegsDay adds a complex 23 to these, and missingComplexShownByItsIdentifier counts on 998 and 999
// belonging to no complex. A new complex must stay clear of all of them.
constexpr qint32 kComplexA = 21;
constexpr qint32 kComplexB = 22;
// Program 32 is Core and 33 is added by LegsDay or by missingComplexShownByItsIdentifier, each to
// its own catalogue. 99 has to stay unused, because missingProgramEmptiesTheListWithAMessage takes
// it for a program the project does not have.
constexpr qint32 kThreeDays = 31;

// Tuesday, 10 March 2026, 09:00 in Berlin: "today" of every test.
const QDate kToday(2026, 3, 10);

// A journal of the project file, laid out from its program as starting one does.
CProgramElement FileJournal(ProjectRecords& records, const QString& name, qint32 programId,
                            QDate start)
{
    // The journal gets a pointer to the caller's program list, not a list of its own, so the
    // records passed in have to outlive it. The program is given by its identifier, which must be
    // in that list when the days are laid out.
    CProgramElement journal;
    journal.SetName(name);
    journal.programs = &records.programs;
    journal.programId = programId;
    journal.startDate = LocalDates::Midnight(start);
    // Collects the set identifiers of the journals already in the records, so that the sets laid
    // out now can get others. This works only if the caller appends one journal before building
    // the next, as the tests with several journals do.
    QSet<qint32> taken = records.journals.SetIds();
    BuildJournalDays(journal, records.complexes, taken);
    return journal;
}

// Squat, Row and Plank; complex A (Squat: rest 2, 10 × 50 and 8 × 55; Row:
// rest 1, 12 × 40) and complex B (Plank, no set planned); the program "Three
// days" (A, rest, A) and the program "Core" (B).
ProjectRecords Catalogue()
{
    // Hands out a fresh set of records on each call, so a test may change its copy freely. Tests
    // reach into it by position (complexes[0].entries[1] is Row in complex A), so the order in
    // which things are added here matters.
    ProjectRecords records;
    const QList<std::pair<qint32, const char*>> exercises{
        {kSquat, "Squat"}, {12, "Row"}, {kPlank, "Plank"}};
    for (const auto& [id, name] : exercises) {
        CPraxis praxis;
        praxis.id = id;
        praxis.SetName(QLatin1String(name));
        records.praxis.append(praxis);
    }
    // The arguments are the exercise's identifier, its name, the rest in minutes and then pairs of
    // planned repetitions and weight. {{10, 50}, {8, 55}} is thus two sets, and an empty list is
    // an exercise without sets.
    const auto entry = PlannedEntry;
    CComplex a;
    a.id = kComplexA;
    a.SetName(QStringLiteral("A"));
    a.entries = {entry(kSquat, "Squat", 2, {{10, 50}, {8, 55}}), entry(12, "Row", 1, {{12, 40}})};
    CComplex b;
    b.id = kComplexB;
    b.SetName(QStringLiteral("B"));
    b.entries = {entry(kPlank, "Plank", 1, {})};
    records.complexes = {a, b};
    CProgram threeDays;
    threeDays.id = kThreeDays;
    threeDays.SetName(QStringLiteral("Three days"));
    // The complex identifier -1 stands for a rest day. A journal laid out from this program takes
    // it over: roadOfATrainingDay expects -1 on the second day, and the day pane shows that day as
    // "Relax".
    threeDays.days = {CProgramDay{kComplexA}, CProgramDay{-1}, CProgramDay{kComplexA}};
    CProgram core;
    core.id = 32;
    core.SetName(QStringLiteral("Core"));
    core.days = {CProgramDay{kComplexB}};
    records.programs = {threeDays, core};
    return records;
}

// "planned reps/weight done reps/weight" of every set of the journal, day by day.
QStringList Results(const CProgramElement& journal)
{
    // The strings lie in one flat list, so tests pick them by position. For "Three days" the
    // indexes 0 to 2 are the first day's two Squat sets and its Row set, the rest day adds
    // nothing, and 3 to 5 are the third day.
    QStringList results;
    for (const CJournalDay& day : journal.days) {
        for (const CJournalPraxisElem& entry : day.entries) {
            // Weights are written in the C locale, so 112.5 keeps its point whatever language the
            // window is in, and the expected strings need no variant for German.
            for (const CJournalApproach& set : entry.approaches)
                results << QStringLiteral("%1/%2 done %3/%4")
                               .arg(set.countRep)
                               .arg(set.weightDef.Text(QLocale::c()))
                               .arg(set.CountRepCompl)
                               .arg(set.weightComp.Text(QLocale::c()));
        }
    }
    return results;
}

// The same of the journal as `qxtool export-json` shows it.
QStringList JsonResults(const QJsonObject& journal)
{
    // toInt gives 0 for a value that is absent or not a whole number, so this reader suits
    // journals with whole weights: a 62.5 would come out as 0. The order is that of Results, which
    // lets both be compared with the same kind of list.
    QStringList results;
    for (const QJsonValue& day : journal.value("days").toArray()) {
        for (const QJsonValue& entry : day.toObject().value("entries").toArray()) {
            for (const QJsonValue& value : entry.toObject().value("approaches").toArray()) {
                const QJsonObject set = value.toObject();
                results << QStringLiteral("%1/%2 done %3/%4")
                               .arg(set.value("countRep").toInt())
                               .arg(set.value("weightDef").toInt())
                               .arg(set.value("CountRepCompl").toInt())
                               .arg(set.value("weightComp").toInt());
            }
        }
    }
    return results;
}

QStringList Headers(const CReportListCtrl* list)
{
    // Reads the captions as they are at the moment of the call. After a change of language it has
    // to be called again, since an earlier list keeps the earlier words.
    QStringList headers;
    for (int column = 0; column < list->columnCount(); ++column)
        headers << list->headerItem()->text(column);
    return headers;
}

// With no journal selected the five fields are empty, which the tests compare with QStringList(5,
// QString()). A field added here changes that count and the order in the other expectations.
QStringList Texts(const CJournalLeftPaneDlg::Details& details)
{
    return {details.name, details.program, details.begin, details.duration, details.state};
}

} // namespace

// The journal tab driven as a user drives it: the real main window, mouse
// clicks and keys, the create-journal dialog worked through the dialog seam,
// messages answered by the scripted prompts. Time stands still at 09:00 on
// 10 March 2026 in Berlin.
class TestJournalDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase once, and init and cleanup around every test function and every
    // row of its data. The functions ending in _data supply those rows and are not tests
    // themselves.
    void initTestCase();
    void init();
    void cleanup();
    void roadOfATrainingDay();
    void resultsAreDigitsOnly();
    void twoJournalsOnOneDateKeepTheirOwnResults();
    void setIdsSharedInTheFileReachTheirOwnSets();
    void otherDatesOfTheJournal();
    void journalFreezesItsSourcesUntilDeleted();
    void deletedJournalComesBackWithItsResults();
    void addWithoutProgramsShowsTheMessage();
    void cancelledDialogAddsNothing();
    void listAndDetailsFollowTheSelection();
    void missingProgramEmptiesTheListWithAMessage();
    void missingComplexShownByItsIdentifier();
    void escapeAndEnterInThePanes();
    void saveWhileACellIsBeingTyped();
    void splitterSizesAreStored();
    void languageReachesTheTab();
    void calendarMarksTheTrainingOfItsPage();
    void monthPagingKeepsTheDayOfTheMonth_data();
    void monthPagingKeepsTheDayOfTheMonth();
    void restTimerFollowsEnteredSets();
    void trainingDayByKeyboardAlone();
    void sixSetsAsPlannedInSevenKeys();
    void doneAsPlannedFromTheRowMenu_data();
    void doneAsPlannedFromTheRowMenu();
    void calendarFollowsTheChosenJournal();
    void decimalCommaInGerman();
    void restTimerMovesNoCell();
    void restTimerCountsPartsOfAMinute();
    void rpeIsTypedIntoItsCell_data();
    void rpeIsTypedIntoItsCell();
    void noteOnTheCurrentEntry();
    void noteIsStoredBeforeACommand();
    void restTimerStopsWithTheProject_data();
    void restTimerStopsWithTheProject();

private:
    // Keys as a user presses them, each to the widget that has the focus
    // then: names ("Tab", "Space", "Enter", "Esc", "Left", "Ctrl+S") or
    // digits, one key each. Returns how many keys were pressed.
    static int Press(const QString& keys);
    // Writes `records` as a project file and starts the application on it
    // (no records: an empty new project); shows the journal tab.
    void Start(const ProjectRecords& records, bool withFile = true);
    // Add, then in the dialog the name and the program typed over the
    // presets, and OK.
    void StartJournal(const QString& name, const QString& program);
    void ClickCell(int row, int column);
    // One click on the cell, `text` typed over its value, Enter.
    void EditCell(int row, int column, const QString& text);
    // The row counts from the top of the list, where the newest journal stands, so it runs against
    // the order in the document: with two journals, row 0 is ProgramElemArray().at(1).
    void ClickJournal(int row);
    void SelectDate(QDate date);

    // Usable only after Start, because it goes through the main window of m_app. The accessors
    // below build on it and share that condition.
    CJournalDlg* Tab() const;
    CReportListCtrl* List() const { return Tab()->LeftPane()->List(); }
    CEditColumnListCtrl* DayList() const { return Tab()->DayPane()->List(); }
    QCalendarWidget* Calendar() const { return Tab()->CalendarPane()->Calendar(); }
    // Every date the calendar draws in another way, "yyyy-MM-dd bold" and
    // "link" when in the palette's link colour, in date order.
    QStringList CalendarMarks() const;
    // The document of the running application, not a copy. It is how the tests look past the
    // widgets at what was really stored.
    CAthlodexDoc& Doc() const { return m_app->Document(); }

    AppTestEnvironment m_env;
    // The current time in seconds since the epoch, read by the clock function that init installs.
    // A test lets time pass by adding to it, and then calls Tick on the rest timer bar so that the
    // bar takes notice.
    qint64 m_nNow = 0;
    // Written by Start when it makes a project file. A Start without a file leaves it as it was,
    // so only tests that began with a file may read it.
    QString m_strPath;
    // Holds the answers queued for messages and the log of those shown. cleanup complains about
    // anything left over, so a test that causes a message has to take the log.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Declared last and so destroyed first, while the scripts it may still call exist. cleanup
    // follows the same order by hand.
    std::unique_ptr<CAthlodexApp> m_app;
};

void TestJournalDlg::initTestCase()
{
    // The expected dates and the midnight timestamp hold for this zone only. Where the zone cannot
    // be set, skipping here skips the whole class rather than letting it fail on shifted dates.
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
    QVERIFY(m_env.Prepare());
}

void TestJournalDlg::init()
{
    // Stored settings outlive an application object, so each test begins from fresh ones. This and
    // the two values written next must come before Start, which creates the application.
    m_env.FreshSettings();
    CAppSettings::WriteSetting(QStringLiteral("runs"), 0); // no update reminder
    CAppSettings::WriteSetting(QStringLiteral("starterOffered"), 1);
    m_nNow = QDateTime(kToday, QTime(9, 0)).toSecsSinceEpoch();
    // The function reads m_nNow through this at each call, so a later change of the member is seen
    // at once. It must not outlive the test object, which is why cleanup puts an empty function in
    // its place.
    Clock::SetNowFunction([this] { return m_nNow; });
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void TestJournalDlg::cleanup()
{
    // There may be no application here: splitterSizesAreStored closes and destroys its own, and a
    // test can stop before Start.
    if (m_app) {
        // A value still being typed is put into the document first. Done later, it could mark the
        // document as changed again after the next line has cleared that mark, and closing would
        // then have something to ask about.
        m_app->MainFrame()->View()->CommitPending();
        Doc().SetChanged(false);
        m_app->MainFrame()->close();
    }
    m_app.reset();
    Clock::SetNowFunction({});
    // What the scripts have to report is copied out first, then both objects are destroyed, and
    // only then is it checked. A failing check returns from the function at once, so a check
    // placed earlier would leave the scripts alive for the next test.
    const bool scriptsUsed = m_dialogs->ScriptUsedUp();
    const QStringList dialogsLeft = m_dialogs->TakeLog();
    const QString left = m_prompts->Unfinished();
    m_dialogs.reset();
    m_prompts.reset();
    QVERIFY2(scriptsUsed, "a dialog script was not run");
    QCOMPARE(dialogsLeft, QStringList());
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestJournalDlg::Start(const ProjectRecords& records, bool withFile)
{
    // The options carry the project path into the application, as a start with a file name would.
    // With withFile false the path stays empty and the records passed in are not used.
    StartOptions options;
    if (withFile) {
        m_strPath = m_env.FilePath(QStringLiteral("journal.qx"));
        ProjectWriter writer(records, m_strPath, CodePage::Utf8());
        QVERIFY(writer.Save());
        options.projectPath = m_strPath;
    }
    m_app = std::make_unique<CAthlodexApp>();
    // The file has to be complete on disk by now, because the application reads it while it
    // starts. Messages caused by reading are caught by the scripted prompts, which init has
    // already made.
    QVERIFY(m_app->InitInstance(options));
    // Keyboard focus works only in an active window, so the tests must not send keys before this.
    QVERIFY(QTest::qWaitForWindowActive(m_app->MainFrame()));
    QTabWidget* tabs = m_app->MainFrame()->View()->Tabs();
    QTabBar* bar = tabs->tabBar();
    // The tab is chosen by a click on its own rectangle in the bar, as a user would do it, and the
    // comparison below proves that the click really brought the journal tab to the front.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(CAthlodexView::JournalTab).center());
    QCOMPARE(tabs->currentWidget(), Tab());
}

CJournalDlg* TestJournalDlg::Tab() const
{
    // The cast gives null if the page is of another class, and then the comparison at the end of
    // Start fails instead of a later call on a wrong type.
    return qobject_cast<CJournalDlg*>(m_app->MainFrame()->View()->Page(CAthlodexView::JournalTab));
}

void TestJournalDlg::StartJournal(const QString& name, const QString& program)
{
    // The script is queued before the click on Add, because the click does not return until the
    // dialog has closed. The two strings are captured by value, as the script runs later, from
    // inside the dialog.
    m_dialogs->Then([name, program](QDialog& shown) {
        auto& dialog = static_cast<CModifyProgElemDlg&>(shown);
        QLineEdit* nameBox = dialog.NameEdit();
        QTest::mouseClick(nameBox, Qt::LeftButton);
        // The dialog opens with a name filled in. Selecting it all makes the first typed character
        // replace it, where typing alone would add to it.
        nameBox->selectAll();
        QTest::keyClicks(nameBox, name);
        QLineEdit* programBox = dialog.ProgramCombo()->lineEdit();
        QTest::mouseClick(programBox, Qt::LeftButton);
        // The program is typed into the combo's own line edit over the preset, so the text has to
        // match a program's name exactly, such as "Three days".
        programBox->selectAll();
        QTest::keyClicks(programBox, program);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    // When this returns, the dialog is gone and the journal is in the document. The log taken next
    // must hold this one dialog; taking it also empties it, so that cleanup finds nothing left.
    QTest::mouseClick(Tab()->LeftPane()->AddButton(), Qt::LeftButton);
    QCOMPARE(m_dialogs->TakeLog(), QStringList{"dialog: createJournalDialog: Create journal"});
    // The offscreen platform reports the closed dialog's deactivation late,
    // leaving no window active; the user's window is active again.
    QCoreApplication::processEvents();
    // Without an active main window, the clicks and keys that follow in the test would find no
    // widget with the focus.
    m_app->MainFrame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->MainFrame()));
}

void TestJournalDlg::ClickCell(int row, int column)
{
    // Cell rectangles are in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself. On a result cell of a set it opens the edit box; on a plan or name cell
    // it only selects the row.
    QTest::mouseClick(DayList()->viewport(), Qt::LeftButton, {},
                      DayList()->CellRect(row, column).center());
}

void TestJournalDlg::EditCell(int row, int column, const QString& text)
{
    ClickCell(row, column);
    // The box exists only while a cell is being edited, so it is fetched after the click and not
    // kept. A cell that cannot be edited gives null, and the check stops here with its message.
    QLineEdit* box = DayList()->EditBox();
    QVERIFY2(box, "no box opened on the cell");
    // Nothing is cleared first: the box opens with its old value selected, so the first key
    // replaces it. Typing 12 over 0 gives 12, not 012.
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    // Return has to close the box as well as store the value. One still open here would mean that
    // the value was not accepted or that editing went on to another cell.
    QVERIFY(!DayList()->EditBox());
}

int TestJournalDlg::Press(const QString& keys)
{
    // A word found in this table is one key press; any other word is typed character by character.
    // "11 Tab 112.5 Enter" is 2 + 1 + 5 + 1 = 9 keys. A new key name has to be added here, or it
    // would be typed as text.
    static const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},
        {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Ctrl+S", {Qt::Key_S, Qt::ControlModifier}}};
    int count = 0;
    for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (named.contains(word)) {
            const auto [key, modifiers] = named.value(word);
            // The focus is looked up anew for each key, because a key can move it: Tab leaves a
            // widget, and a digit typed on the list opens an edit box that has to receive the next
            // digit.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            ++count;
            continue;
        }
        for (const QChar c : word) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            ++count;
        }
    }
    return count;
}

void TestJournalDlg::ClickJournal(int row)
{
    // Clicks the first column of the row, which selects the journal and, with it, fills the
    // details and moves the calendar to a day of that journal.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->CellRect(row, 0).center());
}

void TestJournalDlg::SelectDate(QDate date)
{
    // Sets the date on the calendar directly, without a click, for tests that care about the
    // result and not about the way there. The page turns to that month by itself.
    Calendar()->setSelectedDate(date);
    QCOMPARE(Calendar()->selectedDate(), date);
}

// The whole path of a result: a program becomes a journal, the journal becomes rows, values typed
// into a row reach the document, saving puts them into the file, and a second program reads them
// back from there.
void TestJournalDlg::roadOfATrainingDay()
{
    Start(Catalogue());
    QCOMPARE(Calendar()->selectedDate(), QDate(2026, 3, 10));
    QVERIFY(!DayList()->isEnabled());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));

    QCOMPARE(Rows(List()), QStringList{"Spring|Three days|10 March 2026|3|Active"});
    // A journal just started is not selected in the list, although its rows already show in the
    // day pane, since that pane follows the date and not the selection.
    QCOMPARE(List()->SelectedRow(), -1);
    QCOMPARE(Doc().ProgramElemArray().size(), 1);
    const CProgramElement& journal = Doc().ProgramElemArray().at(0);
    // Berlin is one hour ahead of UTC in March before summer time, so its midnight is 23:00 UTC on
    // the day before: 1773100800 for midnight UTC, less 3600.
    QCOMPARE(journal.startDate, Q_INT64_C(1773097200)); // 10 March 2026, 00:00 in Berlin
    QCOMPARE(journal.days.size(), 3);
    QCOMPARE(journal.days.at(0).id, kComplexA);
    QCOMPARE(journal.days.at(1).id, -1);
    QCOMPARE(journal.days.at(2).id, kComplexA);
    // A's three sets twice, six identifiers.
    QSet<qint32> ids;
    for (const CJournalDay& day : journal.days) {
        for (const CJournalPraxisElem& entry : day.entries) {
            for (const CJournalApproach& set : entry.approaches)
                ids.insert(set.id);
        }
    }
    // Equal identifiers would collapse in the set, so six means that two training days of three
    // sets share none. A typed result finds its set by this identifier, so a shared one could send
    // it to the wrong day.
    QCOMPARE(ids.size(), 6);

    // The calendar is on today: A's rows.
    QCOMPARE(Rows(DayList()), (QStringList{"Spring|A|Squat|1|10|50|–|0|0|", "|||2|8|55|–|0|0|",
                                           "||Row|1|12|40|–|0|0|"}));
    // The list is disabled as long as no journal covers the chosen date, as it was before this
    // journal began.
    QVERIFY(DayList()->isEnabled());
    // The order of the two edits shows both rules: 12 repetitions fill the empty weight with the
    // planned 55, and the 50 typed next replaces it.
    EditCell(1, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("12"));
    EditCell(1, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("50"));
    // The parts of a row are journal, complex, exercise, set, planned reps, planned weight, last
    // time, reps done, weight done and RPE. Names that repeat those of the row above are left
    // blank, so this second Squat set starts with three empty parts.
    QCOMPARE(Rows(DayList()).at(1), QStringLiteral("|||2|8|55|–|12|50|"));
    QVERIFY(Doc().IsChanged());

    // The key goes to the main window, since saving is a command of the window and not of the
    // list.
    QTest::keyClick(m_app->MainFrame(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Doc().IsChanged());
    // A separate process reads the file, so the check does not depend on anything this application
    // still holds in memory.
    QProcess qxtool;
    QProcessEnvironment env = TestProcess::ChildEnvironment();
    // The child gets the configuration folder of the test environment, so it neither reads nor
    // changes the settings of the person running the tests.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_env.FilePath(QStringLiteral("config")));
    qxtool.setProcessEnvironment(env);
    // The tool is looked for beside the test program, so both have to be built into the same
    // folder.
    qxtool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/qxtool"),
                 {QStringLiteral("export-json"), m_strPath});
    QVERIFY(qxtool.waitForFinished(TestProcess::kChildWaitMs));
    QCOMPARE(qxtool.exitCode(), 0);
    const QJsonArray journals = QJsonDocument::fromJson(qxtool.readAllStandardOutput())
                                    .object()
                                    .value("journals")
                                    .toArray();
    QCOMPARE(journals.size(), 1);
    // Only the first day's second set has changed. The third day trains the same complex and has
    // the same plan, so its zeros prove that the result went to one set and not to every set like
    // it.
    QCOMPARE(JsonResults(journals.at(0).toObject()),
             (QStringList{"10/50 done 0/0", "8/55 done 12/50", "12/40 done 0/0", "10/50 done 0/0",
                          "8/55 done 0/0", "12/40 done 0/0"}));
}

void TestJournalDlg::resultsAreDigitsOnly()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    // The reference is to the journal, and Results walks down from it on each call. A reference to
    // an entry or a set would not do, because a command replaces the entry it changes.
    const CProgramElement& journal = Doc().ProgramElemArray().at(0);

    // Letters and a fourth digit are refused.
    ClickCell(0, CJournalRightDownPaneDlg::ColRepsDone);
    QLineEdit* box = DayList()->EditBox();
    QVERIFY(box);
    QTest::keyClicks(box, QStringLiteral("a1b234"));
    // Seven keys were refused or taken one by one: a and b are dropped, 1, 2 and 3 are kept, and 4
    // is one digit too many.
    QCOMPARE(box->text(), QStringLiteral("123"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(DayList()->CellText(0, CJournalRightDownPaneDlg::ColRepsDone), QStringLiteral("123"));
    // Reps done without a weight: the planned weight was lifted.
    QCOMPARE(DayList()->CellText(0, CJournalRightDownPaneDlg::ColWeightDone), QStringLiteral("50"));
    QCOMPARE(Results(journal).at(0), QStringLiteral("10/50 done 123/50"));

    // A cleared cell stores 0 and shows it; the weight stays.
    ClickCell(0, CJournalRightDownPaneDlg::ColRepsDone);
    // A single Backspace empties the cell because the whole 123 is selected when the box opens.
    QTest::keyClick(DayList()->EditBox(), Qt::Key_Backspace);
    QTest::keyClick(DayList()->EditBox(), Qt::Key_Return);
    QCOMPARE(DayList()->CellText(0, CJournalRightDownPaneDlg::ColRepsDone), QStringLiteral("0"));
    // The repetitions filled the weight earlier, but clearing them does not take it away again.
    // The rule works in one direction only.
    QCOMPARE(Results(journal).at(0), QStringLiteral("10/50 done 0/50"));

    // Escape stores nothing.
    ClickCell(2, CJournalRightDownPaneDlg::ColWeightDone);
    QTest::keyClicks(DayList()->EditBox(), QStringLiteral("7"));
    QTest::keyClick(DayList()->EditBox(), Qt::Key_Escape);
    QVERIFY(!DayList()->EditBox());
    QCOMPARE(DayList()->CellText(2, CJournalRightDownPaneDlg::ColWeightDone), QStringLiteral("0"));
    QCOMPARE(Results(journal).at(2), QStringLiteral("12/40 done 0/0"));

    // The plan and the names are never edited.
    for (int column = 0; column < CJournalRightDownPaneDlg::ColRepsDone; ++column) {
        ClickCell(0, column);
        QVERIFY2(!DayList()->EditBox(), qPrintable(QString::number(column)));
    }
}

// Both journals train the same complex on the same day, so their rows look alike apart from the
// name. The test proves that an edit goes by the set behind the row and not by what the row shows.
void TestJournalDlg::twoJournalsOnOneDateKeepTheirOwnResults()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    StartJournal(QStringLiteral("Summer"), QStringLiteral("Three days"));
    // The list puts the newest journal on top, while the day pane keeps the document's order.
    // Summer is therefore row 0 here but has rows 3 to 5 of the day pane.
    QCOMPARE(Rows(List()), (QStringList{"Summer|Three days|10 March 2026|3|Active",
                                        "Spring|Three days|10 March 2026|3|Active"}));
    QCOMPARE(Rows(DayList()), (QStringList{"Spring|A|Squat|1|10|50|–|0|0|", "|||2|8|55|–|0|0|",
                                           "||Row|1|12|40|–|0|0|", "Summer|A|Squat|1|10|50|–|0|0|",
                                           "|||2|8|55|–|0|0|", "||Row|1|12|40|–|0|0|"}));

    // Row 4 is Summer's second set, so 9 repetitions bring its planned 55 along. Row 5 then gets a
    // weight alone, which leaves its repetitions at 0, and row 0 belongs to Spring again.
    EditCell(4, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("9"));
    EditCell(5, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("45"));
    EditCell(0, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("10"));
    const CProgramElemArray& journals = Doc().ProgramElemArray();
    QCOMPARE(Results(journals.at(0)),
             (QStringList{"10/50 done 10/50", "8/55 done 0/0", "12/40 done 0/0", "10/50 done 0/0",
                          "8/55 done 0/0", "12/40 done 0/0"}));
    QCOMPARE(Results(journals.at(1)),
             (QStringList{"10/50 done 0/0", "8/55 done 9/55", "12/40 done 0/45", "10/50 done 0/0",
                          "8/55 done 0/0", "12/40 done 0/0"}));
}

// Two journals of the file share their set identifiers (one copied from the
// other by hand): reading the file gives the second one's sets fresh
// identifiers, so what is typed into its rows reaches its own sets.
void TestJournalDlg::setIdsSharedInTheFileReachTheirOwnSets()
{
    ProjectRecords records = Catalogue();
    // Spring is laid out once and then copied whole, sets included. Calling FileJournal a second
    // time would not do, as it avoids the identifiers already present in the records.
    const CProgramElement spring =
        FileJournal(records, QStringLiteral("Spring"), kThreeDays, kToday);
    CProgramElement summer = spring;
    // The journals themselves get different identifiers, so that the sets are what clashes.
    summer.id = spring.id + 1;
    summer.SetName(QStringLiteral("Summer"));
    records.journals = {spring, summer};
    Start(records);
    // The document counts as changed right after loading, because the new identifiers are not in
    // the file yet. The six of the message are two training days of three sets.
    QVERIFY(Doc().IsChanged());
    QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
             QStringLiteral("Journal sets whose identifier another set already had were given "
                            "new ones: 6."));
    QCOMPARE(Rows(DayList()), (QStringList{"Spring|A|Squat|1|10|50|–|0|0|", "|||2|8|55|–|0|0|",
                                           "||Row|1|12|40|–|0|0|", "Summer|A|Squat|1|10|50|–|0|0|",
                                           "|||2|8|55|–|0|0|", "||Row|1|12|40|–|0|0|"}));

    // Rows 3 and 4 are sets of the second journal. If they still shared identifiers with rows 0
    // and 1, these values could show up in Spring, which the two comparisons below rule out.
    EditCell(4, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("9"));
    EditCell(3, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("45"));
    QCOMPARE(Rows(DayList()).mid(3), (QStringList{"Summer|A|Squat|1|10|50|–|0|45|",
                                                  "|||2|8|55|–|9|55|", "||Row|1|12|40|–|0|0|"}));
    const CProgramElemArray& journals = Doc().ProgramElemArray();
    QCOMPARE(Results(journals.at(0)),
             (QStringList{"10/50 done 0/0", "8/55 done 0/0", "12/40 done 0/0", "10/50 done 0/0",
                          "8/55 done 0/0", "12/40 done 0/0"}));
    QCOMPARE(Results(journals.at(1)),
             (QStringList{"10/50 done 0/45", "8/55 done 9/55", "12/40 done 0/0", "10/50 done 0/0",
                          "8/55 done 0/0", "12/40 done 0/0"}));

    // Another project takes the note away.
    m_prompts->AnswerNo();
    // The document is still changed, so a new project asks about saving. The answer had to be
    // queued before this key, as the question is asked while the key is being handled.
    QTest::keyClick(m_app->MainFrame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m_prompts->TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(), QString());
}

void TestJournalDlg::otherDatesOfTheJournal()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    const QStringList trainingDay{"Spring|A|Squat|1|10|50|–|0|0|", "|||2|8|55|–|0|0|",
                                  "||Row|1|12|40|–|0|0|"};

    // Tomorrow, by the arrow key in the calendar: the rest day, not editable.
    auto* days = Calendar()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    // This is the name Qt gives the table inside its calendar widget. The check stops the test
    // here if a Qt release names it otherwise.
    QVERIFY(days);
    // The arrow keys move the date only while the table has the focus, and each click into the day
    // list takes that away. This is why the focus is set again before the third day.
    days->setFocus(Qt::TabFocusReason);
    QTest::keyClick(days, Qt::Key_Right);
    QCOMPARE(Calendar()->selectedDate(), QDate(2026, 3, 11));
    QCOMPARE(Rows(DayList()), QStringList{"Spring|Relax||||||||"});
    // A rest day still belongs to the journal, so the list is enabled and has its one row, but
    // there is no set behind the row and no cell opens. A date outside every journal gives an
    // empty, disabled list instead.
    QVERIFY(DayList()->isEnabled());
    ClickCell(0, CJournalRightDownPaneDlg::ColRepsDone);
    QVERIFY(!DayList()->EditBox());
    ClickCell(0, CJournalRightDownPaneDlg::ColWeightDone);
    QVERIFY(!DayList()->EditBox());

    // The third day trains A again; the day after it belongs to no journal.
    days->setFocus(Qt::TabFocusReason);
    QTest::keyClick(days, Qt::Key_Right);
    QCOMPARE(Rows(DayList()), trainingDay);
    QTest::keyClick(days, Qt::Key_Right);
    QCOMPARE(Calendar()->selectedDate(), QDate(2026, 3, 13));
    QCOMPARE(Rows(DayList()), QStringList());
    // The program covers three days, 10 to 12 March, so the 13th is the first date after its end.
    QVERIFY(!DayList()->isEnabled());

    // The day before the start.
    SelectDate(QDate(2026, 3, 9));
    QCOMPARE(Rows(DayList()), QStringList());
    QVERIFY(!DayList()->isEnabled());

    // Paging the month moves the selection along, and the day pane with it.
    SelectDate(kToday);
    QCOMPARE(Rows(DayList()), trainingDay);
    QTest::mouseClick(Calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")),
                      Qt::LeftButton);
    QCOMPARE(Calendar()->selectedDate(), QDate(2026, 4, 10));
    QCOMPARE(Rows(DayList()), QStringList());
    QTest::mouseClick(Calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")),
                      Qt::LeftButton);
    QCOMPARE(Calendar()->selectedDate(), QDate(2026, 3, 10));
    QCOMPARE(Rows(DayList()), trainingDay);
}

void TestJournalDlg::journalFreezesItsSourcesUntilDeleted()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));

    // The programs and complexes tabs ask these guards before every change.
    QVERIFY(!Doc().CanChangeProgram(kThreeDays));
    QVERIFY(!Doc().CanChangeComplex(kComplexA));
    // Complex B belongs to the program Core, but no journal was started from that, and being part
    // of a program does not freeze a complex.
    QVERIFY(Doc().CanChangeComplex(kComplexB));
    QCOMPARE(m_prompts->TakeLog(),
             (QStringList{"message: This program is used by a journal and can't be changed.",
                          "message: This complex is used by a journal and can't be changed."}));

    // The exercise Squat cannot be renamed in the exercises tab.
    QTabWidget* tabs = m_app->MainFrame()->View()->Tabs();
    tabs->setCurrentIndex(CAthlodexView::PraxisTab);
    auto* praxisTab = qobject_cast<CPraxDlg*>(tabs->currentWidget());
    CReportListCtrl* praxisList = praxisTab->LeftPane()->List();
    // The row is looked up by identifier on each call, since the second call comes after other
    // changes and a renamed exercise may stand elsewhere. Tab leaves the box, and that is what
    // makes the new name count.
    const auto renameSquat = [praxisTab, praxisList](const QString& name) {
        const int row = praxisList->FindRow(kSquat);
        QTest::mouseClick(praxisList->viewport(), Qt::LeftButton, {},
                          praxisList->CellRect(row, 0).center());
        CMyEdit* box = praxisTab->RightPane()->NameEdit();
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    renameSquat(QStringLiteral("Front squat"));
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{"message: This exercise is used by a journal and can't be changed."});
    // The refusal must leave the record as it was. The name is read from the document, because the
    // box may show something else for a moment.
    QCOMPARE(Doc().PraxisArray().FindById(kSquat)->GetName(), QStringLiteral("Squat"));

    // Del asks nothing; the journal's rows leave the day pane at once.
    tabs->setCurrentIndex(CAthlodexView::JournalTab);
    QVERIFY(!Tab()->LeftPane()->DelButton()->isEnabled());
    ClickJournal(0);
    QVERIFY(Tab()->LeftPane()->DelButton()->isEnabled());
    // Starting the journal had already marked the document as changed. Clearing the mark lets the
    // check after the deletion prove that deleting sets it.
    Doc().SetChanged(false);
    QTest::mouseClick(Tab()->LeftPane()->DelButton(), Qt::LeftButton);
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(Doc().ProgramElemArray().isEmpty());
    QCOMPARE(List()->RowCount(), 0);
    QCOMPARE(Rows(DayList()), QStringList());
    QVERIFY(!DayList()->isEnabled());
    QVERIFY(!Tab()->LeftPane()->DelButton()->isEnabled());
    QCOMPARE(Texts(Tab()->LeftPane()->ShownDetails()), QStringList(5, QString()));
    QVERIFY(Doc().IsChanged());

    // Everything may change again.
    QVERIFY(Doc().CanChangeProgram(kThreeDays));
    QVERIFY(Doc().CanChangeComplex(kComplexA));
    tabs->setCurrentIndex(CAthlodexView::PraxisTab);
    renameSquat(QStringLiteral("Front squat"));
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QCOMPARE(Doc().PraxisArray().FindById(kSquat)->GetName(), QStringLiteral("Front squat"));
}

// Del deletes a journal without a question, and says how to get it back;
// Ctrl+Z brings it back with its results in the day pane.
void TestJournalDlg::deletedJournalComesBackWithItsResults()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    EditCell(1, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("12"));
    EditCell(1, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("50"));
    // Kept from before the deletion, to prove that undo brings back the same journal and not a new
    // one with the same content.
    const qint32 id = Doc().ProgramElemArray().at(0).id;
    ClickJournal(0);
    QTest::keyClick(List(), Qt::Key_Delete);
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(Doc().ProgramElemArray().isEmpty());
    QCOMPARE(Rows(DayList()), QStringList());
    QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
             QStringLiteral("Journal 'Spring' deleted — Ctrl+Z restores it"));
    auto* undo = m_app->MainFrame()->findChild<QAction*>(QStringLiteral("undoAction"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Delete journal 'Spring'"));

    // The deletion is the last command, so one Ctrl+Z undoes it and leaves the two typed results
    // in place. The undo entry below then names the result, and the redo entry names the deletion.
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Doc().ProgramElemArray().size(), 1);
    QCOMPARE(Doc().ProgramElemArray().at(0).id, id);
    QCOMPARE(Rows(List()), QStringList{"Spring|Three days|10 March 2026|3|Active"});
    // A journal brought back by undo is selected in the list, unlike one just started.
    QCOMPARE(List()->SelectedRow(), 0);
    QCOMPARE(Calendar()->selectedDate(), kToday);
    QCOMPARE(Rows(DayList()), (QStringList{"Spring|A|Squat|1|10|50|–|0|0|", "|||2|8|55|–|12|50|",
                                           "||Row|1|12|40|–|0|0|"}));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Enter a result of 'Squat'"));
    auto* redo = m_app->MainFrame()->findChild<QAction*>(QStringLiteral("redoAction"));
    QCOMPARE(redo->text(), QStringLiteral("&Redo Delete journal 'Spring'"));
}

void TestJournalDlg::addWithoutProgramsShowsTheMessage()
{
    // Started without a file, the project has no programs at all. Add then ends in the message,
    // and the empty dialog log proves that the dialog was not even opened.
    Start({}, false);
    QTest::mouseClick(Tab()->LeftPane()->AddButton(), Qt::LeftButton);
    QCOMPARE(
        m_prompts->TakeLog(),
        QStringList{
            "message: A journal is started from a program: make one in the Programs tab first."});
    QCOMPARE(m_dialogs->TakeLog(), QStringList());
    QVERIFY(Doc().ProgramElemArray().isEmpty());
    QVERIFY(!Doc().IsChanged());
}

void TestJournalDlg::cancelledDialogAddsNothing()
{
    Start(Catalogue());
    // A name is typed before Cancel, so the test shows that input is thrown away and not just that
    // an untouched dialog adds nothing.
    m_dialogs->Then([](QDialog& shown) {
        auto& dialog = static_cast<CModifyProgElemDlg&>(shown);
        QTest::keyClicks(dialog.NameEdit(), QStringLiteral("Never"));
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(Tab()->LeftPane()->AddButton(), Qt::LeftButton);
    QCOMPARE(m_dialogs->TakeLog(), QStringList{"dialog: createJournalDialog: Create journal"});
    QVERIFY(Doc().ProgramElemArray().isEmpty());
    QCOMPARE(List()->RowCount(), 0);
    QVERIFY(!Doc().IsChanged());
}

void TestJournalDlg::listAndDetailsFollowTheSelection()
{
    ProjectRecords records = Catalogue();
    // The states depend on the fixed date of 10 March 2026. Three days from 5 March 2007 are long
    // over, and one day on 1 April 2026 lies ahead. The duration counts rest days too.
    records.journals.append(FileJournal(records, "Old", kThreeDays, QDate(2007, 3, 5)));
    records.journals.append(FileJournal(records, "Next", 32, QDate(2026, 4, 1)));
    Start(records);
    // The last journal of the file on top; the states as of today.
    QCOMPARE(Rows(List()), (QStringList{"Next|Core|01 April 2026|1|Not started yet",
                                        "Old|Three days|05 March 2007|3|Finished"}));
    QCOMPARE(Texts(Tab()->LeftPane()->ShownDetails()), QStringList(5, QString()));
    QVERIFY(!Tab()->LeftPane()->DelButton()->isEnabled());

    ClickJournal(1);
    QCOMPARE(Texts(Tab()->LeftPane()->ShownDetails()),
             (QStringList{"Old", "Three days", "05 March 2007", "3", "Finished"}));
    QVERIFY(Tab()->LeftPane()->DelButton()->isEnabled());
    ClickJournal(0);
    QCOMPARE(Texts(Tab()->LeftPane()->ShownDetails()),
             (QStringList{"Next", "Core", "01 April 2026", "1", "Not started yet"}));
    // Taking the selection away has to empty the details and disable the Del button again, so no
    // journal can be deleted that is not visibly chosen.
    List()->clearSelection();
    QCOMPARE(Texts(Tab()->LeftPane()->ShownDetails()), QStringList(5, QString()));
    QVERIFY(!Tab()->LeftPane()->DelButton()->isEnabled());

    // An entry without sets: one row of "-", never edited.
    SelectDate(QDate(2026, 4, 1));
    QCOMPARE(Rows(DayList()), QStringList{"Next|B|Plank|-|-|-|-|-|-|-"});
    ClickCell(0, CJournalRightDownPaneDlg::ColRepsDone);
    QVERIFY(!DayList()->EditBox());
    // Selecting, browsing and clicking cells that do not open must not mark the project as
    // changed, or closing it would ask about saving for no reason.
    QVERIFY(!Doc().IsChanged());
}

// A journal chosen in the list is shown on its day to look at: today while
// it runs, its last day with a result once finished (its first without
// any), its first before it starts.
void TestJournalDlg::calendarFollowsTheChosenJournal()
{
    ProjectRecords records = Catalogue();
    records.journals.append(FileJournal(records, "Old", kThreeDays, QDate(2007, 3, 5)));
    // The third day of a journal begun on 5 March is the 7th. A weight without repetitions is
    // enough here for that day to count as the last one with a result.
    records.journals[0].days[2].entries[1].approaches[0].weightComp = 40; // 7 March
    records.journals.append(FileJournal(records, "Untrained", kThreeDays, QDate(2008, 6, 1)));
    // Begun yesterday, so today is its second day, the rest day. The calendar must still go to
    // today, not to the nearest training.
    records.journals.append(FileJournal(records, "Running", kThreeDays, kToday.addDays(-1)));
    records.journals.append(FileJournal(records, "Next", 32, QDate(2026, 4, 1)));
    Start(records);
    // The rows run against the order in which the journals were appended, so the first one, "Old",
    // is row 3. Going from 3 to 0 makes each step a real change of selection.
    const QList<std::pair<int, QDate>> expected{
        {3, QDate(2007, 3, 7)}, {2, QDate(2008, 6, 1)}, {1, kToday}, {0, QDate(2026, 4, 1)}};
    for (const auto& [row, date] : expected) {
        ClickJournal(row);
        QCOMPARE(Calendar()->selectedDate(), date);
        QCOMPARE(Calendar()->monthShown(), date.month());
        QCOMPARE(Calendar()->yearShown(), date.year());
        QVERIFY(DayList()->isEnabled()); // the day pane shows that date's training
        // The dates are chosen so that just one journal covers each of them. The first row of the
        // day pane must then carry the name of the journal clicked.
        QCOMPARE(DayList()->CellText(0, 0), List()->CellText(row, 0));
    }
    QCOMPARE(DayList()->CellText(0, CJournalRightDownPaneDlg::ColPraxis), QStringLiteral("Plank"));
}

void TestJournalDlg::missingProgramEmptiesTheListWithAMessage()
{
    ProjectRecords records = Catalogue();
    records.journals.append(FileJournal(records, "Spring", kThreeDays, kToday));
    records.journals.append(FileJournal(records, "Lost", kThreeDays, kToday));
    // Changed only after both journals were built, because FileJournal needs the real program to
    // lay out the days. The journal keeps those days, which is why the day pane can still show
    // them.
    records.journals[1].programId = 99; // a file edited by hand
    Start(records);
    QCOMPARE(m_prompts->TakeLog(),
             QStringList{"message: The journal \"Lost\" cannot be listed: its program is not in "
                         "the project. The journal list stays empty."});
    QCOMPARE(List()->RowCount(), 0);
    // The day pane still shows the training of both.
    QCOMPARE(Rows(DayList()), (QStringList{"Spring|A|Squat|1|10|50|–|0|0|", "|||2|8|55|–|0|0|",
                                           "||Row|1|12|40|–|0|0|", "Lost|A|Squat|1|10|50|–|0|0|",
                                           "|||2|8|55|–|0|0|", "||Row|1|12|40|–|0|0|"}));
}

void TestJournalDlg::missingComplexShownByItsIdentifier()
{
    ProjectRecords records = Catalogue();
    CProgram edited; // names a complex the project does not have
    edited.id = 33;
    edited.SetName(QStringLiteral("Edited"));
    edited.days = {CProgramDay{999}};
    records.programs.append(edited);
    records.journals.append(FileJournal(records, "Spring", kThreeDays, kToday));
    // The identifier is changed after the days were laid out, so this day has lost its complex's
    // name but kept its entries. The program "Edited" is the opposite case: its complex was not
    // there when the journal was started.
    records.journals[0].days[0].id = 998; // its complex gone, its entries kept
    Start(records);
    QCOMPARE(Rows(DayList()), (QStringList{"Spring|[998]|Squat|1|10|50|–|0|0|", "|||2|8|55|–|0|0|",
                                           "||Row|1|12|40|–|0|0|"}));

    StartJournal(QStringLiteral("Summer"), QStringLiteral("Edited"));
    // A journal started in the application is added at the end of the document's list, after the
    // one read from the file.
    const CProgramElement& journal = Doc().ProgramElemArray().at(1);
    QCOMPARE(journal.days.size(), 1);
    QCOMPARE(journal.days.at(0).id, 999);
    // A day's entries are laid out from its complex, and there is none with the identifier 999.
    // The day is kept all the same, with an empty list and one row without sets.
    QVERIFY(journal.days.at(0).entries.isEmpty());
    QCOMPARE(Rows(DayList()).mid(3), QStringList{"Summer|[999]||||||||"});
    ClickCell(3, CJournalRightDownPaneDlg::ColRepsDone);
    QVERIFY(!DayList()->EditBox());
}

// Escape closes nothing anywhere in the tab; in the day list Enter opens the
// selected row's first result cell, and Enter in the cell stores the value.
void TestJournalDlg::escapeAndEnterInThePanes()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    ClickJournal(0);
    auto* days = Calendar()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    // The element type is spelled out because the three widgets have different classes, and the
    // list could not settle on one by itself.
    for (QWidget* widget : std::initializer_list<QWidget*>{List(), days, DayList()}) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Escape);
        QVERIFY2(widget->hasFocus(), qPrintable(widget->objectName()));
        QVERIFY(m_app->MainFrame()->isVisible());
    }
    // Return in the journal list does nothing: no dialog opens, and the selection and the date
    // stay where they are.
    QTest::keyClick(List(), Qt::Key_Return);
    QCOMPARE(m_dialogs->TakeLog(), QStringList());
    QCOMPARE(List()->SelectedRow(), 0);
    QCOMPARE(Calendar()->selectedDate(), kToday);

    ClickCell(1, CJournalRightDownPaneDlg::ColSetNumber); // selects the row, opens nothing
    QVERIFY(!DayList()->EditBox());
    // The click went to the set number, which cannot be edited. Return still opens the row's "Reps
    // done", so the column that was clicked plays no part.
    QTest::keyClick(DayList(), Qt::Key_Return);
    QLineEdit* box = DayList()->EditBox();
    QVERIFY(box);
    QCOMPARE(DayList()->EditColumn(), int(CJournalRightDownPaneDlg::ColRepsDone));
    QTest::keyClicks(box, QStringLiteral("6"));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!DayList()->EditBox());
    QVERIFY(DayList()->hasFocus());
    QCOMPARE(Results(Doc().ProgramElemArray().at(0)).at(1), QStringLiteral("8/55 done 6/55"));
    QVERIFY(m_app->MainFrame()->isVisible());
}

// A value still in its box when the project is saved goes into the file.
void TestJournalDlg::saveWhileACellIsBeingTyped()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    ClickCell(2, CJournalRightDownPaneDlg::ColWeightDone);
    QLineEdit* box = DayList()->EditBox();
    QVERIFY(box);
    QTest::keyClicks(box, QStringLiteral("42"));
    // The shortcut is sent to the edit box, where the focus is, not to the window. The box has to
    // let it through to the command, and the command has to store the 42 before it writes the
    // file.
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!DayList()->EditBox());
    QVERIFY(!Doc().IsChanged());
    // Only a weight was typed, so the repetitions stay 0. Unlike repetitions, a weight fills
    // nothing in.
    QCOMPARE(Results(Doc().ProgramElemArray().at(0)).at(2), QStringLiteral("12/40 done 0/42"));
    QVERIFY(FileBytes(m_strPath).contains("weightDef=40 weightComp=42 CountRepCompl=0>"));
}

void TestJournalDlg::splitterSizesAreStored()
{
    Start(Catalogue());
    CPaneSplitter* right = Tab()->findChild<CPaneSplitter*>(QStringLiteral("rightSplitter"));
    QVERIFY(right);
    // These are the sizes a start with fresh settings gives. The check is repeated for a while,
    // because the splitters get their final sizes only once the window's layout has been worked
    // through.
    QTRY_COMPARE(Tab()->Splitter()->sizes().constFirst(), 400);
    QTRY_COMPARE(right->sizes().constFirst(), 150);
    Tab()->Splitter()->setSizes({320, 1000});
    right->setSizes({180, 1000});
    // Nothing was changed in the project, so closing asks no question. The application is then
    // destroyed, and cleanup finds none to close.
    QVERIFY(m_app->MainFrame()->close());
    m_app.reset();
    // A new settings object reads the stored values, so the check sees what was really written and
    // not what the closed application had in memory.
    CAppSettings stored;
    stored.ReadSettings();
    QCOMPARE(stored.jrnlSplLW, 320);
    QCOMPARE(stored.jrnlSplRUpW, 180);
}

void TestJournalDlg::languageReachesTheTab()
{
    ProjectRecords records = Catalogue();
    records.journals.append(FileJournal(records, "Spring", kThreeDays, kToday));
    Start(records);
    // Finds and reads the widgets anew on each call, so the same function serves both languages. A
    // label that loses its object name would break this lookup.
    const auto texts = [this] {
        QStringList captions;
        for (const char* name : {"journalNameLabel", "journalProgramLabel", "journalBeginLabel",
                                 "journalDurationLabel", "journalStateLabel"})
            captions << Tab()->LeftPane()->findChild<QLabel*>(QLatin1String(name))->text();
        // The result holds 24 texts in a fixed order: five list headers, two buttons, five detail
        // labels, ten day list headers, the tool tip of the RPE column and the note's label. The
        // two expected lists follow this order.
        return Headers(List()) +
               QStringList{Tab()->LeftPane()->AddButton()->text(),
                           Tab()->LeftPane()->DelButton()->text()} +
               captions + Headers(DayList()) +
               QStringList{DayList()->headerItem()->toolTip(CJournalRightDownPaneDlg::ColRpe),
                           Tab()->DayPane()->NoteBox()->Label()->text()};
    };
    m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction1"))->trigger();
    QCOMPARE(texts(), (QStringList{"Tagebuch",
                                   "Trainingsplan",
                                   "Beginn",
                                   "Dauer",
                                   "Status",
                                   QStringLiteral("Hinzufügen"),
                                   QStringLiteral("Löschen"),
                                   "Tagebuch:",
                                   "Trainingsplan:",
                                   "Beginn:",
                                   "Dauer:",
                                   "Status:",
                                   "Tagebuch",
                                   "Workout",
                                   QStringLiteral("Übung"),
                                   "Satz Nr.",
                                   "Wiederholungen",
                                   "Gewicht",
                                   "Letztes Mal",
                                   "Wdh. geschafft",
                                   "Mit Gewicht",
                                   "RPE",
                                   QStringLiteral("Empfundene Anstrengung (RPE): wie schwer der "
                                                  "Satz fiel, 1 bis 10 in halben Schritten (10: "
                                                  "nichts mehr übrig)"),
                                   "Notiz:"}));
    // Going back to the first language proves that the captions are set at every change, not just
    // the first time.
    m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction0"))->trigger();
    QCOMPARE(texts(),
             (QStringList{"Journal",
                          "Program",
                          "Start date",
                          "Duration",
                          "Status",
                          "Add",
                          "Del",
                          "Journal:",
                          "Program:",
                          "Start date:",
                          "Duration:",
                          "Status:",
                          "Journal",
                          "Complex",
                          "Exercise",
                          "Set",
                          "Reps",
                          "Weight",
                          "Last time",
                          "Reps done",
                          "With weight",
                          "RPE",
                          "Rate of perceived exertion: how hard the set felt, 1 to 10 in halves "
                          "(10: nothing left)",
                          "Note:"}));
}

QStringList TestJournalDlg::CalendarMarks() const
{
    // The colour comes from the calendar's own palette at the time of the call, so the check holds
    // under any colour scheme.
    const QColor link = Calendar()->palette().color(QPalette::Link);
    QStringList marks;
    // Called without a date, this gives the formats of all dates that have one. The map is sorted
    // by date, so the marks come out in date order with no sorting here.
    const QMap<QDate, QTextCharFormat> formats = Calendar()->dateTextFormat();
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        QStringList kinds;
        if (it.value().fontWeight() == QFont::Bold)
            kinds << QStringLiteral("bold");
        if (it.value().foreground().color() == link)
            kinds << QStringLiteral("link");
        // A date can have a format that makes it neither bold nor link coloured. Such a date is
        // left out of the result.
        if (!kinds.isEmpty())
            marks << it.key().toString(Qt::ISODate) + QLatin1Char(' ') + kinds.join(u' ');
    }
    return marks;
}

// Training days of every journal on the shown page are bold, those with
// recorded work in the link colour too; the page is six weeks from the
// Monday before the month (weeks begin on Monday in the United Kingdom).
void TestJournalDlg::calendarMarksTheTrainingOfItsPage()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The default locale belongs to the whole process. The guard puts it back even when a failing
    // check leaves the function early, so later tests do not run with British weeks.
    const auto restoreLocale = qScopeGuard([before] { QLocale::setDefault(before); });
    ProjectRecords records = Catalogue();
    // "Old": A on Fri 27 Feb (10 reps of the first set done), rest, A on Sun 1 Mar.
    records.journals.append(FileJournal(records, "Old", kThreeDays, QDate(2026, 2, 27)));
    records.journals[0].days[0].entries[0].approaches[0].CountRepCompl = 10;
    // "Spring": A today (Tue 10 Mar), rest, A on Thu 12 Mar.
    records.journals.append(FileJournal(records, "Spring", kThreeDays, kToday));
    // "Next": B on Wed 1 Apr, which plans no set.
    records.journals.append(FileJournal(records, "Next", 32, QDate(2026, 4, 1)));
    Start(records);
    // Everything below rests on weeks that begin on Monday, so a locale that did not reach the
    // calendar shows here first and not as a puzzling shift in the marks.
    QCOMPARE(Calendar()->firstDayOfWeek(), Qt::Monday);
    QCOMPARE(Tab()->CalendarPane()->PageFirstDate(), QDate(2026, 2, 23));
    // 1 March 2026 is a Sunday, so the page begins six days earlier, on Monday 23 February. Six
    // weeks are 42 days, and 41 days after the first one is 5 April.
    QCOMPARE(Tab()->CalendarPane()->PageLastDate(), QDate(2026, 4, 5));
    QCOMPARE(CalendarMarks(),
             (QStringList{"2026-02-27 bold link", "2026-03-01 bold", "2026-03-10 bold",
                          "2026-03-12 bold", "2026-04-01 bold"}));

    // A done value marks its date at once; a cleared one takes the mark away.
    EditCell(0, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("8"));
    QCOMPARE(CalendarMarks(),
             (QStringList{"2026-02-27 bold link", "2026-03-01 bold", "2026-03-10 bold link",
                          "2026-03-12 bold", "2026-04-01 bold"}));
    EditCell(0, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("0"));
    // The marks are in date order, so index 2 is 10 March, after 27 February and 1 March.
    QCOMPARE(CalendarMarks().at(2), QStringLiteral("2026-03-10 bold"));

    // The next page, which begins on Monday 30 March: only its own marks.
    QTest::mouseClick(Calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")),
                      Qt::LeftButton);
    // 1 April is a Wednesday, so the page starts two days earlier. The marks in February and March
    // are gone, because formats of dates outside the page are not kept.
    QCOMPARE(Tab()->CalendarPane()->PageFirstDate(), QDate(2026, 3, 30));
    QCOMPARE(CalendarMarks(), QStringList{"2026-04-01 bold"});
    // A month that begins on a Monday shows the whole week before it.
    SelectDate(QDate(2026, 6, 15));
    QCOMPARE(Tab()->CalendarPane()->PageFirstDate(), QDate(2026, 5, 25));
    QCOMPARE(CalendarMarks(), QStringList());

    // Starting and deleting journals.
    SelectDate(kToday);
    // Summer also trains on 10 March, which Spring has already made bold. The marks are therefore
    // the same as before, which shows that two journals on one date do not disturb each other.
    StartJournal(QStringLiteral("Summer"), QStringLiteral("Core"));
    QCOMPARE(CalendarMarks(),
             (QStringList{"2026-02-27 bold link", "2026-03-01 bold", "2026-03-10 bold",
                          "2026-03-12 bold", "2026-04-01 bold"}));
    // Index 0 in the document is "Old", which stands at the bottom of the list. FindRow turns its
    // identifier into the row to click. With it go the marks of 27 February and 1 March, which no
    // other journal shares.
    ClickJournal(List()->FindRow(Doc().ProgramElemArray().at(0).id));
    QTest::mouseClick(Tab()->LeftPane()->DelButton(), Qt::LeftButton);
    QCOMPARE(CalendarMarks(),
             (QStringList{"2026-03-10 bold", "2026-03-12 bold", "2026-04-01 bold"}));
}

namespace {

// Squat (rest 2: 10 × 50, 8 × 55, 6 × 60) and Row (rest 1: 12 × 40 three
// times), one day: "Legs day".
ProjectRecords LegsDay()
{
    // Adds to the catalogue under identifiers it does not use, 23 and 33. The day has six rows in
    // the day pane: 0 to 2 are Squat and 3 to 5 are Row.
    ProjectRecords records = Catalogue();
    CComplex legs;
    legs.id = 23;
    legs.SetName(QStringLiteral("Legs"));
    legs.entries = {PlannedEntry(kSquat, "Squat", 2, {{10, 50}, {8, 55}, {6, 60}}),
                    PlannedEntry(12, "Row", 1, {{12, 40}, {12, 40}, {12, 40}})};
    records.complexes.append(legs);
    CProgram program;
    program.id = 33;
    program.SetName(QStringLiteral("Legs day"));
    program.days = {CProgramDay{23}};
    records.programs.append(program);
    return records;
}

// The lines of the file's journal sets.
QList<QByteArray> SetLines(const QByteArray& file)
{
    QList<QByteArray> lines;
    // Cuts off what stands before the planned repetitions in each line, so the expected strings
    // contain just the plan and the results. The order is that of the file.
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith("<journal_day_appr"))
            lines << line.mid(line.indexOf(" countRep"));
    }
    return lines;
}

} // namespace

// The calendar on today, the journal's one day of two exercises of three
// sets each: three sets done as planned with Space, the others typed (a
// reps value fills the planned weight, a typed weight replaces it), a value
// abandoned with Escape, Ctrl+S; only keys, and the file holds every value.
void TestJournalDlg::trainingDayByKeyboardAlone()
{
    // Uses the keyboard alone once the calendar has the focus, so it also proves the order in
    // which Tab, Enter and Space move through the cells.
    Start(LegsDay());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Legs day"));
    QCOMPARE(Calendar()->selectedDate(), kToday);
    auto* days = Calendar()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    days->setFocus(Qt::OtherFocusReason);

    Press("Tab"); // from the calendar to the sets: the first "Reps done" is current
    QCOMPARE(QApplication::focusWidget(), DayList());
    QCOMPARE(DayList()->CurrentRow(), 0);
    QCOMPARE(DayList()->CurrentColumn(), int(CJournalRightDownPaneDlg::ColRepsDone));
    Press("Space Space Space"); // Squat as planned; on to the first set of Row
    QCOMPARE(DayList()->CurrentRow(), 3);
    // The first digit typed on the list opens the box. Leaving the repetitions with Tab fills in
    // the planned 40, which 112.5 then replaces, and Enter goes down to the same column of the
    // next set.
    Press("11 Tab 112.5 Enter");  // 11 reps at 112.5; on to the weight of the second set
    // Here the weight is typed first and the repetitions after it. As the weight is no longer 0,
    // the 9 does not bring the planned 40 along.
    Press("2.5 Backtab 9 Enter"); // 2.5, back to its reps: 9 (the weight typed stays)
    Press("7 Esc");               // abandoned: the third set stays as it was
    // Escape drops the 7 but does not move: the current cell stays in the third Row set, which
    // keeps 0 and 0.
    QCOMPARE(DayList()->CurrentRow(), 5);
    QCOMPARE(Rows(DayList()).mid(3), (QStringList{"||Row|1|12|40|–|11|112.5|",
                                                  "|||2|12|40|–|9|2.5|", "|||3|12|40|–|0|0|"}));
    Press("Ctrl+S");
    QVERIFY(!Doc().IsChanged());
    // Checks the raw text of the file. Both 112.5 and 2.5 are written with a point and without
    // padding, and the abandoned 7 has left no trace.
    QCOMPARE(
        SetLines(FileBytes(m_strPath)),
        (QList<QByteArray>{" countRep=10 timeOut=2 weightDef=50 weightComp=50 CountRepCompl=10>"
                           "</journal_day_appr>",
                           " countRep=8 timeOut=2 weightDef=55 weightComp=55 CountRepCompl=8>"
                           "</journal_day_appr>",
                           " countRep=6 timeOut=2 weightDef=60 weightComp=60 CountRepCompl=6>"
                           "</journal_day_appr>",
                           " countRep=12 timeOut=1 weightDef=40 weightComp=112.5 CountRepCompl=11>"
                           "</journal_day_appr>",
                           " countRep=12 timeOut=1 weightDef=40 weightComp=2.5 CountRepCompl=9>"
                           "</journal_day_appr>",
                           " countRep=12 timeOut=1 weightDef=40 weightComp=0 CountRepCompl=0>"
                           "</journal_day_appr>"}));
}

void TestJournalDlg::sixSetsAsPlannedInSevenKeys()
{
    Start(LegsDay());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Legs day"));
    Calendar()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))->setFocus();
    // Press counts one Tab and six Space, so the number is 7. Space stores the planned values and
    // moves on to the next set, across the border between the exercises too, so no other key is
    // needed.
    const int keys = Press("Tab Space Space Space Space Space Space");
    QVERIFY2(keys <= 8, qPrintable(QString::number(keys)));
    QCOMPARE(Results(Doc().ProgramElemArray().at(0)),
             (QStringList{"10/50 done 10/50", "8/55 done 8/55", "6/60 done 6/60",
                          "12/40 done 12/40", "12/40 done 12/40", "12/40 done 12/40"}));
    // The last set done starts its rest.
    QCOMPARE(Tab()->DayPane()->RestBar()->TimeLabel()->text(), QStringLiteral("01:00"));
}

void TestJournalDlg::doneAsPlannedFromTheRowMenu_data()
{
    // The first column is the object name of the menu entry, and the second is what the six sets
    // must hold after it was chosen on row 1.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("results");

    // Row 1 (Squat's second set) already holds 7 × 0, and keeps it.
    QTest::newRow("the set") << "doneSetAction"
                             << QStringList{"10/50 done 0/0", "8/55 done 7/55", "6/60 done 0/0",
                                            "12/40 done 0/0", "12/40 done 0/0", "12/40 done 0/0"};
    // Fills the three Squat sets but not Row. The second set was already entered with 7, so its 7
    // is not replaced by the planned 8.
    QTest::newRow("the exercise") << "doneEntryAction"
                                  << QStringList{"10/50 done 10/50", "8/55 done 7/55",
                                                 "6/60 done 6/60",   "12/40 done 0/0",
                                                 "12/40 done 0/0",   "12/40 done 0/0"};
    // Covers both exercises of the day, again without touching the set that already has a result.
    QTest::newRow("the day") << "doneDayAction"
                             << QStringList{"10/50 done 10/50", "8/55 done 7/55",
                                            "6/60 done 6/60",   "12/40 done 12/40",
                                            "12/40 done 12/40", "12/40 done 12/40"};
}

void TestJournalDlg::doneAsPlannedFromTheRowMenu()
{
    QFETCH(QString, action);
    QFETCH(QStringList, results);

    Start(LegsDay());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Legs day"));
    // Typing 7 fills in the planned 55, so the set stands at 7/55 before the menu is used. That
    // differs from the plan of 8/55, which makes an overwrite visible.
    EditCell(1, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("7"));
    QCOMPARE(Results(Doc().ProgramElemArray().at(0)).at(1), QStringLiteral("8/55 done 7/55"));
    QMenu* menu = Tab()->DayPane()->RowMenu();
    const QPoint onRow = DayList()->CellRect(1, CJournalRightDownPaneDlg::ColPraxis).center();
    // The signal that a right click would cause is sent directly. The menu opens without blocking,
    // so the test goes on and can work it from outside.
    Q_EMIT DayList()->customContextMenuRequested(onRow);
    QTRY_VERIFY(menu->isVisible());
    auto* chosen = Tab()->DayPane()->findChild<QAction*>(action);
    QVERIFY(chosen && chosen->isEnabled());
    // Highlights the entry first, so that Return in the menu chooses it as a user's key would.
    // Triggering the action directly would pass the menu by.
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(Results(Doc().ProgramElemArray().at(0)), results);
}

// In German a weight is typed and shown with a comma; the file keeps a point.
void TestJournalDlg::decimalCommaInGerman()
{
    Start(LegsDay());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Legs day"));
    // The language is changed before anything is typed, so the edit box already works with the
    // comma.
    m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction1"))->trigger();
    EditCell(0, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("112,5"));
    // A point is accepted in German too and is shown as a comma afterwards: 2.25 becomes 2,25.
    EditCell(1, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("2.25"));
    QCOMPARE(DayList()->CellText(0, CJournalRightDownPaneDlg::ColWeightDone),
             QStringLiteral("112,5"));
    QCOMPARE(DayList()->CellText(1, CJournalRightDownPaneDlg::ColWeightDone),
             QStringLiteral("2,25"));
    // Nothing is typed again after this change, so the cell shows the same stored weight in the
    // other notation.
    m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction0"))->trigger();
    QCOMPARE(DayList()->CellText(0, CJournalRightDownPaneDlg::ColWeightDone),
             QStringLiteral("112.5"));
    QVERIFY(Doc().SaveProject());
    QCOMPARE(
        SetLines(FileBytes(m_strPath)).mid(0, 2),
        (QList<QByteArray>{" countRep=10 timeOut=2 weightDef=50 weightComp=112.5 CountRepCompl=0>"
                           "</journal_day_appr>",
                           " countRep=8 timeOut=2 weightDef=55 weightComp=2.25 CountRepCompl=0>"
                           "</journal_day_appr>"}));
}

void TestJournalDlg::monthPagingKeepsTheDayOfTheMonth_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("to");
    // These are Qt's own names for the arrow buttons of the calendar, by which the test finds the
    // button to click.
    const QString next = QStringLiteral("qt_calendar_nextmonth");
    const QString previous = QStringLiteral("qt_calendar_prevmonth");
    QTest::newRow("31 March, next: 30 April") << QDate(2026, 3, 31) << next << QDate(2026, 4, 30);
    QTest::newRow("31 January, next: 28 February")
        << QDate(2026, 1, 31) << next << QDate(2026, 2, 28);
    QTest::newRow("31 January of a leap year, next: 29 February")
        << QDate(2028, 1, 31) << next << QDate(2028, 2, 29);
    // The step crosses the end of the year, so the year has to go up along with the month.
    QTest::newRow("31 December, next: 31 January")
        << QDate(2026, 12, 31) << next << QDate(2027, 1, 31);
    // The 30th stays the 30th although May has a 31st. The last day of a month is not carried over
    // as "last day", only shortened where it has to be.
    QTest::newRow("30 April, next: 30 May") << QDate(2026, 4, 30) << next << QDate(2026, 5, 30);
    QTest::newRow("31 May, previous: 30 April")
        << QDate(2026, 5, 31) << previous << QDate(2026, 4, 30);
    QTest::newRow("31 March, previous: 28 February")
        << QDate(2026, 3, 31) << previous << QDate(2026, 2, 28);
}

// Paging from a day the next month does not have lands on that month's
// last day, never in the month after it.
void TestJournalDlg::monthPagingKeepsTheDayOfTheMonth()
{
    QFETCH(QDate, from);
    QFETCH(QString, button);
    QFETCH(QDate, to);
    // No records are needed, because paging concerns the calendar alone.
    Start(ProjectRecords(), false);
    SelectDate(from);
    QTest::mouseClick(Calendar()->findChild<QToolButton*>(button), Qt::LeftButton);
    QCOMPARE(Calendar()->selectedDate(), to);
    QCOMPARE(Calendar()->monthShown(), to.month());
    // The pane's own date is checked besides the widget's, since the day pane and the marks work
    // with what the pane reports.
    QCOMPARE(Tab()->CalendarPane()->SelectedDate(), to);
}

// "Reps done" above 0 counts down the set's planned rest above the day list;
// the clock stands still until the test moves it.
void TestJournalDlg::restTimerFollowsEnteredSets()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    CRestTimerBar* bar = Tab()->DayPane()->RestBar();
    // Counts how often the end of a rest is announced. The count must reach 1 when a rest runs out
    // and must stay there when one is skipped.
    QSignalSpy over(bar, &CRestTimerBar::restOver);
    QVERIFY(bar->isVisible());
    QVERIFY(!bar->IsRunning());

    // A weight, no repetitions, or Escape in a cell is no set done.
    EditCell(0, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("50"));
    // The weight is already entered at this point, so the two edits together give 0 × 50. Only
    // repetitions above 0 make a set done.
    EditCell(0, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("0"));
    ClickCell(0, CJournalRightDownPaneDlg::ColRepsDone);
    QTest::keyClick(DayList()->EditBox(), Qt::Key_Escape);
    QVERIFY(!bar->IsRunning());
    // Idle, the bar shows the current set's planned rest.
    QCOMPARE(bar->TimeLabel()->text(), QStringLiteral("02:00"));

    // Squat: 2 minutes of rest.
    EditCell(0, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("10"));
    QVERIFY(bar->IsRunning());
    QCOMPARE(bar->TimeLabel()->text(), QStringLiteral("02:00"));
    // Squat plans 2 minutes of rest, which the bar counts in seconds: 2 × 60.
    QCOMPARE(bar->ProgressBar()->maximum(), 120);
    // 45 of 120 seconds are gone, and 75 are left. Tick is called by hand, because the clock of
    // the test moves only here and no real time should be waited for.
    m_nNow += 45;
    bar->Tick();
    QCOMPARE(bar->TimeLabel()->text(), QStringLiteral("01:15"));
    // A set corrected is not a set done: the count goes on.
    EditCell(0, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("9"));
    // The repetitions went from 10 to 9, not from 0 to a number, so the rest is not started again.
    // A restart would show 02:00.
    QCOMPARE(bar->TimeLabel()->text(), QStringLiteral("01:15"));

    // Row: 1 minute, counted from now; at zero the bar stays, saying so,
    // until the next result.
    EditCell(2, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("12"));
    // A set of another exercise takes over the bar while the old rest still had 75 seconds to go.
    // The new rest counts in full from the present moment.
    QCOMPARE(bar->TimeLabel()->text(), QStringLiteral("01:00"));
    m_nNow += 60;
    bar->Tick();
    QCOMPARE(over.count(), 1);
    QVERIFY(bar->IsOver());
    // A weight alone starts no rest, but it is a result, and that is enough to take the finished
    // message off the bar.
    EditCell(1, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("55"));
    QVERIFY(!bar->IsOver());

    // Skip ends the countdown without a signal.
    EditCell(1, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("8"));
    QVERIFY(bar->IsRunning());
    QCOMPARE(bar->SkipButton()->text(), QStringLiteral("Skip"));
    QTest::mouseClick(bar->SkipButton(), Qt::LeftButton);
    QVERIFY(!bar->IsRunning());
    // Ten minutes are far more than the 2 of this rest. If skipping had only hidden the countdown,
    // it would run out here and raise the count to 2.
    m_nNow += 600;
    bar->Tick();
    QCOMPARE(over.count(), 1);
}

// The bar keeps its place: a click aimed at a cell before the rest began
// lands in that cell while it runs.
void TestJournalDlg::restTimerMovesNoCell()
{
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    QWidget* window = m_app->MainFrame();
    window->resize(1200, 700); // every column of the day in sight
    QTRY_VERIFY(DayList()->viewport()->width() > 600);
    // The point is taken in window coordinates before the rest begins. The list's own coordinates
    // would move along with the list and hide the very shift this test looks for.
    const QPoint aim = DayList()->viewport()->mapTo(
        window, DayList()->CellRect(1, CJournalRightDownPaneDlg::ColWeightDone).center());
    EditCell(0, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("10"));
    QVERIFY(Tab()->DayPane()->RestBar()->IsRunning());
    QCoreApplication::processEvents(); // any layout the start caused is done
    // Asks the window which widget lies under the old point now. If the bar had pushed the list
    // down, this could still be the viewport, so the click and the stored result below check the
    // cell as well.
    QWidget* target = window->childAt(aim);
    QCOMPARE(target, DayList()->viewport());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, aim));
    QVERIFY(DayList()->EditBox());
    QTest::keyClicks(DayList()->EditBox(), QStringLiteral("100"));
    QTest::keyClick(DayList()->EditBox(), Qt::Key_Return);
    // The 100 must be in the second set. It has no repetitions, since only its weight was typed,
    // and the first set shows the 10 that started the rest.
    QCOMPARE(Results(Doc().ProgramElemArray().at(0)).mid(0, 2),
             (QStringList{"10/50 done 10/50", "8/55 done 0/100"}));
}

// Another project, a new one or none: no rest of the last one goes on.
void TestJournalDlg::restTimerStopsWithTheProject_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "newAction";
    QTest::newRow("Close") << "closeAction";
    QTest::newRow("Open") << "openAction";
}

void TestJournalDlg::restTimerStopsWithTheProject()
{
    QFETCH(QString, command);
    Start(Catalogue());
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    EditCell(0, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("10"));
    CRestTimerBar* bar = Tab()->DayPane()->RestBar();
    QVERIFY(bar->IsRunning());
    // Saved first, so that Close and Open have no changes to ask about and the question of New
    // stays the only one to answer.
    QVERIFY(Doc().SaveProject());
    if (command == QLatin1String("newAction"))
        m_prompts->AnswerNo(); // "Save project?" of New
    if (command == QLatin1String("openAction"))
        m_prompts->ChooseFile(m_strPath);
    auto* action = m_app->MainFrame()->findChild<QAction*>(command);
    QVERIFY(action);
    // The bar belongs to the tab and not to the project, so the pointer taken before stays valid
    // while the project is replaced.
    action->trigger();
    QVERIFY(!bar->IsRunning());
    QVERIFY(!bar->IsOver());
    // Far beyond the 2 minutes of the rest. A countdown that had only been hidden would be
    // reported as over by the next Tick.
    m_nNow += 600;
    bar->Tick();
    QVERIFY(!bar->IsOver());
    // The commands differ in what they ask, and this test does not compare it. The log is emptied
    // so that cleanup does not count it as left over.
    m_prompts->TakeLog();
}

// A rest of 1.5 minutes is 90 seconds, idle and counted down.
void TestJournalDlg::restTimerCountsPartsOfAMinute()
{
    ProjectRecords records = Catalogue();
    // Set before the journal is started, because a journal takes its rest times from the complex
    // at that moment. 150 hundredths are 1.5 minutes or 90 seconds, and 25 are a quarter of a
    // minute.
    records.complexes[0].entries[0].timeOut = RestMinutes::FromHundredths(150);
    records.complexes[0].entries[1].timeOut = RestMinutes::FromHundredths(25);
    Start(records);
    StartJournal(QStringLiteral("Spring"), QStringLiteral("Three days"));
    CRestTimerBar* bar = Tab()->DayPane()->RestBar();
    EditCell(1, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("8"));
    QVERIFY(bar->IsRunning());
    QCOMPARE(bar->TimeLabel()->text(), QStringLiteral("01:30"));
    QCOMPARE(bar->ProgressBar()->maximum(), 90);
    // One second short of the end, so the bar shows its last second and is not over yet.
    m_nNow += 89;
    bar->Tick();
    QCOMPARE(bar->TimeLabel()->text(), QStringLiteral("00:01"));
    // A quarter of a minute: 15 seconds.
    EditCell(2, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("12"));
    QCOMPARE(bar->TimeLabel()->text(), QStringLiteral("00:15"));
}

void TestJournalDlg::rpeIsTypedIntoItsCell_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The value is kept in hundredths, so 8.5 is 850. 0 stands for no RPE and is shown as an empty
    // cell.
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("refused");

    QTest::newRow("a half, with a point") << "8.5"
                                          << "8.5" << qint64(850) << false;
    QTest::newRow("a half, with a comma") << "8,5"
                                          << "8.5" << qint64(850) << false;
    QTest::newRow("the highest") << "10"
                                 << "10" << qint64(1000) << false;
    QTest::newRow("the lowest") << "1"
                                << "1" << qint64(100) << false;
    QTest::newRow("a zero decimal") << "9.0"
                                    << "9" << qint64(900) << false;
    QTest::newRow("emptied: none") << ""
                                   << "" << qint64(0) << false;
    QTest::newRow("0: none") << "0"
                             << "" << qint64(0) << false;
    // The letter is refused while typing, so the box holds a valid 9 when Return is pressed and no
    // message appears. The same goes for the second decimal below: 8.55 is cut to 8.5 and not
    // rounded.
    QTest::newRow("a letter is not taken") << "9x"
                                           << "9" << qint64(900) << false;
    QTest::newRow("a second decimal is not taken") << "8.55"
                                                   << "8.5" << qint64(850) << false;
    // The box takes this text, and only Return finds that it is no half step. The cell then goes
    // back to the 7 from the file, as it does for the values outside 1 to 10.
    QTest::newRow("no half") << "7.3"
                             << "7" << qint64(700) << true;
    QTest::newRow("above 10") << "11"
                              << "7" << qint64(700) << true;
    QTest::newRow("above 10 by a half") << "10.5"
                                        << "7" << qint64(700) << true;
    QTest::newRow("below 1") << "0.5"
                             << "7" << qint64(700) << true;
}

// The RPE of a set (7 in the file) typed over, as one command Ctrl+Z takes
// back; a value no lifter rates with is refused with a message and changes
// nothing.
void TestJournalDlg::rpeIsTypedIntoItsCell()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(qint64, stored);
    QFETCH(bool, refused);

    ProjectRecords records = Catalogue();
    records.journals.append(FileJournal(records, "Spring", kThreeDays, kToday));
    // A value other than 0 from the start makes it visible whether a refused input left the old
    // one alone and whether undo brought it back.
    records.journals[0].days[0].entries[0].approaches[0].rpe = 7;
    Start(records);
    m_app->MainFrame()->resize(1200, 700); // the RPE column in sight
    QTRY_VERIFY(DayList()->viewport()->width() > 700);
    // Found again each time: a command replaces the entry that holds it.
    const auto set = [this] {
        return Doc().ProgramElemArray().at(0).days.at(0).entries.at(0).approaches.at(0);
    };
    QCOMPARE(Headers(DayList()).last(), QStringLiteral("RPE"));
    QCOMPARE(Rows(DayList()).first(), QStringLiteral("Spring|A|Squat|1|10|50|–|0|0|7"));

    ClickCell(0, CJournalRightDownPaneDlg::ColRpe);
    QLineEdit* box = DayList()->EditBox();
    QVERIFY(box);
    box->selectAll();
    // Empties the box before typing. For the row with no text nothing is typed after this, so
    // Return stores an empty cell.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(DayList()->CellText(0, CJournalRightDownPaneDlg::ColRpe), shown);
    QCOMPARE(set().rpe.Hundredths(), stored);
    QCOMPARE(set().CountRepCompl, 0); // an RPE is no result
    auto* undo = m_app->MainFrame()->findChild<QAction*>(QStringLiteral("undoAction"));
    // The message quotes the text as typed. Nothing may have been recorded: the document is
    // unchanged and there is no command to undo. The rest of the test is about undo and does not
    // apply.
    if (refused) {
        QCOMPARE(m_prompts->TakeLog(),
                 QStringList{QStringLiteral("message: \"") + typed +
                             "\" is no RPE. An RPE is a number from 1 to 10 in halves, such as 8 "
                             "or 8.5; an empty cell is none."});
        QVERIFY(!Doc().IsChanged());
        QVERIFY(!undo->isEnabled());
        return;
    }
    QCOMPARE(m_prompts->TakeLog(), QStringList());
    QVERIFY(Doc().IsChanged());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Enter an RPE of 'Squat'"));
    QTest::keyClick(DayList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(set().rpe.Hundredths(), qint64(700));
    QCOMPARE(DayList()->CellText(0, CJournalRightDownPaneDlg::ColRpe), QStringLiteral("7"));
    // The only command is taken back, so the document equals the file again and no longer counts
    // as changed.
    QVERIFY(!Doc().IsChanged());
}

// The box below the list holds the note on the current row's exercise
// entry: typed, it is stored when the box is left, as one command; the rows
// of the entry show it, the other entry has its own; Ctrl+Z takes it back,
// and the file is the one it was.
void TestJournalDlg::noteOnTheCurrentEntry()
{
    ProjectRecords records = Catalogue();
    records.journals.append(FileJournal(records, "Spring", kThreeDays, kToday));
    Start(records);
    // The bytes before any edit, for the comparison at the end. That comparison works because
    // saving unchanged records writes the same file again.
    const QByteArray file = FileBytes(m_strPath);
    CEntryNoteBox* note = Tab()->DayPane()->NoteBox();
    CMyRichEditCtrl* box = note->Box();
    QCOMPARE(note->Label()->text(), QStringLiteral("Note:"));
    // No row is current right after the start, so there is no entry a note could belong to.
    QVERIFY(!box->isEnabled());

    ClickCell(1, CJournalRightDownPaneDlg::ColPraxis); // Squat's second set
    QCOMPARE(note->Label()->text(), QStringLiteral("Note on Squat:"));
    QVERIFY(box->isEnabled());
    QCOMPARE(box->toPlainText(), QString());
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    // The characters & and < and > have a meaning in the file format, so this text also tests that
    // they are written in escaped form and come back unchanged.
    QTest::keyClicks(box, QStringLiteral("Knees out & <slow>"));
    // Return makes a new line in the note. It does not leave the box, unlike in a cell of the
    // list.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("next: +2.5"));
    QVERIFY(!Doc().IsChanged());                       // nothing stored while typing
    ClickCell(2, CJournalRightDownPaneDlg::ColPraxis); // Row: the box is left
    // Found again each time: a command replaces the entry.
    const auto entries = [this] { return Doc().ProgramElemArray().at(0).days.at(0).entries; };
    QCOMPARE(entries().at(0).note, QStringLiteral("Knees out & <slow>\nnext: +2.5"));
    QCOMPARE(entries().at(1).note, QString());
    QCOMPARE(note->Label()->text(), QStringLiteral("Note on Row:"));
    QCOMPARE(box->toPlainText(), QString());
    auto* undo = m_app->MainFrame()->findChild<QAction*>(QStringLiteral("undoAction"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Change the note on 'Squat'"));
    // The note was typed while Squat's second set was current, and now the first set is. It must
    // appear here too, because it belongs to the entry and not to the set.
    ClickCell(0, CJournalRightDownPaneDlg::ColPraxis);
    QCOMPARE(box->toPlainText(), QStringLiteral("Knees out & <slow>\nnext: +2.5"));

    Press("Ctrl+S");
    // In the file & and < and > are escaped, while the line break stays a real one inside the
    // attribute, so the entry's tag runs over two lines.
    QVERIFY(FileBytes(m_strPath).contains(
        "<journal_prax_el id=11 name=\"Squat\" note=\"Knees out &amp; &lt;slow&gt;\n"
        "next: +2.5\">\n"));
    QTest::keyClick(DayList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries().at(0).note, QString());
    QCOMPARE(box->toPlainText(), QString());
    QTest::keyClick(DayList(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QStringLiteral("Knees out & <slow>\nnext: +2.5"));
    // Undo, redo and undo again leave the project without the note. Saving now has to give the
    // original bytes, so an empty note must not be written as an attribute that was not there
    // before.
    QTest::keyClick(DayList(), Qt::Key_Z, Qt::ControlModifier);
    Press("Ctrl+S");
    QCOMPARE(FileBytes(m_strPath), file);
}

// Ctrl+S while the box has the focus stores the note first and saves it;
// what is typed after goes on into the same entry. A note of white space
// only is none.
void TestJournalDlg::noteIsStoredBeforeACommand()
{
    ProjectRecords records = Catalogue();
    records.journals.append(FileJournal(records, "Spring", kThreeDays, kToday));
    Start(records);
    CMyRichEditCtrl* box = Tab()->DayPane()->NoteBox()->Box();
    const auto note = [this] {
        return Doc().ProgramElemArray().at(0).days.at(0).entries.at(1).note;
    };
    // Row 2 is the Row exercise, the second entry of the day, which is why the function above
    // reads entry 1.
    ClickCell(2, CJournalRightDownPaneDlg::ColPraxis);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("Grip"));
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    // The box keeps the focus through the save, so the user can go on typing where he was.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(note(), QStringLiteral("Grip"));
    QVERIFY(!Doc().IsChanged());
    QVERIFY(FileBytes(m_strPath).contains("<journal_prax_el id=12 name=\"Row\" note=\"Grip\">\n"));
    // Typed without a click in between, so the text continues after "Grip". It ends up as one
    // note, which shows that saving changed neither the text nor the place of the cursor.
    QTest::keyClicks(box, QStringLiteral(" wide"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(note(), QStringLiteral("Grip wide"));

    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    box->selectAll();
    // Replaces the whole note with two spaces. Stored as typed, they would be an invisible note;
    // the entry must have an empty one instead.
    QTest::keyClicks(box, QStringLiteral("  "));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(note(), QString());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

// Supplies the main function that runs the class. As the class is declared in a .cpp file, the
// code that moc makes for it has to be included after this line.
ATHLODEX_GUI_TEST_MAIN(TestJournalDlg)
#include "tst_journaldlg.moc"
