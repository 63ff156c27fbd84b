#include "controls/editcolumnlistctrl.h"
#include "controls/reportlistctrl.h"
#include "fixturecopy.h"
#include "guitest.h"
#include "historyrun.h"
#include "model/clock.h"
#include "runningapp.h"
#include "systemreasons.h"
#include "tabs/exercises/praxdlg.h"
#include "tabs/exercises/praxisleftpanedlg.h"
#include "tabs/exercises/praxisrightpanedlg.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/journal/journalleftpanedlg.h"
#include "tabs/journal/journalrightdownpanedlg.h"
#include "tabs/journal/journalrightuppanedlg.h"
#include "tabs/progress/progressdlg.h"
#include "tabs/progress/progresswindows.h"
#include "tabs/progress/qcustomplotheader.h"
#include "testtimezone.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <ctime>

namespace {

constexpr qint32 kSquat = 7;
constexpr qint32 kBench = 8;
constexpr qint32 kDeadlift = 9;

// A point of the graph: its key (seconds since the epoch) and value.
QPointF PointAt(const QCPGraph* graph, int index)
{
    const QCPGraphData& data = *graph->data()->at(index);
    return QPointF(data.key, data.value);
}

// The date a key of the time axis stands for.
QDate DateAt(double key)
{
    // The cast drops fractions of a second, and the conversion uses the local zone. A key just
    // after midnight in Berlin would give the day before if the process ran in UTC, hence the zone
    // set in initTestCase().
    return QDateTime::fromSecsSinceEpoch(qint64(key)).date();
}

// The dates and values of a graph's points, "yyyy-MM-dd value".
QStringList Points(const QCPGraph* graph)
{
    QStringList points;
    // QCustomPlot keeps a graph's data sorted by key, so the list comes out in date order whatever
    // order the points were added in. Three decimals turn 93.3333 into "93.333", which lets
    // rounded figures be compared as plain text.
    for (const QCPGraphData& point : *graph->data())
        points << DateAt(point.key).toString(Qt::ISODate) + QLatin1Char(' ') +
                      QString::number(point.value, 'f', 3);
    return points;
}

// The rows of the records table, cells joined by "|".
QStringList Records(const QTableWidget* table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        // Each cell must hold an item, for item() gives null for a cell that was not filled. A
        // record without a date therefore has an item with empty text, and its row ends in a bare
        // "|".
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// The progress windows in the running application, on the history fixture
// (tests/history/historyfixture.h tells its journals set by set). Squat is
// trained on three dates:
//    2 Sep 2024  5x80                      top 80, e1rm 80x35/30 = 93.333,
//                                          volume 400, reps 5
//   26 Oct 2024  8x100, 8x100              top 100, e1rm 100x38/30 = 126.667,
//                                          volume 1600, reps 16
//   29 Oct 2024  1x110, 5x100 ("Autumn"),  top 110, e1rm max(110, 116.667,
//                6x100, 6x100 ("Top-up")   120) = 120, volume 1810, reps 18
// Deadlift is in every Legs day, never with repetitions done.
class TestProgressDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each test function and again for each of its data
    // rows, so the four figures of the first test run after four separate starts.
    void init();
    void cleanup();
    void seriesOfAnExerciseTrainedOnThreeDates_data();
    void seriesOfAnExerciseTrainedOnThreeDates();
    void hoverTellsDateAndValue();
    void switchingFiguresLeavesNothingBehind();
    void recordsWithTheirDatesLeadToTheJournal();
    void exerciseNeverTrained();
    void openedFromTheDayPane();
    void refreshedAfterADoneValue();
    void closedWhenTheProjectGoes_data();
    void closedWhenTheProjectGoes();
    void saveAsImage();
    void languageReachesTheWindow();

private:
    void Start();
    // Selects the exercise in the exercises tab and clicks Progress.
    CProgressDlg* OpenFromEditor(qint32 exerciseId);
    // Selects `date` in the journal tab's calendar, the journal tab shown.
    void ShowJournalDate(QDate date) { m_run.ShowJournalDate(date); }
    void ActivateMainWindow() { m_run.ActivateMainWindow(); }
    void EditDayCell(int row, int column, const QString& text)
    {
        m_run.EditDayCell(row, column, text);
    }

    CPraxDlg* PraxisTab() const;
    CJournalDlg* JournalTab() const { return m_run.JournalTab(); }
    CEditColumnListCtrl* DayList() const { return m_run.DayList(); }
    CProgressWindows* Windows() const { return m_app.View()->ProgressWindows(); }

    HistoryRun m_run;
    AppTestEnvironment& m_env = m_run.env;
    RunningApp& m_app = m_run.app;
};

void TestProgressDlg::initTestCase()
{
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
    QVERIFY(m_env.Prepare());
}

void TestProgressDlg::init()
{
    m_run.Init();
}

void TestProgressDlg::cleanup()
{
    const QString left = m_run.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestProgressDlg::Start()
{
    QVERIFY(m_run.Start(CAthlodexView::PraxisTab));
}

CPraxDlg* TestProgressDlg::PraxisTab() const
{
    return qobject_cast<CPraxDlg*>(m_app.View()->Page(CAthlodexView::PraxisTab));
}

// Clicks the row of the exercise and then the Progress button, and looks the window up by its
// exercise, not by its place in the list, since other windows may be open. Gives null when the
// button is disabled or no window for the exercise turned up, so callers that go on to use the
// window check the result first.
CProgressDlg* TestProgressDlg::OpenFromEditor(qint32 exerciseId)
{
    ActivateMainWindow();
    m_app.View()->Tabs()->setCurrentIndex(CAthlodexView::PraxisTab);
    CReportListCtrl* list = PraxisTab()->LeftPane()->List();
    const int row = list->FindRow(exerciseId);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, 0).center());
    QPushButton* progress = PraxisTab()->RightPane()->ProgressButton();
    if (!progress->isEnabled())
        return nullptr;
    QTest::mouseClick(progress, Qt::LeftButton);
    for (CProgressDlg* window : Windows()->Windows()) {
        if (window->ExerciseId() == exerciseId)
            return window;
    }
    return nullptr;
}

void TestProgressDlg::seriesOfAnExerciseTrainedOnThreeDates_data()
{
    // The figure travels as an int because it serves twice: as the entry to click in the box and
    // as the value ShownFigure() must report. That holds as long as the box lists the figures in
    // the order of the enum.
    QTest::addColumn<int>("figure");
    QTest::addColumn<QString>("axisTitle");
    QTest::addColumn<QStringList>("points");
    QTest::newRow("heaviest weight")
        << int(CProgressDlg::TopWeight) << "Heaviest weight"
        << QStringList{"2024-09-02 80.000", "2024-10-26 100.000", "2024-10-29 110.000"};
    // The one series that falls at the end. 8 x 100 gives 126.667 on 26 October; three days later
    // the best is 6 x 100 with 100 x 36 / 30 = 120. The single at 110 counts as 110, not as 110 x
    // 31 / 30 = 113.667.
    QTest::newRow("estimated maximum")
        << int(CProgressDlg::EstimatedMax) << "Estimated 1RM"
        << QStringList{"2024-09-02 93.333", "2024-10-26 126.667", "2024-10-29 120.000"};
    QTest::newRow("volume") << int(CProgressDlg::Volume) << "Volume"
                            << QStringList{"2024-09-02 400.000", "2024-10-26 1600.000",
                                           "2024-10-29 1810.000"};
    QTest::newRow("reps") << int(CProgressDlg::Reps) << "Reps done"
                          << QStringList{"2024-09-02 5.000", "2024-10-26 16.000",
                                         "2024-10-29 18.000"};
}

// The figure is chosen in the box as a user chooses it; each series has a
// point on each of the three dates, marked.
void TestProgressDlg::seriesOfAnExerciseTrainedOnThreeDates()
{
    QFETCH(int, figure);
    QFETCH(QString, axisTitle);
    QFETCH(QStringList, points);
    Start();
    CProgressDlg* window = OpenFromEditor(kSquat);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Squat - Progress"));
    QCOMPARE(window->ShownFigure(), CProgressDlg::TopWeight);
    QVERIFY(!window->isModal());

    ClickComboEntry(window->FigureCombo(), figure);
    QCOMPARE(int(window->ShownFigure()), figure);
    QCPGraph* graph = window->Graph();
    QCOMPARE(Points(graph), points);
    QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssCircle);
    QCOMPARE(window->Plot()->graphCount(), 1);
    QCPAxis* dates = graph->keyAxis();
    QCPAxis* values = graph->valueAxis();
    QCOMPARE(dates, window->Plot()->xAxis);
    QCOMPARE(values, window->Plot()->yAxis);
    QVERIFY(qSharedPointerDynamicCast<QCPAxisTickerDateTime>(dates->ticker()));
    QCOMPARE(values->label(), axisTitle);
    // Every point inside the axes, none on their ends.
    QCOMPARE(DateAt(dates->range().lower), QDate(2024, 9, 1));
    // The points run from 2 September to 29 October and the axis from the day before to the day
    // after. DateAt() drops the time of day, so the margin is checked by the calendar day alone.
    QCOMPARE(DateAt(dates->range().upper), QDate(2024, 10, 30));
    for (const QCPGraphData& point : *graph->data())
        QVERIFY2(point.value > values->range().lower && point.value < values->range().upper,
                 qPrintable(QString::number(point.value)));
    QVERIFY(window->NoWorkLabel()->isHidden());
}

void TestProgressDlg::hoverTellsDateAndValue()
{
    Start();
    CProgressDlg* window = OpenFromEditor(kSquat);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ClickComboEntry(window->FigureCombo(), CProgressDlg::EstimatedMax);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCustomPlot* plot = window->Plot();
    const QPointF second = PointAt(window->Graph(), 1);
    // coordsToPixels() turns a key and value into a position within the plot widget. Rounding to
    // whole pixels moves the target by at most half a pixel each way, so the hover has to accept a
    // point that is near, not exact.
    const QPoint at = window->Graph()->coordsToPixels(second.x(), second.y()).toPoint();
    // Through the window, as the platform delivers a move: the widget
    // overload only moves the cursor, which the offscreen platform never reports.
    const QPoint inWindow = plot->mapTo(window, at);
    QTest::mouseMove(window->windowHandle(), inWindow + QPoint(-40, 0));
    QTest::mouseMove(window->windowHandle(), inWindow);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("26 October 2024: 126.7"));
    // Far above the line the tooltip goes.
    QTest::mouseMove(window->windowHandle(), inWindow + QPoint(0, -60));
    // QToolTip hides after a short delay, so the check polls instead of looking once.
    QTRY_VERIFY(!QToolTip::isVisible());
    // An estimate keeps one decimal even when it is whole, 120.0, and 126.667 above became 126.7;
    // volume below is written as 400 without any.
    QCOMPARE(window->PointText(PointAt(window->Graph(), 2)),
             QStringLiteral("29 October 2024: 120.0"));
    ClickComboEntry(window->FigureCombo(), CProgressDlg::Volume);
    QCOMPARE(window->PointText(PointAt(window->Graph(), 0)),
             QStringLiteral("02 September 2024: 400"));
}

// Each figure drawn after another looks exactly as it does drawn first: no
// mark or label of the figure before is left on the chart.
void TestProgressDlg::switchingFiguresLeavesNothingBehind()
{
    Start();
    CProgressDlg* window = OpenFromEditor(kSquat);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCustomPlot* plot = window->Plot();
    // The picture of the freshly opened window is the reference. It is compared pixel by pixel, so
    // a stray mark, an axis range or a label that stayed behind shows up.
    const QImage first = plot->grab().toImage();
    ClickComboEntry(window->FigureCombo(), CProgressDlg::Volume);
    QCOMPARE(Points(window->Graph()).size(), 3);
    const QImage volume = plot->grab().toImage();
    // Guards the comparisons below: if both figures gave the same picture, they would pass without
    // proving anything.
    QVERIFY(volume != first);
    ClickComboEntry(window->FigureCombo(), CProgressDlg::Reps);
    ClickComboEntry(window->FigureCombo(), CProgressDlg::TopWeight);
    QCOMPARE(plot->grab().toImage(), first);
    ClickComboEntry(window->FigureCombo(), CProgressDlg::Volume);
    QCOMPARE(plot->grab().toImage(), volume);
}

// The records with the dates they were first reached; a double click on one
// shows its date in the journal tab.
void TestProgressDlg::recordsWithTheirDatesLeadToTheJournal()
{
    Start();
    CProgressDlg* window = OpenFromEditor(kSquat);
    QVERIFY(window);
    QTableWidget* table = window->RecordsTable();
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Personal record"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("First reached"));
    QCOMPARE(Records(table), (QStringList{"Heaviest weight|110|29 October 2024",
                                          "Estimated 1RM|126.7|26 October 2024",
                                          "Most reps in a set|8|26 October 2024",
                                          "Best day's volume|1810|29 October 2024"}));

    const QRect cell = table->visualItemRect(table->item(CProgressDlg::VolumeRecord, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_app.View()->Tabs()->currentIndex(), int(CAthlodexView::JournalTab));
    QCOMPARE(JournalTab()->CalendarPane()->SelectedDate(), QDate(2024, 10, 29));
    QCOMPARE(Rows(DayList()).first(), QStringLiteral("Autumn|Legs|Squat|1|8|100|8 × 100|1|110|"));
    QCOMPARE(Rows(DayList()).at(5), QStringLiteral("Top-up|Legs|Squat|1|8|100|8 × 100|6|100|"));
    // The window stays open.
    QCOMPARE(Windows()->Windows(), QList<CProgressDlg*>{window});
}

void TestProgressDlg::exerciseNeverTrained()
{
    Start();
    CProgressDlg* window = OpenFromEditor(kDeadlift);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Deadlift - Progress"));
    QCOMPARE(window->Graph()->dataCount(), 0);
    QVERIFY(!window->NoWorkLabel()->isHidden());
    QCOMPARE(window->NoWorkLabel()->text(),
             QStringLiteral("No work has been recorded for this exercise yet."));
    QCOMPARE(Records(window->RecordsTable()),
             (QStringList{"Heaviest weight|-|", "Estimated 1RM|-|", "Most reps in a set|-|",
                          "Best day's volume|-|"}));
    // A record without a date leads nowhere.
    QTableWidget* table = window->RecordsTable();
    const QRect cell = table->visualItemRect(table->item(CProgressDlg::TopWeightRecord, 0));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_app.View()->Tabs()->currentIndex(), int(CAthlodexView::PraxisTab));

    // Without a selected exercise there is nothing to show.
    PraxisTab()->LeftPane()->List()->clearSelection();
    QVERIFY(!PraxisTab()->RightPane()->ProgressButton()->isEnabled());
}

// The rows' context menu and Ctrl+G open the window of the row's exercise;
// windows of several exercises are open at once, one per exercise.
void TestProgressDlg::openedFromTheDayPane()
{
    Start();
    ShowJournalDate(QDate(2024, 10, 29));
    QCOMPARE(Rows(DayList()).at(3), QStringLiteral("||Deadlift|1|5|140|–|0|0|"));

    // The context menu of the Deadlift row.
    const QPoint deadlift = DayList()->CellRect(3, 0).center();
    QTest::mousePress(DayList()->viewport(), Qt::RightButton, {}, deadlift);
    QTest::mouseRelease(DayList()->viewport(), Qt::RightButton, {}, deadlift);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, deadlift,
                                DayList()->viewport()->mapToGlobal(deadlift));
    QApplication::sendEvent(DayList()->viewport(), &menuEvent);
    QMenu* menu = JournalTab()->DayPane()->RowMenu();
    QTRY_VERIFY(menu->isVisible());
    QAction* progress = JournalTab()->DayPane()->ProgressAction();
    QCOMPARE(progress->text(), QStringLiteral("Progress of the exercise"));
    QCOMPARE(progress->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(progress).center());
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(Windows()->Windows().size(), 1);
    QCOMPARE(Windows()->Windows().at(0)->ExerciseId(), kDeadlift);

    // Ctrl+G on the selected Bench press row of another date.
    ShowJournalDate(QDate(2024, 10, 30));
    QCOMPARE(Rows(DayList()).at(0),
             QStringLiteral("Autumn|Push|Bench press|1|12|85|12 × 85|0|115|"));
    QTest::mouseClick(DayList()->viewport(), Qt::LeftButton, {},
                      DayList()->CellRect(1, 0).center());
    QCOMPARE(DayList()->SelectedRow(), 1);
    QTest::keyClick(DayList(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(Windows()->Windows().size(), 2);
    CProgressDlg* bench = Windows()->Windows().at(1);
    QCOMPARE(bench->ExerciseId(), kBench);
    QCOMPARE(Points(bench->Graph()), (QStringList{"2024-10-28 85.000", "2024-10-30 110.000",
                                                  "2024-10-31 118.000", "2024-11-02 118.000"}));

    // A value just entered moves on to the next set; Ctrl+G takes that row.
    ShowJournalDate(QDate(2024, 10, 29));
    EditDayCell(1, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("100"));
    QCOMPARE(DayList()->SelectedRow(), 2);
    QTest::keyClick(DayList(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(Windows()->Windows().size(), 3);
    QCOMPARE(Windows()->Windows().at(2)->ExerciseId(), kSquat);

    // Asking again raises the open window.
    CProgressDlg* squat = Windows()->Windows().at(2);
    QCOMPARE(OpenFromEditor(kSquat), squat);
    QCOMPARE(Windows()->Windows().size(), 3);

    // A rest day's row has no exercise: no menu.
    ShowJournalDate(QDate(2024, 10, 27));
    QCOMPARE(Rows(DayList()), QStringList{"Autumn|Relax||||||||"});
    const QPoint rest = DayList()->CellRect(0, 0).center();
    QContextMenuEvent restEvent(QContextMenuEvent::Mouse, rest,
                                DayList()->viewport()->mapToGlobal(rest));
    QApplication::sendEvent(DayList()->viewport(), &restEvent);
    QVERIFY(!menu->isVisible());
}

// A done value entered in the day pane is in the open window at once.
void TestProgressDlg::refreshedAfterADoneValue()
{
    Start();
    CProgressDlg* window = OpenFromEditor(kSquat);
    QVERIFY(window);
    ShowJournalDate(QDate(2024, 11, 3));
    QCOMPARE(Rows(DayList()).at(2), QStringLiteral("|||3|5|120|6 × 100|0|0|"));

    // A weight alone is no work yet.
    EditDayCell(2, CJournalRightDownPaneDlg::ColWeightDone, QStringLiteral("125"));
    QCOMPARE(window->Graph()->dataCount(), 3);
    // 3 x 125: e1rm 125 x 33 / 30 = 137.5, a new record of both.
    EditDayCell(2, CJournalRightDownPaneDlg::ColRepsDone, QStringLiteral("3"));
    QCOMPARE(Points(window->Graph()), (QStringList{"2024-09-02 80.000", "2024-10-26 100.000",
                                                   "2024-10-29 110.000", "2024-11-03 125.000"}));
    QCOMPARE(
        Records(window->RecordsTable()),
        (QStringList{"Heaviest weight|125|03 November 2024", "Estimated 1RM|137.5|03 November 2024",
                     "Most reps in a set|8|26 October 2024",
                     "Best day's volume|1810|29 October 2024"}));

    // Deleting the journal takes its work away.
    ActivateMainWindow();
    CReportListCtrl* journals = JournalTab()->LeftPane()->List();
    const int topUp = journals->FindRow(52);
    QTest::mouseClick(journals->viewport(), Qt::LeftButton, {},
                      journals->CellRect(topUp, 0).center());
    QTest::mouseClick(JournalTab()->LeftPane()->DelButton(), Qt::LeftButton);
    QCOMPARE(Points(window->Graph()),
             (QStringList{"2024-09-02 80.000", "2024-10-26 100.000", "2024-10-29 110.000"}));
    QCOMPARE(Records(window->RecordsTable()).at(3),
             QStringLiteral("Best day's volume|1600|26 October 2024"));
}

void TestProgressDlg::closedWhenTheProjectGoes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("new") << "newAction" << QStringList{"ask: Save project?"};
    QTest::newRow("open") << "openAction" << QStringList{"open: Athlodex Files (*.qx)"};
    QTest::newRow("close") << "closeAction" << QStringList();
}

void TestProgressDlg::closedWhenTheProjectGoes()
{
    QFETCH(QString, command);
    QFETCH(QStringList, prompts);
    Start();
    QPointer<CProgressDlg> squat = OpenFromEditor(kSquat);
    QPointer<CProgressDlg> bench = OpenFromEditor(kBench);
    QVERIFY(squat && bench);
    QCOMPARE(Windows()->Windows().size(), 2);
    if (command == QStringLiteral("newAction"))
        m_app.Prompts().AnswerNo();
    if (command == QStringLiteral("openAction")) {
        const QString other = m_env.FilePath(QStringLiteral("other.qx"));
        QVERIFY(CopyFixtureFile(QStringLiteral("history/history.qx"), other));
        m_app.Prompts().ChooseFile(other);
    }
    ActivateMainWindow();
    m_app.Trigger(qPrintable(command));
    QCOMPARE(m_app.Prompts().TakeLog(), prompts);
    QCOMPARE(Windows()->Windows(), QList<CProgressDlg*>());
    QVERIFY(!squat || !squat->isVisible());
    QVERIFY(!bench || !bench->isVisible());
    QTRY_VERIFY(!squat && !bench); // deleted, not only hidden
}

void TestProgressDlg::saveAsImage()
{
    Start();
    CProgressDlg* window = OpenFromEditor(kSquat);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString path = m_env.FilePath(QStringLiteral("squat.png"));
    m_app.Prompts().ChooseFile(path);
    QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"save: PNG Images (*.png)"});
    // Proposed: the exercise and the figure shown, in the project's folder.
    QCOMPARE(m_app.Prompts().TakeFileStarts(),
             QStringList{m_env.FilePath(QStringLiteral("Squat – Heaviest weight.png"))});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(8).startsWith("\x89PNG"));
    file.close();
    const QImage image(path);
    QCOMPARE(image.size() / image.devicePixelRatio(), window->Plot()->size());

    // Cancelled: nothing written, nothing said.
    m_app.Prompts().ChooseFile(QString());
    QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"save: PNG Images (*.png)"});

    // A folder that does not exist: the user is told where and why.
    const QString nowhere = m_env.FilePath(QStringLiteral("no/such/folder/squat.png"));
    m_app.Prompts().ChooseFile(nowhere);
    QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
    // The save dialog is logged before the message, so the list also fixes the order. The reason
    // comes from SystemReasons, since its wording can differ between platforms.
    QCOMPARE(m_app.Prompts().TakeLog(),
             (QStringList{"save: PNG Images (*.png)",
                          "message: The picture could not be saved:\n\"" +
                              QDir::toNativeSeparators(nowhere) +
                              "\" could not be written: " + SystemReasons::NoSuchFolder() + "."}));
}

void TestProgressDlg::languageReachesTheWindow()
{
    Start();
    CProgressDlg* window = OpenFromEditor(kSquat);
    QVERIFY(window);
    ActivateMainWindow();
    // The window stays open during the change, so its title, button, box entries and table have to
    // be set again in place, not just when a window is made.
    m_app.Trigger("languageAction1");
    QCOMPARE(window->windowTitle(), QStringLiteral("Squat - Fortschritt"));
    QCOMPARE(window->SaveButton()->text(), QStringLiteral("Als Bild speichern"));
    QCOMPARE(window->FigureCombo()->itemText(CProgressDlg::Volume), QStringLiteral("Volumen"));
    QCOMPARE(window->RecordsTable()->item(CProgressDlg::MostRepsRecord, 0)->text(),
             QStringLiteral("Meiste Wiederholungen in einem Satz"));
    QCOMPARE(PraxisTab()->RightPane()->ProgressButton()->text(), QStringLiteral("Fortschritt"));
    m_app.Trigger("languageAction0");
    QCOMPARE(window->windowTitle(), QStringLiteral("Squat - Progress"));
    QCOMPARE(window->RecordsTable()->horizontalHeaderItem(2)->text(),
             QStringLiteral("First reached"));
}

ATHLODEX_GUI_TEST_MAIN(TestProgressDlg)
#include "tst_progressdlg.moc"
