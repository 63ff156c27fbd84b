#include "guitest.h"
#include "lang/langdictionary.h"
#include "model/clock.h"
#include "tabs/journal/resttimerbar.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

// The rest countdown on its own, with a clock that moves only when the test
// moves it: Tick() reads the time left from it.
class TestRestTimerBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void countsDownAndSignalsAtZero();
    void skipStopsIt();
    void anotherSetStartsAgain();
    void theTimerLooksAtTheClock();
    void idleBarShowsThePlannedRest();
    void overUntilDismissed();
    void timeText_data();
    void timeText();

private:
    void Advance(qint64 seconds) { m_nNow += seconds; }

    CLangDictionary m_dictionary;
    qint64 m_nNow = 1730707200; // Mon 4 Nov 2024, 08:00 UTC
    std::unique_ptr<QWidget> m_pHost;
    CRestTimerBar* m_pBar = nullptr;
};

void TestRestTimerBar::init()
{
    m_dictionary.LoadDefaults();
    Clock::SetNowFunction([this] { return m_nNow; });
    m_pHost = std::make_unique<QWidget>();
    m_pBar = new CRestTimerBar(m_pHost.get());
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
}

void TestRestTimerBar::cleanup()
{
    m_pHost.reset();
    Clock::SetNowFunction({});
}

void TestRestTimerBar::countsDownAndSignalsAtZero()
{
    QSignalSpy over(m_pBar, &CRestTimerBar::restOver);
    const int height = m_pBar->height();
    QCOMPARE(m_pBar->SkipButton()->text(), QStringLiteral("Skip"));
    QVERIFY(!m_pBar->SkipButton()->isEnabled());

    m_pBar->Start(180); // a rest of 3 minutes
    QVERIFY(m_pBar->isVisible());
    QVERIFY(m_pBar->SkipButton()->isEnabled());
    QCOMPARE(m_pBar->CaptionLabel()->text(), QStringLiteral("Rest:"));
    QVERIFY(m_pBar->IsRunning());
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("03:00"));
    QCOMPARE(m_pBar->ProgressBar()->maximum(), 180);
    QCOMPARE(m_pBar->ProgressBar()->value(), 180);

    Advance(65);
    m_pBar->Tick();
    QCOMPARE(m_pBar->Remaining(), 115);
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("01:55"));
    QCOMPARE(m_pBar->ProgressBar()->value(), 115);

    Advance(114);
    m_pBar->Tick();
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("00:01"));
    QCOMPARE(over.count(), 0);

    Advance(1);
    m_pBar->Tick();
    QCOMPARE(over.count(), 1);
    QVERIFY(m_pBar->isVisible()); // it stays where it was, saying so
    QVERIFY(m_pBar->IsOver());
    QCOMPARE(m_pBar->CaptionLabel()->text(), QStringLiteral("Rest is over"));
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("00:00"));
    QVERIFY(!m_pBar->IsRunning());
    QCOMPARE(m_pBar->Remaining(), 0);
    QCOMPARE(m_pBar->height(), height);

    // Once over, it says so once only, however late the next look.
    Advance(600);
    m_pBar->Tick();
    QCOMPARE(over.count(), 1);
}

void TestRestTimerBar::skipStopsIt()
{
    QSignalSpy over(m_pBar, &CRestTimerBar::restOver);
    m_pBar->Start(120);
    Advance(30);
    m_pBar->Tick();
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("01:30"));
    QTest::mouseClick(m_pBar->SkipButton(), Qt::LeftButton);
    QVERIFY(m_pBar->isVisible());
    QVERIFY(!m_pBar->IsRunning());
    QVERIFY(!m_pBar->IsOver());
    Advance(120);
    m_pBar->Tick();
    QCOMPARE(over.count(), 0);
}

// A rest that begins while another runs replaces it.
void TestRestTimerBar::anotherSetStartsAgain()
{
    QSignalSpy over(m_pBar, &CRestTimerBar::restOver);
    m_pBar->Start(120);
    Advance(100);
    m_pBar->Start(60);
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("01:00"));
    QCOMPARE(m_pBar->ProgressBar()->maximum(), 60);
    Advance(20); // 120 seconds after the first start
    m_pBar->Tick();
    QCOMPARE(over.count(), 0);
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("00:40"));

    // No rest planned: nothing to count, the running countdown goes on.
    m_pBar->Start(0);
    QCOMPARE(m_pBar->Remaining(), 40);
}

// Nobody calls Tick() here: the bar's own timer does.
void TestRestTimerBar::theTimerLooksAtTheClock()
{
    QSignalSpy over(m_pBar, &CRestTimerBar::restOver);
    m_pBar->Start(90);
    Advance(1);
    QTRY_COMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("01:29"));
    Advance(89);
    QTRY_COMPARE(over.count(), 1);
    QVERIFY(m_pBar->IsOver());
}

void TestRestTimerBar::idleBarShowsThePlannedRest()
{
    QCOMPARE(m_pBar->CaptionLabel()->text(), QStringLiteral("Rest"));
    QCOMPARE(m_pBar->TimeLabel()->text(), QString());
    m_pBar->ShowPlanned(150);
    QCOMPARE(m_pBar->CaptionLabel()->text(), QStringLiteral("Rest:"));
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("02:30"));

    // While a rest is counted, the current set's plan waits its turn.
    m_pBar->Start(60);
    m_pBar->ShowPlanned(-1);
    QCOMPARE(m_pBar->TimeLabel()->text(), QStringLiteral("01:00"));
    m_pBar->Stop();
    QCOMPARE(m_pBar->CaptionLabel()->text(), QStringLiteral("Rest"));
}

// At zero the bar is drawn in the highlight colours until a click on it (or
// Dismiss(), the next result) takes the notice away.
void TestRestTimerBar::overUntilDismissed()
{
    m_pHost->resize(400, 60);
    m_pBar->resize(400, m_pBar->sizeHint().height());
    const QRgb highlight = m_pBar->palette().color(QPalette::Highlight).rgb();
    m_pBar->Start(30);
    Advance(30);
    m_pBar->Tick();
    QVERIFY(m_pBar->IsOver());
    const QPoint free(m_pBar->ProgressBar()->x() - 1, 1); // between the time and the bar
    QCOMPARE(m_pBar->grab().toImage().pixel(free), highlight);
    Advance(600);
    m_pBar->Tick();
    QVERIFY(m_pBar->IsOver()); // however long it waits

    QTest::mouseClick(m_pBar, Qt::LeftButton, {}, free);
    QVERIFY(!m_pBar->IsOver());
    QVERIFY(m_pBar->grab().toImage().pixel(free) != highlight);
    QCOMPARE(m_pBar->CaptionLabel()->text(), QStringLiteral("Rest"));
}

void TestRestTimerBar::timeText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << qint64(7) << "00:07";
    QTest::newRow("minutes") << qint64(125) << "02:05";
    QTest::newRow("an hour and a half") << qint64(5400) << "90:00";
}

void TestRestTimerBar::timeText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(CRestTimerBar::TimeText(seconds), text);
}

ATHLODEX_GUI_TEST_MAIN(TestRestTimerBar)
#include "tst_resttimerbar.moc"
