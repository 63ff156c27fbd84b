#include "widebutton.h"

CWideButton::CWideButton(int leastWidth, QWidget* parent)
    : QPushButton(parent), m_nLeastWidth(leastWidth)
{
}

QSize CWideButton::sizeHint() const
{
    const QSize text = QPushButton::sizeHint();
    return {std::max(text.width(), m_nLeastWidth), text.height()};
}

// Never narrower than its text: push buttons take their size hint as their
// smallest size in a layout, and so does this one.
QSize CWideButton::minimumSizeHint() const
{
    return sizeHint();
}
