#pragma once

// A flat list widget of rows and columns, one record per row.

#include <QCollator>
#include <QTimer>
#include <QTreeWidget>

// Each row carries the record's identifier as its item data. Rows are addressed
// by position.
//
// The user may sort the rows by a click on a column header (again: the other
// way round) and narrow them with a filter text. Both are the view's alone:
// the records keep their order. They stay while rows are refilled and
// changed: the order and the filter are applied again once the running
// change is over (the next turn of the event loop), so the positions a
// caller got while filling stay right until it is done.
class CReportListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CReportListCtrl(QWidget* parent = nullptr);

    // Sets the column headers (and with them the number of columns).
    void SetColumnTexts(const QStringList& texts);
    void SetColumnText(int column, const QString& text);
    // Widens every column narrower than its header text needs (in the
    // language in force), so that no header is cut; wider ones stay. A
    // stretched last column keeps its header whole too (LastColumnKeeper).
    void FitColumnsToHeaders();
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment ColumnAlignment(int column) const;

    // A row as it is put in: its cells' texts from column 0, its item data.
    struct Row
    {
        QStringList cells;
        qint64 itemData = 0;
    };

    int RowCount() const { return topLevelItemCount(); }
    // Inserts a row at `position` with the text of column 0; returns its position.
    int InsertRow(int position, const QString& text, qint64 itemData);
    // Inserts a row at `position` with its cells' texts; returns its position.
    int InsertRow(int position, const QStringList& cells, qint64 itemData);
    // Every row replaced by `rows`, top to bottom, in one step: each row is
    // whole before the view sees it, so filling is linear in the rows (a
    // cell written into a row the view shows costs a search of the rows).
    void SetRows(const QList<Row>& rows);
    void SetCellText(int row, int column, const QString& text);
    // The row's cells from column 0 (the others keep their texts).
    void SetRowCells(int row, const QStringList& cells);
    QString CellText(int row, int column) const;
    // What a pointer resting on the cell shows; empty: nothing.
    void SetCellToolTip(int row, int column, const QString& text);
    QString CellToolTip(int row, int column) const;
    qint64 ItemData(int row) const;
    // The first row whose item data equals `itemData`, or -1.
    int FindRow(qint64 itemData) const;
    // Deletes the row; no row is selected afterwards.
    void DeleteRow(int row);
    void DeleteAllRows() { clear(); }

    // The first selected row, or -1.
    int SelectedRow() const;
    // Selects the row and makes it current; -1 clears the selection.
    void SelectRow(int row);
    // The rectangle of a cell in viewport coordinates, with the rows laid out.
    QRect CellRect(int row, int column) const;

    // The line an empty list shows, on what to do next; none when empty.
    void SetEmptyText(const QString& text);
    QString EmptyText() const { return m_strEmptyText; }
    // Whether the list shows its empty text now: it has one and no rows.
    bool ShowsEmptyText() const { return !m_strEmptyText.isEmpty() && RowCount() == 0; }
    // What the column sorts by instead of the cell's text (a date, say).
    void SetCellSortKey(int row, int column, const QVariant& key);
    // Sorts the rows by a column as a click on its header does.
    void SortByColumn(int column, Qt::SortOrder order);
    // The column the rows are sorted by, or -1 for the order they were put in.
    int SortColumn() const { return m_nSortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }
    // Shows only the rows with a cell holding `text` (any case); empty
    // shows every row. A selected row that is no longer shown is deselected.
    void SetFilterText(const QString& text);
    QString FilterText() const { return m_strFilter; }
    // No filter and no sorting; the next fill shows the records' own order.
    void ClearViewOrder();
    bool IsRowShown(int row) const;
    // Whether a row sorts before another by the sorted column.
    bool RowLessThan(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A row not yet in the list: its cells, item data and the columns' alignments.
    QTreeWidgetItem* MakeRow(const QStringList& cells, qint64 itemData) const;
    void OnHeaderClicked(int column);
    // The rows changed: order and filter again once the change is over.
    void ScheduleViewUpdate();
    // `keepSelected`: a selected row stays shown even if it does not match
    // (a record just added or renamed is not taken from under the user).
    void ApplyViewOrder(bool keepSelected);
    bool RowMatches(const QTreeWidgetItem& item) const;

    QList<Qt::Alignment> m_alignments;
    QString m_strEmptyText;
    int m_nSortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_strFilter;
    QCollator m_collator;
    QTimer m_viewTimer;
};
