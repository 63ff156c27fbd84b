/*
 * Paints one elided line of text in a widget whose size hint depends on the font alone, so new
 * text needs only a repaint.
 */
#include "textline.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kMargin = 2;

} // namespace

CTextLine::CTextLine(QWidget* parent) : QWidget(parent)
{
    // Ignored lets the layout set any width despite the hint's 0; Fixed holds the height to the
    // hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void CTextLine::setText(const QString& text)
{
    if (text == m_strText)
        return;
    m_strText = text;
    update();
}

QSize CTextLine::sizeHint() const
{
    // A font 16 pixels high gives a height of 20.
    return {0, fontMetrics().height() + 2 * kMargin};
}

QSize CTextLine::minimumSizeHint() const
{
    return sizeHint();
}

void CTextLine::paintEvent(QPaintEvent* /*event*/)
{
    if (m_strText.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // A widget 100 pixels wide leaves 96 for the text.
    const QRect room = rect().adjusted(kMargin, 0, -kMargin, 0);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_strText, Qt::ElideRight, room.width()));
}

// A new font (a language, the desktop's settings) asks for another height.
void CTextLine::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
