#pragma once

// A list widget whose number cells are edited in place.

#include "reportlistctrl.h"

#include <QHash>

class NotifyerEndEditItem;
class QLineEdit;

// The list always has a current cell, on an editable row and column, framed and
// with its column's header marked while the list has the focus; the owner
// decides which rows can be edited at all. With the mouse, one click on an
// editable cell opens a box on it at once. With the keyboard: Up and Down move
// between editable rows (skipping the others), Left and Right one editable
// column; F2, Enter or a digit opens the box on the current cell (a digit
// replaces its text). In the box, Enter stores and goes to the same column of
// the next row, Tab stores and goes to the next editable cell in reading order,
// Shift+Tab to the one before, Escape cancels without storing; leaving the box
// by a click stores. An emptied box is stored as "0". A box takes at most three
// digits, and in a weight column two decimals after a separator. Space on a row
// is handed to the owner (spacePressed). The owner decides whether a cell may
// be edited and stores the value when the edit ends.
class CEditColumnListCtrl : public CReportListCtrl
{
    Q_OBJECT

public:
    // Columns before `firstEditColumn` are never edited.
    CEditColumnListCtrl(NotifyerEndEditItem* notifyer, int firstEditColumn,
                        QWidget* parent = nullptr);
    ~CEditColumnListCtrl() override;

    // The column holds weights: besides three digits, a decimal separator
    // ('.' or the language's) and two more digits.
    void SetDecimalColumn(int column) { m_decimalColumns.append(column); }
    // The column's box takes what `pattern` matches, at most `maxLength`
    // characters, instead of three digits.
    void SetColumnInput(int column, const QString& pattern, int maxLength)
    {
        m_inputs.insert(column, {pattern, maxLength});
    }

    // The column of the open edit, or -1.
    int EditColumn() const { return m_nEditCol; }
    // The open box, or null.
    QLineEdit* EditBox() const { return m_pEdit; }
    // Ends an open edit as if the box had lost the focus: the text is stored.
    void EndEdit();

    // The current cell: its row (-1 when none) and its editable column.
    int CurrentRow() const;
    int CurrentColumn() const;
    // Makes a cell current (and its row selected); a column before the first
    // editable one means the first editable one.
    void SetCurrentCell(int row, int column);
    // The editable row after (or before, `step` -1) `row`, or -1.
    int NextEditableRow(int row, int step) const;

Q_SIGNALS:
    // Space was pressed on the current row (no edit open).
    void spacePressed(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class After
    {
        Stay,
        NextRow,
        NextCell,
        PreviousCell
    };
    bool IsEditableRow(int row) const;
    bool IsCurrentCell(const QModelIndex& index) const;
    bool MoveWithKey(int key);
    void MoveAfterEdit(int row, int column, After after);
    // Opens the box on the cell; `typed` replaces its text when not empty.
    void BeginEdit(int row, int column, const QString& typed = QString());
    bool HandleEditKey(int key, Qt::KeyboardModifiers modifiers);
    void CancelEdit();
    void CloseBox();
    void MarkHeader();

    NotifyerEndEditItem* m_pNotifyer;
    int m_nFirstEditCol;
    int m_nEditCol = -1;
    int m_nEditRow = -1;
    int m_nMarkedCol = -1;
    QList<int> m_decimalColumns;
    struct Input
    {
        QString pattern;
        int maxLength = 0;
    };
    QHash<int, Input> m_inputs;
    QLineEdit* m_pEdit = nullptr;
    bool m_bEnding = false;
};
