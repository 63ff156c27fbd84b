#pragma once

#include <QTreeWidget>

// A flat list of rows and columns, one record per row: each row carries the
// record's identifier as its item data. Rows are addressed by position.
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

    int RowCount() const { return topLevelItemCount(); }
    // Inserts a row at `position` with the text of column 0; returns its position.
    int InsertRow(int position, const QString& text, qint64 itemData);
    void SetCellText(int row, int column, const QString& text);
    QString CellText(int row, int column) const;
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

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Qt::Alignment> m_alignments;
    QString m_strEmptyText;
};
