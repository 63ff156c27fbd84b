/*
 * Counts a rest down against a stored end time and shows one of three states: counting (m_nTotal
 * above 0), over (m_bOver set) or idle (neither). Start sets the end time, the timer calls Tick,
 * and Tick works out the time left afresh from the clock, so late ticks add up to no error.
 * ShowState draws whatever state the fields describe, so the fields are changed before it is
 * called.
 */
#include "resttimerbar.h"

#include "lang/langdictionary.h"
#include "model/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <climits>

namespace {

// The clock counts whole seconds; a few looks a second show each one soon
// after it begins.
constexpr int kTickMilliseconds = 250;

} // namespace

CRestTimerBar::CRestTimerBar(QWidget* parent)
    : QWidget(parent), m_pCaption(new QLabel), m_pTime(new QLabel), m_pBar(new QProgressBar),
      m_pSkip(new QPushButton)
{
    setObjectName(QStringLiteral("restTimerBar"));
    m_pCaption->setObjectName(QStringLiteral("restCaption"));
    m_pTime->setObjectName(QStringLiteral("restTimeLabel"));
    m_pBar->setObjectName(QStringLiteral("restProgress"));
    m_pSkip->setObjectName(QStringLiteral("restSkipButton"));
    m_pBar->setTextVisible(false);
    QFont font = m_pTime->font();
    font.setBold(true);
    m_pTime->setFont(font);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 0, 4);
    layout->addWidget(m_pCaption);
    layout->addWidget(m_pTime);
    layout->addWidget(m_pBar, 1);
    layout->addWidget(m_pSkip);

    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CRestTimerBar::Tick);
    connect(m_pSkip, &QPushButton::clicked, this, &CRestTimerBar::Stop);
    ApplyLanguage();
}

void CRestTimerBar::Start(qint64 seconds)
{
    if (seconds <= 0)
        return;
    m_bOver = false;
    m_nTotal = seconds;
    m_nEnd = Clock::Now() + seconds;
    // The progress bar takes int values, so a longer rest is capped at INT_MAX. The range is set
    // before Tick sets the value, because QProgressBar ignores a value outside its range.
    m_pBar->setRange(0, int(qMin<qint64>(seconds, INT_MAX)));
    m_timer.start();
    // Tick fills in the time and the bar at once instead of a tick later. ShowState sets neither
    // of them while a countdown runs.
    Tick();
    ShowState();
}

void CRestTimerBar::Stop()
{
    m_timer.stop();
    m_nTotal = 0;
    m_nEnd = 0;
    m_bOver = false;
    ShowState();
}

void CRestTimerBar::Dismiss()
{
    if (!m_bOver)
        return;
    m_bOver = false;
    ShowState();
}

void CRestTimerBar::ShowPlanned(qint64 seconds)
{
    m_nPlanned = seconds;
    // The new plan is stored in any case; while the bar counts or shows the notice, it stays
    // hidden until the bar is next drawn idle.
    if (!IsRunning() && !m_bOver)
        ShowState();
}

qint64 CRestTimerBar::Remaining() const
{
    // The bounds cover clock changes. If a rest of 90 seconds starts and the clock is then set
    // back by 60, the difference is 150 but 90 is returned; past the end it is 0.
    return IsRunning() ? qBound<qint64>(0, m_nEnd - Clock::Now(), m_nTotal) : 0;
}

void CRestTimerBar::Tick()
{
    if (!IsRunning())
        return;
    const qint64 left = Remaining();
    if (left == 0) {
        // The countdown is fully ended before the signal goes out, so a slot of restOver() sees
        // the bar as over and may call Start. Nothing after the emit touches the state.
        m_timer.stop();
        m_nTotal = 0;
        m_bOver = true;
        ShowState();
        Q_EMIT restOver();
        return;
    }
    m_pTime->setText(TimeText(left));
    m_pBar->setValue(int(left));
}

void CRestTimerBar::mousePressEvent(QMouseEvent* event)
{
    Dismiss();
    QWidget::mousePressEvent(event);
}

void CRestTimerBar::ShowState()
{
    // Over: the highlight colours, so the end is seen from across the room.
    setAutoFillBackground(m_bOver);
    setBackgroundRole(m_bOver ? QPalette::Highlight : QPalette::Window);
    setForegroundRole(m_bOver ? QPalette::HighlightedText : QPalette::WindowText);
    for (QLabel* label : {m_pCaption, m_pTime})
        label->setForegroundRole(foregroundRole());
    m_pSkip->setEnabled(IsRunning() || m_bOver);
    if (m_bOver) {
        m_pCaption->setText(LangText("REST_TIMER_OVER"));
        m_pTime->setText(TimeText(0));
        m_pBar->setValue(m_pBar->minimum());
    } else if (IsRunning()) {
        m_pCaption->setText(LangText("REST_TIMER_CAPTION"));
    } else {
        const bool planned = m_nPlanned >= 0;
        m_pCaption->setText(LangText(planned ? "REST_TIMER_CAPTION" : "REST_TIMER_IDLE"));
        m_pTime->setText(planned ? TimeText(m_nPlanned) : QString());
        // A range of 0 to 0 would make QProgressBar show its busy animation; 0 to 1 with the value
        // 0 draws an empty bar.
        m_pBar->setRange(0, 1);
        m_pBar->setValue(0);
    }
}

void CRestTimerBar::ApplyLanguage()
{
    m_pSkip->setText(LangText("REST_TIMER_SKIP"));
    ShowState();
}

QString CRestTimerBar::TimeText(qint64 seconds)
{
    // For 3725 seconds this gives "62:05".
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
