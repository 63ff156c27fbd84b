#pragma once

#include <QWidget>

class QToolButton;

// Moves the current day of a program one place: two small arrow buttons one
// above the other, the upper towards day 1, the lower towards the last day.
// Disabling the mover disables both.
class CDayMover : public QWidget
{
    Q_OBJECT

public:
    explicit CDayMover(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return m_pUp; }
    QToolButton* DownButton() const { return m_pDown; }

    // Re-reads the tips of the arrows from the dictionary.
    void ApplyLanguage();

Q_SIGNALS:
    // -1: one place earlier, +1: one place later.
    void moveRequested(int delta);

private:
    QToolButton* m_pUp;
    QToolButton* m_pDown;
};
