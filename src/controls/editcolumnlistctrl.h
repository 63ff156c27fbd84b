#pragma once

#include "reportlistctrl.h"

class NotifyerEndEditItem;
class QLineEdit;

// A list whose number cells are edited in place: one click on an editable
// cell opens a box on it at once (digits only, at most three). The owner
// decides whether a cell may be edited and stores the value when the edit
// ends; an emptied box is stored as "0", and Escape stores too. After an
// edit the row is no longer selected. Without a mouse, Left and Right move
// the current column along the selected row, and F2 or Enter opens the edit
// on that row: in the current column when that one is editable, else in the
// first editable column.
class CEditColumnListCtrl : public CReportListCtrl
{
    Q_OBJECT

public:
    // Columns before `firstEditColumn` are never edited.
    CEditColumnListCtrl(NotifyerEndEditItem* notifyer, int firstEditColumn,
                        QWidget* parent = nullptr);
    ~CEditColumnListCtrl() override;

    // The column of the open edit, or -1.
    int EditColumn() const { return m_nEditCol; }
    // The open box, or null.
    QLineEdit* EditBox() const { return m_pEdit; }
    // Ends an open edit as if the box had lost the focus.
    void EndEdit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BeginEdit(int row, int column);

    NotifyerEndEditItem* m_pNotifyer;
    int m_nFirstEditCol;
    int m_nEditCol = -1;
    int m_nEditRow = -1;
    QLineEdit* m_pEdit = nullptr;
    bool m_bEnding = false;
};
