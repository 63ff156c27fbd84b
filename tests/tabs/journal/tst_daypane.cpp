#include "controls/editcolumnlistctrl.h"
#include "controls/textline.h"
#include "guitest.h"
#include "historyrun.h"
#include "runningapp.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/journal/journalrightdownpanedlg.h"
#include "tabs/journal/journalrightuppanedlg.h"
#include "testtimezone.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolTip>

namespace {

using Pane = CJournalRightDownPaneDlg;

} // namespace

// The day pane's coaching in the running application, on the history fixture
// (tests/history/historyfixture.h tells its journals set by set): what each
// set came to last time, the plates a side for the current set and the day
// at a glance. Squat was last trained on 29 October, in two journals:
// 1 × 110, 5 × 100 ("Autumn"), 6 × 100, 6 × 100 ("Top-up"); its records stand
// at 110 (heaviest), 126.7 (estimate, 8 × 100), 8 reps and 1810 a day.
class TestDayPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void lastTimeBesideEverySet_data();
    void lastTimeBesideEverySet();
    void lastTimeTellsItsDate();
    void lastTimeFollowsAResultOfAnEarlierDay();
    void platesForTheCurrentSet_data();
    void platesForTheCurrentSet();
    void dayAtAGlance();
    void inTheOtherLanguages();

private:
    void Start() { QVERIFY(m_run.Start(CAthlodexView::JournalTab)); }
    void ShowDate(QDate date) { m_run.ShowJournalDate(date); }
    // One click on the cell, `text` typed over its value, Enter.
    void EditCell(int row, int column, const QString& text)
    {
        m_run.EditDayCell(row, column, text);
    }
    void ChooseLanguage(int position);
    CJournalDlg* Tab() const { return m_run.JournalTab(); }
    Pane* DayPane() const { return Tab()->DayPane(); }
    CEditColumnListCtrl* DayList() const { return DayPane()->List(); }
    QString Plates() const { return DayPane()->PlatesLabel()->text(); }
    QString Glance() const { return DayPane()->GlanceLabel()->text(); }

    HistoryRun m_run;
    RunningApp& m_app = m_run.app;
};

void TestDayPane::initTestCase()
{
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
    QVERIFY(m_run.env.Prepare());
}

void TestDayPane::init()
{
    m_run.Init();
}

void TestDayPane::cleanup()
{
    const QString left = m_run.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestDayPane::ChooseLanguage(int position)
{
    m_app->MainFrame()
        ->findChild<QAction*>(QStringLiteral("languageAction%1").arg(position))
        ->trigger();
}

void TestDayPane::lastTimeBesideEverySet_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("fewer sets than last time, from two journals, and none for deadlifts")
        << QDate(2024, 11, 3)
        << QStringList{
               QStringLiteral("Top-up|Legs|Squat|1|8|100|1 × 110|0|0|"),
               QStringLiteral("|||2|8|100|5 × 100|0|0|"), QStringLiteral("|||3|5|120|6 × 100|0|0|"),
               QStringLiteral("||Deadlift|1|5|140|–|0|0|"), QStringLiteral("|||2|5|140|–|0|0|")};
    QTest::newRow("more sets than last time: the last one")
        << QDate(2024, 11, 2)
        << QStringList{QStringLiteral("Top-up|Push|Bench press|1|12|85|1 × 118|12|60|"),
                       QStringLiteral("|||2|4|105|1 × 118|0|0|"),
                       QStringLiteral("|||3|1|110|1 × 118|1|118|")};
    QTest::newRow("a first session")
        << QDate(2024, 9, 2)
        << QStringList{QStringLiteral("September|Legs|Squat|1|8|100|–|5|80|"),
                       QStringLiteral("|||2|8|100|–|0|0|"), QStringLiteral("|||3|5|120|–|0|0|"),
                       QStringLiteral("||Deadlift|1|5|140|–|0|0|"),
                       QStringLiteral("|||2|5|140|–|0|0|")};
    QTest::newRow("a rest day") << QDate(2024, 11, 1) << QStringList{"Top-up|Relax||||||||"};
}

void TestDayPane::lastTimeBesideEverySet()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, rows);
    Start();
    ShowDate(date);
    QCOMPARE(DayList()->headerItem()->text(Pane::ColLastTime), QStringLiteral("Last time"));
    QCOMPARE(Rows(DayList()), rows);
}

// A pointer resting on a last-time cell shows the date it comes from.
void TestDayPane::lastTimeTellsItsDate()
{
    Start();
    ShowDate(QDate(2024, 11, 3));
    QCOMPARE(DayList()->CellToolTip(0, Pane::ColLastTime), QStringLiteral("29 October 2024"));
    QCOMPARE(DayList()->CellToolTip(3, Pane::ColLastTime), QString()); // none: no date
    // The event the platform sends once the pointer rests on the cell.
    const QPoint cell = DayList()->CellRect(2, Pane::ColLastTime).center();
    QHelpEvent rest(QEvent::ToolTip, cell, DayList()->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(DayList()->viewport(), &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("29 October 2024"));
}

// A result typed on an earlier date is last time on the dates after it;
// one typed on the date itself is not.
void TestDayPane::lastTimeFollowsAResultOfAnEarlierDay()
{
    Start();
    ShowDate(QDate(2024, 11, 3));
    EditCell(0, Pane::ColRepsDone, QStringLiteral("3"));
    QCOMPARE(Rows(DayList()).at(0), QStringLiteral("Top-up|Legs|Squat|1|8|100|1 × 110|3|100|"));
    // Top-up's first squat of 29 October: 8 × 62.5 in place of 6 × 100.
    ShowDate(QDate(2024, 10, 29));
    EditCell(5, Pane::ColRepsDone, QStringLiteral("8"));
    EditCell(5, Pane::ColWeightDone, QStringLiteral("62.5"));
    ShowDate(QDate(2024, 11, 3));
    QCOMPARE(DayList()->CellText(2, Pane::ColLastTime), QStringLiteral("8 × 62.5"));
    // Undone, the 6 × 100 is back.
    QTest::keyClick(m_app->MainFrame(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_app->MainFrame(), Qt::Key_Z, Qt::ControlModifier);
    ShowDate(QDate(2024, 11, 3));
    QCOMPARE(DayList()->CellText(2, Pane::ColLastTime), QStringLiteral("6 × 100"));
}

void TestDayPane::platesForTheCurrentSet_data()
{
    QTest::addColumn<QString>("bar");        // the setting barWeight, empty: not stored
    QTest::addColumn<QStringList>("sizes");  // the setting plates, empty: not stored
    QTest::addColumn<QString>("weightDone"); // typed into the first squat, empty: none
    QTest::addColumn<QString>("plates");

    const QStringList none;
    QTest::newRow("the planned weight while none is done")
        << QString() << none << QString() << "Per side: 25 + 15";
    QTest::newRow("the weight done, with decimals") << QString() << none << "102.5"
                                                    << "Per side: 25 + 15 + 1.25";
    QTest::newRow("no combination makes it") << QString() << none << "101"
                                             << "101 cannot be loaded with these plates";
    QTest::newRow("the bar alone") << QString() << none << "20"
                                   << "Just the bar";
    QTest::newRow("below the bar: nothing") << QString() << none << "15"
                                            << "";
    QTest::newRow("bar and plates of the settings")
        << "15" << QStringList{"20", "10", "2.5"} << QString() << "Per side: 20 + 20 + 2.5";
}

// The bar above the list loads the current set's weight: what was done once
// it is entered, else the plan.
void TestDayPane::platesForTheCurrentSet()
{
    QFETCH(QString, bar);
    QFETCH(QStringList, sizes);
    QFETCH(QString, weightDone);
    QFETCH(QString, plates);
    const bool defaults = bar.isEmpty();
    if (!defaults) {
        CAppSettings::WriteSetting(QStringLiteral("barWeight"), bar);
        CAppSettings::WriteSetting(QStringLiteral("plates"), sizes);
    }
    Start();
    ShowDate(QDate(2024, 11, 3));
    if (!weightDone.isEmpty()) {
        EditCell(0, Pane::ColWeightDone, weightDone);
        QCOMPARE(DayList()->CurrentRow(), 1); // Enter went on to the next set
        QTest::keyClick(DayList(), Qt::Key_Up);
    }
    DayList()->SetCurrentCell(0, Pane::ColRepsDone);
    QCOMPARE(Plates(), plates);
    // The next sets: 100 and 120 planned.
    if (defaults) {
        QTest::keyClick(DayList(), Qt::Key_Down);
        QCOMPARE(Plates(), QStringLiteral("Per side: 25 + 15"));
        QCOMPARE(DayPane()->PlatesLabel()->toolTip(),
                 QStringLiteral("100 on a bar of 20, with plates of 25, 20, 15, 10, 5, 2.5, 1.25 "
                                "(the settings barWeight and plates)"));
        QTest::keyClick(DayList(), Qt::Key_Down);
        QCOMPARE(Plates(), QStringLiteral("Per side: 25 + 25"));
    }
}

// Below the list: sets done of planned, the volume and the records the day
// set, following every result and its undo.
void TestDayPane::dayAtAGlance()
{
    Start();
    ShowDate(QDate(2024, 10, 29));
    QCOMPARE(Glance(), QStringLiteral("Sets done: 4 of 10 · Volume: 1810 · Records set: 2"));
    QCOMPARE(DayPane()->GlanceLabel()->toolTip(),
             QStringLiteral("Squat: Heaviest weight, Best day's volume"));
    ShowDate(QDate(2024, 11, 1));
    QCOMPARE(Glance(), QString()); // a rest day plans no set
    ShowDate(QDate(2024, 11, 3));
    QCOMPARE(Glance(), QStringLiteral("Sets done: 0 of 5 · Volume: 0 · Records set: 0"));
    // 12 reps at the planned 100: the estimate (140) and the reps are records.
    EditCell(0, Pane::ColRepsDone, QStringLiteral("12"));
    QCOMPARE(Glance(), QStringLiteral("Sets done: 1 of 5 · Volume: 1200 · Records set: 2"));
    QCOMPARE(DayPane()->GlanceLabel()->toolTip(),
             QStringLiteral("Squat: Estimated 1RM, Most reps in a set"));
    EditCell(0, Pane::ColWeightDone, QStringLiteral("160"));
    QCOMPARE(Glance(), QStringLiteral("Sets done: 1 of 5 · Volume: 1920 · Records set: 4"));
    QCOMPARE(DayPane()->GlanceLabel()->toolTip(),
             QStringLiteral(
                 "Squat: Heaviest weight, Estimated 1RM, Most reps in a set, Best day's volume"));
    QTest::keyClick(m_app->MainFrame(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Glance(), QStringLiteral("Sets done: 1 of 5 · Volume: 1200 · Records set: 2"));
    QTest::keyClick(m_app->MainFrame(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Glance(), QStringLiteral("Sets done: 0 of 5 · Volume: 0 · Records set: 0"));
    // 29 October's records were computed before; they still hold.
    ShowDate(QDate(2024, 10, 29));
    QCOMPARE(Glance(), QStringLiteral("Sets done: 4 of 10 · Volume: 1810 · Records set: 2"));
}

// German and Russian: the column, the plates and the glance in the language,
// decimals with its separator.
void TestDayPane::inTheOtherLanguages()
{
    Start();
    ShowDate(QDate(2024, 11, 3));
    EditCell(0, Pane::ColRepsDone, QStringLiteral("5"));
    EditCell(0, Pane::ColWeightDone, QStringLiteral("62.5"));
    QTest::keyClick(DayList(), Qt::Key_Up);
    ChooseLanguage(1);
    QCOMPARE(DayList()->headerItem()->text(Pane::ColLastTime), QStringLiteral("Letztes Mal"));
    QCOMPARE(DayList()->CellToolTip(0, Pane::ColLastTime), QStringLiteral("29 Oktober 2024"));
    QCOMPARE(Rows(DayList()).at(0), QStringLiteral("Top-up|Legs|Squat|1|8|100|1 × 110|5|62,5|"));
    DayList()->SetCurrentCell(0, Pane::ColRepsDone);
    QCOMPARE(Plates(), QStringLiteral("Pro Seite: 20 + 1,25"));
    QCOMPARE(Glance(), QStringLiteral("Sätze geschafft: 1 von 5 · Volumen: 312,5 · Rekorde: 0"));
    ChooseLanguage(2);
    QCOMPARE(DayList()->headerItem()->text(Pane::ColLastTime), QStringLiteral("В прошлый раз"));
    DayList()->SetCurrentCell(0, Pane::ColRepsDone);
    QCOMPARE(Plates(), QStringLiteral("На каждую сторону: 20 + 1,25"));
    QCOMPARE(Glance(), QStringLiteral("Подходов выполнено: 1 из 5 · Объём: 312,5 · Рекордов: 0"));
    DayList()->SetCurrentCell(3, Pane::ColRepsDone); // 140 planned
    QCOMPARE(Plates(), QStringLiteral("На каждую сторону: 25 + 25 + 10"));
    ChooseLanguage(0);
    QCOMPARE(Glance(), QStringLiteral("Sets done: 1 of 5 · Volume: 312.5 · Records set: 0"));
}

ATHLODEX_GUI_TEST_MAIN(TestDayPane)
#include "tst_daypane.moc"
