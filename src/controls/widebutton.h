#pragma once

#include <QPushButton>

// A push button at least `leastWidth` pixels wide, as the layouts of the
// editor panes want it, and wider when its text needs more: a translation
// longer than the English text widens the button (and with it the smallest
// width of its pane) instead of being cut.
class CWideButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CWideButton(int leastWidth, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_nLeastWidth;
};
