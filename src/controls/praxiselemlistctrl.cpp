/*
 * Paints a selection over the whole block of an entry by comparing each row's item data with the
 * selected row's. The delegate asks at paint time and nothing is cached, so a change of selection
 * or focus has to repaint the whole viewport.
 */
#include "praxiselemlistctrl.h"

#include "rowhighlightdelegate.h"

CPraxisElemListCtrl::CPraxisElemListCtrl(QWidget* parent) : CReportListCtrl(parent)
{
    CRowHighlightDelegate::Install(this, [this](int row) {
        using H = CRowHighlightDelegate::Highlight;
        const qint64 selected = GetSelectedData();
        if (selected == -1 || ItemData(row) != selected)
            return H::None;
        return hasFocus() ? H::Focused : H::Unfocused;
    });
    // Selecting one row repaints the whole block of its entry.
    connect(this, &QTreeWidget::itemSelectionChanged, viewport(), qOverload<>(&QWidget::update));
}

qint64 CPraxisElemListCtrl::GetSelectedData() const
{
    const int row = SelectedRow();
    return row < 0 ? -1 : ItemData(row);
}

int CPraxisElemListCtrl::SelectedSetIndex() const
{
    const int row = SelectedRow();
    // With item data 7, 7, 9, 9 and row 3 selected, the walk stops at row 2 and the result is 1.
    int first = row;
    while (first > 0 && ItemData(first - 1) == ItemData(row))
        --first;
    return row < 0 ? -1 : row - first;
}

void CPraxisElemListCtrl::focusInEvent(QFocusEvent* event)
{
    viewport()->update(); // the block's colour follows the focus
    CReportListCtrl::focusInEvent(event);
}

void CPraxisElemListCtrl::focusOutEvent(QFocusEvent* event)
{
    viewport()->update();
    CReportListCtrl::focusOutEvent(event);
}
