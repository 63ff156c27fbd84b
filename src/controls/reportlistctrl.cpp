/*
 * Shows records as a flat table on top of QTreeWidget: a row is a top-level item with its item
 * data in the first column's Qt::UserRole. Sorting and filtering are laid over the rows: a header
 * click or a new filter applies them at once, while inserts and cell changes go through a
 * zero-length timer that applies them later in one pass. Sorting moves the rows themselves, so a
 * row number holds until the next pass; FindRow finds a row again by its item data.
 */
#include "reportlistctrl.h"

#include "lastcolumnkeeper.h"

#include <QHeaderView>
#include <QPainter>

namespace {

// One above the role of the item data, so that a sort key in column 0 does not overwrite it.
constexpr int kSortKeyRole = Qt::UserRole + 1;

// -1, 0 or 1 as `a` sorts before, with or after `b`.
int KeyOrder(const QVariant& a, const QVariant& b)
{
    const QPartialOrdering order = QVariant::compare(a, b);
    return order == QPartialOrdering::Less ? -1 : order == QPartialOrdering::Greater ? 1 : 0;
}

// A row that sorts as its list says.
class ReportRow : public QTreeWidgetItem
{
public:
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // The cast holds while rows are kept in a CReportListCtrl; a row taken out of its list has
        // no treeWidget() and must not be compared.
        const auto* list = static_cast<const CReportListCtrl*>(treeWidget());
        return list->RowLessThan(*this, other, list->SortColumn());
    }
};

} // namespace

CReportListCtrl::CReportListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Qt's own sorting would move a row as soon as its text changes, and the row number a caller
    // holds would then point elsewhere.
    setSortingEnabled(false);
    setIndentation(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CReportListCtrl::OnHeaderClicked);
    // Names sort as people read them: "Squat 2" before "Squat 10", any case.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Interval 0 fires once control is back in the event loop: with a sort on, inserting 100 rows
    // one by one starts the timer 100 times but sorts once.
    m_viewTimer.setSingleShot(true);
    m_viewTimer.setInterval(0);
    connect(&m_viewTimer, &QTimer::timeout, this, [this] { ApplyViewOrder(true); });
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
    // An existing keeper is looked for first, since it switches the stretch flag itself and the
    // flag may be off by now.
    auto* keeper = findChild<LastColumnKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper && bar->stretchLastSection())
        keeper = new LastColumnKeeper(this);
    for (int column = 0; column < bar->count(); ++column) {
        const int needed = bar->sectionSizeHint(column);
        const bool stretched = keeper && column == bar->count() - 1;
        // Widens but never narrows: with 55 pixels needed, a column of 40 becomes 55 and one of 90
        // stays.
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

// The new row belongs to the caller until it is put into a list. Alignment runs over the list's
// columns, not the cells given, so a row with few cells is aligned throughout.
QTreeWidgetItem* CReportListCtrl::MakeRow(const QStringList& cells, qint64 itemData) const
{
    auto* item = new ReportRow;
    for (int column = 0; column < cells.size(); ++column)
        item->setText(column, cells.at(column));
    item->setData(0, Qt::UserRole, itemData);
    for (int column = 0; column < columnCount(); ++column)
        item->setTextAlignment(column, ColumnAlignment(column) | Qt::AlignVCenter);
    return item;
}

int CReportListCtrl::InsertRow(int position, const QString& text, qint64 itemData)
{
    return InsertRow(position, QStringList{text}, itemData);
}

// Clamps the position: in a list of 3 rows, 10 gives 3 and -1 gives 0. The number returned holds
// until a queued sort runs.
int CReportListCtrl::InsertRow(int position, const QStringList& cells, qint64 itemData)
{
    position = qBound(0, position, RowCount());
    insertTopLevelItem(position, MakeRow(cells, itemData));
    ScheduleViewUpdate();
    return position;
}

void CReportListCtrl::SetRows(const QList<Row>& rows)
{
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const Row& row : rows)
        items.append(MakeRow(row.cells, row.itemData));
    addTopLevelItems(items);
    ScheduleViewUpdate();
}

void CReportListCtrl::SetCellText(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        item->setText(column, text);
        ScheduleViewUpdate();
    }
}

void CReportListCtrl::SetRowCells(int row, const QStringList& cells)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        for (int column = 0; column < cells.size(); ++column)
            item->setText(column, cells.at(column));
        ScheduleViewUpdate();
    }
}

void CReportListCtrl::SetCellToolTip(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setToolTip(column, text);
}

QString CReportListCtrl::CellToolTip(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->toolTip(column) : QString();
}

void CReportListCtrl::SetCellSortKey(int row, int column, const QVariant& key)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        item->setData(column, kSortKeyRole, key);
        ScheduleViewUpdate();
    }
}

void CReportListCtrl::OnHeaderClicked(int column)
{
    const bool reverse = column == m_nSortColumn && m_sortOrder == Qt::AscendingOrder;
    SortByColumn(column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// A `column` of -1 hides the indicator and stops sorting; the rows stay in the order they have.
void CReportListCtrl::SortByColumn(int column, Qt::SortOrder order)
{
    m_nSortColumn = column;
    m_sortOrder = order;
    header()->setSortIndicator(column, order);
    header()->setSortIndicatorShown(column >= 0);
    ApplyViewOrder(true);
}

void CReportListCtrl::SetFilterText(const QString& text)
{
    const QString filter = text.trimmed();
    if (filter == m_strFilter)
        return;
    m_strFilter = filter;
    // A new filter may hide the selected row, unlike a changed cell, which must not make the row
    // being worked on vanish.
    ApplyViewOrder(false);
}

// Shows the filtered rows again but does not bring back the order they had before sorting.
void CReportListCtrl::ClearViewOrder()
{
    m_viewTimer.stop();
    m_nSortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    m_strFilter.clear();
    header()->setSortIndicatorShown(false);
    for (int row = 0; row < RowCount(); ++row)
        topLevelItem(row)->setHidden(false);
}

bool CReportListCtrl::IsRowShown(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && !item->isHidden();
}

bool CReportListCtrl::RowLessThan(const QTreeWidgetItem& a, const QTreeWidgetItem& b,
                                  int column) const
{
    const QVariant keyA = a.data(column, kSortKeyRole);
    const QVariant keyB = b.data(column, kSortKeyRole);
    // Keys count when both rows have one; otherwise the displayed texts are compared, with numbers
    // in them taken by value.
    const int order = keyA.isValid() && keyB.isValid()
                          ? KeyOrder(keyA, keyB)
                          : m_collator.compare(a.text(column), b.text(column));
    // Rows equal in the sorted column go by the first (the name), so a row
    // that comes back (an undo) takes the same place as before.
    if (order == 0 && column != 0)
        return m_collator.compare(a.text(0), b.text(0)) < 0;
    return order < 0;
}

// Restarting a running timer merges several changes into one pass. With no sort and no filter
// there is nothing to apply.
void CReportListCtrl::ScheduleViewUpdate()
{
    if (m_nSortColumn >= 0 || !m_strFilter.isEmpty())
        m_viewTimer.start();
}

void CReportListCtrl::ApplyViewOrder(bool keepSelected)
{
    m_viewTimer.stop();
    if (m_nSortColumn >= 0)
        sortItems(m_nSortColumn, m_sortOrder);
    bool selectionHidden = false;
    for (int row = 0; row < RowCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        // With the filter "squat", a selected row renamed to "Lunge" stays in sight when
        // keepSelected is set, and is hidden by the next pass after the selection has left it.
        const bool hide = !RowMatches(*item) && !(keepSelected && item->isSelected());
        selectionHidden = selectionHidden || (hide && item->isSelected());
        item->setHidden(hide);
    }
    // A hidden row must not stay selected, or SelectedRow would hand callers a row the user cannot
    // see.
    if (selectionHidden) {
        clearSelection();
        setCurrentItem(nullptr);
    }
    if (QTreeWidgetItem* current = currentItem(); current && !current->isHidden())
        scrollToItem(current);
}

bool CReportListCtrl::RowMatches(const QTreeWidgetItem& item) const
{
    if (m_strFilter.isEmpty())
        return true;
    for (int column = 0; column < columnCount(); ++column) {
        if (item.text(column).contains(m_strFilter, Qt::CaseInsensitive))
            return true;
    }
    return false;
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

// Searches hidden rows too; when several rows share the item data, the topmost is returned.
int CReportListCtrl::FindRow(qint64 itemData) const
{
    for (int row = 0; row < RowCount(); ++row) {
        if (ItemData(row) == itemData)
            return row;
    }
    return -1;
}

// An unknown row takes nothing out, and deleting null does nothing, but the selection is cleared
// all the same. No sort is queued, since removing a row leaves the others in order.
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
    // Read before the base class runs, because the view sets the current row in there.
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

// The base class paints first so that the text lies on top. In a scroll area the painter must be
// opened on the viewport, not on the widget.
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
