#include "reportlistctrl.h"

#include "lastcolumnkeeper.h"

#include <QHeaderView>
#include <QPainter>

CReportListCtrl::CReportListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);
    setIndentation(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
}

void CReportListCtrl::SetColumnTexts(const QStringList& texts)
{
    setColumnCount(int(texts.size()));
    setHeaderLabels(texts);
    m_alignments.resize(texts.size(), Qt::AlignLeft);
}

void CReportListCtrl::SetColumnText(int column, const QString& text)
{
    headerItem()->setText(column, text);
}

void CReportListCtrl::FitColumnsToHeaders()
{
    QHeaderView* bar = header();
    auto* keeper = findChild<LastColumnKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper && bar->stretchLastSection())
        keeper = new LastColumnKeeper(this);
    for (int column = 0; column < bar->count(); ++column) {
        const int needed = bar->sectionSizeHint(column);
        const bool stretched = keeper && column == bar->count() - 1;
        if (!stretched && bar->sectionSize(column) < needed)
            bar->resizeSection(column, needed);
    }
    if (keeper)
        keeper->Keep();
}

void CReportListCtrl::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column >= m_alignments.size())
        m_alignments.resize(column + 1, Qt::AlignLeft);
    m_alignments[column] = alignment;
    for (int row = 0; row < RowCount(); ++row)
        topLevelItem(row)->setTextAlignment(column, alignment | Qt::AlignVCenter);
}

Qt::Alignment CReportListCtrl::ColumnAlignment(int column) const
{
    return column < m_alignments.size() ? m_alignments.at(column) : Qt::AlignLeft;
}

int CReportListCtrl::InsertRow(int position, const QString& text, qint64 itemData)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, Qt::UserRole, itemData);
    for (int column = 0; column < columnCount(); ++column)
        item->setTextAlignment(column, ColumnAlignment(column) | Qt::AlignVCenter);
    position = qBound(0, position, RowCount());
    insertTopLevelItem(position, item);
    return position;
}

void CReportListCtrl::SetCellText(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

QString CReportListCtrl::CellText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

qint64 CReportListCtrl::ItemData(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).toLongLong() : -1;
}

int CReportListCtrl::FindRow(qint64 itemData) const
{
    for (int row = 0; row < RowCount(); ++row) {
        if (ItemData(row) == itemData)
            return row;
    }
    return -1;
}

void CReportListCtrl::DeleteRow(int row)
{
    delete takeTopLevelItem(row);
    // The selection does not move on to a neighbour of the deleted row.
    clearSelection();
    setCurrentItem(nullptr);
}

int CReportListCtrl::SelectedRow() const
{
    for (int row = 0; row < RowCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            return row;
    }
    return -1;
}

void CReportListCtrl::SelectRow(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
}

void CReportListCtrl::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QTreeWidget::focusInEvent(event);
    // On a keyboard focus the view makes the first row current without
    // selecting it; no row shows it, and the first arrow key would skip it.
    // Without a current row that key goes to the first row instead.
    if (!hadCurrent && currentItem() && !currentItem()->isSelected())
        setCurrentItem(nullptr);
}

QRect CReportListCtrl::CellRect(int row, int column) const
{
    // Rows filled a moment ago are placed only at the next layout pass.
    const_cast<CReportListCtrl*>(this)->executeDelayedItemsLayout();
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? visualRect(indexFromItem(item, column)) : QRect();
}

void CReportListCtrl::SetEmptyText(const QString& text)
{
    m_strEmptyText = text;
    viewport()->update();
}

void CReportListCtrl::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!ShowsEmptyText())
        return;
    // Greyed, word-wrapped at the top of the empty rows, where the first
    // record will appear.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    const QRect area = viewport()->rect().adjusted(8, 8, -8, -8);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_strEmptyText);
}
