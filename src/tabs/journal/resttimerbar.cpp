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
    m_pTime->setObjectName(QStringLiteral("restTimeLabel"));
    m_pBar->setObjectName(QStringLiteral("restProgress"));
    m_pSkip->setObjectName(QStringLiteral("restSkipButton"));
    m_pBar->setTextVisible(false);
    QFont font = m_pTime->font();
    font.setBold(true);
    m_pTime->setFont(font);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(m_pCaption);
    layout->addWidget(m_pTime);
    layout->addWidget(m_pBar, 1);
    layout->addWidget(m_pSkip);

    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CRestTimerBar::Tick);
    connect(m_pSkip, &QPushButton::clicked, this, &CRestTimerBar::Stop);
    ApplyLanguage();
    hide();
}

void CRestTimerBar::Start(qint64 seconds)
{
    if (seconds <= 0)
        return;
    m_nTotal = seconds;
    m_nEnd = Clock::Now() + seconds;
    m_pBar->setRange(0, int(qMin<qint64>(seconds, INT_MAX)));
    show();
    m_timer.start();
    Tick();
}

void CRestTimerBar::Stop()
{
    m_timer.stop();
    m_nTotal = 0;
    m_nEnd = 0;
    hide();
}

qint64 CRestTimerBar::Remaining() const
{
    return IsRunning() ? qBound<qint64>(0, m_nEnd - Clock::Now(), m_nTotal) : 0;
}

void CRestTimerBar::Tick()
{
    if (!IsRunning())
        return;
    const qint64 left = Remaining();
    if (left == 0) {
        Stop();
        Q_EMIT restOver();
        return;
    }
    m_pTime->setText(TimeText(left));
    m_pBar->setValue(int(left));
}

void CRestTimerBar::ApplyLanguage()
{
    m_pCaption->setText(LangText("REST_TIMER_CAPTION"));
    m_pSkip->setText(LangText("REST_TIMER_SKIP"));
}

QString CRestTimerBar::TimeText(qint64 seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
