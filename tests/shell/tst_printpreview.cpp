#include "controls/editcolumnlistctrl.h"
#include "controls/reportlistctrl.h"
#include "format/projectwriter.h"
#include "guitest.h"
#include "model/buildjournaldays.h"
#include "model/clock.h"
#include "model/localdates.h"
#include "plannedentry.h"
#include "runningapp.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/journal/journalrightdownpanedlg.h"
#include "tabs/journal/journalrightuppanedlg.h"
#include "tabs/pattern/tabcontroller.h"
#include "testtimezone.h"
#include "weighttest.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <ctime>

namespace {

constexpr qint32 kLegs = 21;
constexpr qint32 kTwoDays = 31;
// Tuesday, 10 March 2026, 09:00 in Berlin: "today" of every test.
const QDate kToday(2026, 3, 10);

// Squat and Row; the complex Legs (Squat: rest 2, 10 × 50 and 8 × 55; Row:
// rest 1, 12 × 40); the program "Two days" (Legs, rest) and the journal
// Spring started from it today.
ProjectRecords Fixture()
{
    ProjectRecords records;
    for (const auto& [id, name] :
         QList<std::pair<qint32, const char*>>{{11, "Squat"}, {12, "Row"}}) {
        CPraxis praxis;
        praxis.id = id;
        praxis.SetName(QLatin1String(name));
        records.praxis.append(praxis);
    }
    CComplex legs;
    legs.id = kLegs;
    legs.SetName(QStringLiteral("Legs"));
    legs.entries = {PlannedEntry(11, "Squat", 2, {{10, 50}, {8, 55}}),
                    PlannedEntry(12, "Row", 1, {{12, 40}})};
    records.complexes = {legs};
    CProgram program;
    program.id = kTwoDays;
    program.SetName(QStringLiteral("Two days"));
    program.days = {CProgramDay{kLegs}, CProgramDay{-1}};
    records.programs = {program};
    CProgramElement journal;
    journal.SetName(QStringLiteral("Spring"));
    journal.programs = &records.programs;
    journal.programId = kTwoDays;
    journal.startDate = LocalDates::Midnight(kToday);
    QSet<qint32> taken;
    BuildJournalDays(journal, records.complexes, taken);
    records.journals = {journal};
    return records;
}

// The printed lines, each with its spaces made single: how pdftotext lays
// the columns out does not matter, their order does.
QStringList Lines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

} // namespace

// Print driven as a user drives it on the running application: the command
// follows what the shown tab holds, and what it prints (read back from the
// PDF with pdftotext) is that tab's record or the calendar's training day.
class TestPrintPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void recordTabsPrintTheSelectedRecord_data();
    void recordTabsPrintTheSelectedRecord();
    void journalPrintsTheCalendarsDay();
    void journalDayPrintsAsAWorkoutSheet();

private:
    void Start();
    void ShowTab(int tab);
    bool PrintEnabled() const;
    // Ctrl+P on the focused widget; the preview that opens prints into a PDF
    // file, whose text is returned as pdftotext lays it out.
    QString PrintToPdf();
    // The PDF file the last preview proposed, before the test chose its own.
    QString m_strProposedPdf;
    CJournalDlg* Journal() const;

    AppTestEnvironment m_env;
    RunningApp m_run;
};

void TestPrintPreview::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("the printed PDF is read with pdftotext, a Linux program");
#endif
    if (!TestTimeZone::Use("Europe/Berlin"))
        QSKIP(TestTimeZone::NotSettable());
    QVERIFY(m_env.Prepare());
}

void TestPrintPreview::init()
{
    m_run.Init(m_env);
    const qint64 now = QDateTime(kToday, QTime(9, 0)).toSecsSinceEpoch();
    Clock::SetNowFunction([now] { return now; });
}

void TestPrintPreview::cleanup()
{
    const QString unfinished = m_run.Finish();
    Clock::SetNowFunction({});
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished));
}

void TestPrintPreview::Start()
{
    const QString path = m_env.FilePath(QStringLiteral("print.qx"));
    const ProjectRecords records = Fixture();
    ProjectWriter writer(records, path, CodePage::Utf8());
    QVERIFY(writer.Save());
    QVERIFY(m_run.Start(path, CAthlodexView::PraxisTab));
}

void TestPrintPreview::ShowTab(int tab)
{
    QTabBar* bar = m_run.View()->Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(m_run.View()->Tabs()->currentIndex(), tab);
}

bool TestPrintPreview::PrintEnabled() const
{
    return m_run->MainFrame()->findChild<QAction*>(QStringLiteral("printAction"))->isEnabled();
}

CJournalDlg* TestPrintPreview::Journal() const
{
    return qobject_cast<CJournalDlg*>(m_run.View()->Page(CAthlodexView::JournalTab));
}

QString TestPrintPreview::PrintToPdf()
{
    const QString pdf = m_env.FilePath(QStringLiteral("printed.pdf"));
    QFile::remove(pdf);
    // What the preview's Print button does once the print dialog chose
    // "Print to File": its printer set to a PDF file, the page painted on it.
    m_strProposedPdf.clear();
    m_run.Dialogs().Then([this, pdf](QDialog& shown) {
        auto& preview = static_cast<QPrintPreviewDialog&>(shown);
        QPrinter* printer = preview.printer();
        m_strProposedPdf = printer->outputFileName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        Q_EMIT preview.paintRequested(printer);
    });
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : m_run->MainFrame(), Qt::Key_P, Qt::ControlModifier);
    const QStringList log = m_run.Dialogs().TakeLog();
    if (log != QStringList{"dialog: printPreview: Print Preview"}) {
        qWarning() << "dialogs run:" << log;
        return {};
    }
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0) {
        qWarning("pdftotext did not read the PDF (is poppler-utils installed? scripts/setup.sh)");
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

void TestPrintPreview::recordTabsPrintTheSelectedRecord_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("exercise") << int(CAthlodexView::PraxisTab) << "Row"
                              << "Muscle group:";
    QTest::newRow("complex") << int(CAthlodexView::ComplexTab) << "Legs"
                             << "Squat 1 10 50 2";
    QTest::newRow("program") << int(CAthlodexView::ProgramTab) << "Two days"
                             << "Day 1 Legs Squat: 10 × 50, 8 × 55";
}

// Print waits for a record to be selected, prints that record, and follows
// the shown tab and the shown project.
void TestPrintPreview::recordTabsPrintTheSelectedRecord()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QString, line);
    Start();
    ShowTab(tab);
    QVERIFY(!PrintEnabled());

    auto* page = qobject_cast<CTabController*>(m_run.View()->Page(CAthlodexView::Tab(tab)));
    CReportListCtrl* list = page->List();
    const QStringList names = Rows(list).replaceInStrings(QRegularExpression("\\|.*"), QString());
    QVERIFY(names.contains(name));
    const QRect cell = list->CellRect(int(names.indexOf(name)), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(PrintEnabled());

    const QStringList lines = Lines(PrintToPdf());
    QVERIFY2(!lines.isEmpty(), "nothing printed");
    QCOMPARE(lines.first(), name);
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));

    // Another tab with nothing selected, then back.
    ShowTab(tab == CAthlodexView::ProgramTab ? CAthlodexView::ComplexTab
                                             : CAthlodexView::ProgramTab);
    QVERIFY(!PrintEnabled());
    ShowTab(tab);
    QVERIFY(PrintEnabled());
    m_run.Trigger("closeAction");
    QVERIFY(!PrintEnabled());
    m_run.Trigger("newAction");
    QVERIFY(!PrintEnabled());
}

// On the journal tab Print follows the calendar: a date with a journal day
// (a rest day too) has a sheet, a date without one has none.
void TestPrintPreview::journalPrintsTheCalendarsDay()
{
    Start();
    ShowTab(CAthlodexView::JournalTab);
    QCalendarWidget* calendar = Journal()->CalendarPane()->Calendar();
    QCOMPARE(calendar->selectedDate(), kToday);
    QVERIFY(PrintEnabled());
    calendar->setSelectedDate(QDate(2026, 3, 12));
    QVERIFY(!PrintEnabled());
    calendar->setSelectedDate(QDate(2026, 3, 11));
    QVERIFY(PrintEnabled());
    // The sheet, then its page number.
    QCOMPARE(Lines(PrintToPdf()),
             (QStringList{"11 March 2026", QStringLiteral("Spring — Relax"), "1"}));
    calendar->setSelectedDate(QDate(2026, 3, 9));
    QVERIFY(!PrintEnabled());
}

// The training day as a sheet for the gym: every planned set with empty
// "done" columns, even where a result is recorded; a result still being typed
// is stored first, as every command does.
void TestPrintPreview::journalDayPrintsAsAWorkoutSheet()
{
    Start();
    ShowTab(CAthlodexView::JournalTab);
    CEditColumnListCtrl* day = Journal()->DayPane()->List();
    QTest::mouseClick(day->viewport(), Qt::LeftButton, {},
                      day->CellRect(2, CJournalRightDownPaneDlg::ColWeightDone).center());
    QLineEdit* box = day->EditBox();
    QVERIFY(box);
    QTest::keyClicks(box, QStringLiteral("42"));

    const QString text = PrintToPdf();
    QVERIFY(!day->EditBox());
    const CJournalApproach& row =
        m_run.Doc().ProgramElemArray().at(0).days.at(0).entries.at(1).approaches.at(0);
    QCOMPARE(row.weightComp, Weight(42));
    QVERIFY(m_run.Doc().IsChanged());

    // The value typed (42, with no reps) is printed, the other done cells stay
    // empty; each set's plates are those of the weight done, else the
    // planned one (42 on the default plates: no loading, told in its cell);
    // the page number ends the page.
    QCOMPARE(
        Lines(text),
        (QStringList{"10 March 2026", QStringLiteral("Spring — Legs"),
                     QStringLiteral("Exercise Set Reps Weight Plates a side Rest (min) "
                                    "Last time Reps done With weight RPE"),
                     QStringLiteral("Squat 1 10 50 15 2 –"), QStringLiteral("2 8 55 15 + 2.5 2 –"),
                     QStringLiteral("Row 1 12 40 42 cannot be 1 – 0 42"),
                     QStringLiteral("loaded with"), QStringLiteral("these plates"), "1"}));
    // Printed to a file, the sheet is proposed as "<journal> <date>.pdf"
    // beside the project.
    QCOMPARE(m_strProposedPdf, m_env.FilePath(QStringLiteral("Spring 2026-03-10.pdf")));
}

ATHLODEX_GUI_TEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
