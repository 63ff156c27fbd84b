/*
 * Paints each cell itself instead of leaving it to the style: background, shortened text and an
 * optional frame. Two callbacks given at Install decide the row's highlight and the cell's frame;
 * they are asked at every paint, so the view must be repainted when their answers change.
 */
#include "rowhighlightdelegate.h"

#include "fittexttowidth.h"

#include <QPainter>
#include <QTreeView>

CRowHighlightDelegate::CRowHighlightDelegate(HighlightFunction highlight, FrameFunction frame,
                                             QObject* parent)
    : QStyledItemDelegate(parent), m_highlight(std::move(highlight)), m_frame(std::move(frame))
{
}

void CRowHighlightDelegate::Install(QTreeView* view, HighlightFunction highlight,
                                    FrameFunction frame)
{
    // With the focus shown per cell instead of across the row, the style draws
    // no frame of its own over the row: the focus is told by the colours alone.
    view->setAllColumnsShowFocus(false);
    // A view does not own its delegate; the parent passed here deletes it with the view.
    view->setItemDelegate(new CRowHighlightDelegate(std::move(highlight), std::move(frame), view));
}

void CRowHighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const QPalette& palette = option.palette;
    const Highlight highlight = m_highlight(index.row());
    QColor background = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    if (highlight == Highlight::Focused) {
        background = palette.color(QPalette::Active, QPalette::Highlight);
        text = palette.color(QPalette::Active, QPalette::HighlightedText);
    } else if (highlight == Highlight::Unfocused) {
        background = palette.color(QPalette::Dark);
        text = palette.color(QPalette::Active, QPalette::HighlightedText);
    }
    painter->save();
    painter->fillRect(option.rect, background);

    // In column 1, 100 pixels wide, a text of up to 94 stays whole.
    const int margin = index.column() == 0 ? 2 : 6;
    const QString full = index.data(Qt::DisplayRole).toString();
    const QString shown = FitTextToWidth(option.fontMetrics, full, option.rect.width(), margin);
    Qt::Alignment alignment = Qt::AlignLeft;
    // A shortened text starts at the left whatever the column's alignment. Otherwise only the
    // horizontal part is kept, as the vertical one is added when drawing.
    if (shown == full)
        alignment =
            Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    const QRect area = option.rect.adjusted(margin, 0, 0, 0);
    painter->setFont(option.font);
    painter->setPen(text);
    painter->drawText(area, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    if (m_frame && m_frame(index)) {
        // Two pixels in the text's colour: plain to see on the row's highlight.
        QPen pen(text, 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The pen reaches one pixel to either side of its line, so an inset of 1.5 keeps the frame
        // within the cell, from 0.5 to 2.5 pixels off its edge.
        painter->drawRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    painter->restore();
}
