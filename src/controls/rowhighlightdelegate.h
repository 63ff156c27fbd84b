#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Draws the rows of the owner-drawn lists: the background across the whole
// row as the list decides (highlighted while focused, dimmed while not, or
// plain), and each text shortened with "..." when its column is too narrow.
// A shortened text is drawn left-aligned whatever the column's alignment.
// Install it with Install(), which also keeps the style from drawing its own
// focus frame over the rows.
class CRowHighlightDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum class Highlight
    {
        None,
        Focused,
        Unfocused
    };
    using HighlightFunction = std::function<Highlight(int row)>;
    // Whether a cell gets a frame: the current cell of a list edited by keys.
    using FrameFunction = std::function<bool(const QModelIndex& index)>;

    CRowHighlightDelegate(HighlightFunction highlight, FrameFunction frame, QObject* parent);

    static void Install(class QTreeView* view, HighlightFunction highlight,
                        FrameFunction frame = {});

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    HighlightFunction m_highlight;
    FrameFunction m_frame;
};
