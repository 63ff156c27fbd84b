#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The bar above the day list that counts down the rest after a set: the
// time left as mm:ss, a progress bar that empties, and Skip. It keeps its
// place whether it counts or not, so nothing below it ever moves under the
// pointer: idle, it shows the planned rest of the current set ("Rest" when
// there is none). At zero it stays, highlighted and saying that the rest is
// over, until it is dismissed (the next result, a click). The time left is
// always read from Clock, so a test moves the clock on and calls Tick(); the
// timer only says when to look at the clock again.
class CRestTimerBar : public QWidget
{
    Q_OBJECT

public:
    explicit CRestTimerBar(QWidget* parent = nullptr);

    // Counts `seconds` down from now, replacing a countdown that runs.
    void Start(qint64 seconds);
    // Ends the countdown, or the "over" notice, without telling anyone.
    void Stop();
    // Takes the "over" notice away; a running countdown goes on.
    void Dismiss();
    bool IsRunning() const { return m_nTotal > 0; }
    // The countdown reached zero and was not dismissed yet.
    bool IsOver() const { return m_bOver; }
    // What an idle bar shows: a planned rest in seconds, or below 0 no set.
    void ShowPlanned(qint64 seconds);
    // The seconds left by the clock; 0 when nothing is counted.
    qint64 Remaining() const;
    // Shows the time left; at zero the countdown ends and restOver() is emitted.
    void Tick();

    // The texts from the dictionary.
    void ApplyLanguage();

    QLabel* CaptionLabel() const { return m_pCaption; }
    QLabel* TimeLabel() const { return m_pTime; }
    QProgressBar* ProgressBar() const { return m_pBar; }
    QPushButton* SkipButton() const { return m_pSkip; }

    // "mm:ss" of a number of seconds (minutes beyond 59 are not carried).
    static QString TimeText(qint64 seconds);

Q_SIGNALS:
    // The rest counted down to zero.
    void restOver();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Texts, colours and the Skip button for the state the bar is in.
    void ShowState();

    QLabel* m_pCaption;
    QLabel* m_pTime;
    QProgressBar* m_pBar;
    QPushButton* m_pSkip;
    QTimer m_timer;
    qint64 m_nEnd = 0;      // when the rest ends, by Clock
    qint64 m_nTotal = 0;    // the rest counted, seconds; 0 when none
    qint64 m_nPlanned = -1; // the idle bar's planned rest; below 0: no set
    bool m_bOver = false;
};
