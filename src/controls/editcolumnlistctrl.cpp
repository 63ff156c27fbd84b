#include "editcolumnlistctrl.h"

#include "notifyerendedititem.h"
#include "rowhighlightdelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

CEditColumnListCtrl::CEditColumnListCtrl(NotifyerEndEditItem* notifyer, int firstEditColumn,
                                         QWidget* parent)
    : CReportListCtrl(parent), m_pNotifyer(notifyer), m_nFirstEditCol(firstEditColumn)
{
    // The selection is drawn across the whole row: in the highlight colour
    // while the list has the focus, dimmed while it has not, and not at all
    // while a cell of it is being edited.
    CRowHighlightDelegate::Install(this, [this](int row) {
        using H = CRowHighlightDelegate::Highlight;
        const QTreeWidgetItem* item = topLevelItem(row);
        if (!item || !item->isSelected())
            return H::None;
        if (hasFocus() && currentItem() == item)
            return H::Focused;
        return m_nEditCol == -1 ? H::Unfocused : H::None;
    });
}

CEditColumnListCtrl::~CEditColumnListCtrl()
{
    m_pNotifyer = nullptr; // nobody to tell while the window goes
}

void CEditColumnListCtrl::mousePressEvent(QMouseEvent* event)
{
    EndEdit();
    CReportListCtrl::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton)
        BeginEdit(index.row(), index.column());
}

void CEditColumnListCtrl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool opens = key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Only a row the user can see as chosen: the view makes a row current
    // without selecting it when it gets the focus, and that row is not drawn.
    QTreeWidgetItem* item = currentItem();
    if (item && !item->isSelected())
        item = nullptr;
    if (!opens || !item || m_nEditCol != -1 || m_nFirstEditCol >= columnCount()) {
        CReportListCtrl::keyPressEvent(event);
        return;
    }
    const int column = currentColumn() >= m_nFirstEditCol ? currentColumn() : m_nFirstEditCol;
    BeginEdit(indexOfTopLevelItem(item), column);
    event->accept();
}

QModelIndex CEditColumnListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || (action != MoveLeft && action != MoveRight))
        return CReportListCtrl::moveCursor(action, modifiers);
    // Rows are selected whole, so the view would only scroll sideways.
    const int step = action == MoveRight ? 1 : -1;
    return current.siblingAtColumn(qBound(0, current.column() + step, columnCount() - 1));
}

void CEditColumnListCtrl::BeginEdit(int row, int column)
{
    if (column < m_nFirstEditCol || !m_pNotifyer)
        return;
    if (!m_pNotifyer->CanEditItem(row, column, ItemData(row)))
        return;

    m_pEdit = new QLineEdit(viewport());
    m_pEdit->setObjectName(QStringLiteral("cellEdit"));
    m_pEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_pEdit));
    m_pEdit->setMaxLength(3);
    m_pEdit->setGeometry(CellRect(row, column).adjusted(0, -2, 0, 2));
    m_pEdit->setText(CellText(row, column));
    m_pEdit->selectAll();
    m_pEdit->installEventFilter(this);
    m_nEditRow = row;
    m_nEditCol = column;
    m_pEdit->show();
    m_pEdit->setFocus(Qt::MouseFocusReason);
    viewport()->update();
}

bool CEditColumnListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                EndEdit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            EndEdit();
        }
    }
    return CReportListCtrl::eventFilter(watched, event);
}

void CEditColumnListCtrl::EndEdit()
{
    if (m_nEditCol == -1 || m_bEnding)
        return;
    m_bEnding = true;
    QString text = m_pEdit->text();
    if (text.isEmpty())
        text = QStringLiteral("0");
    const int row = m_nEditRow;
    const int column = m_nEditCol;
    const bool boxHadFocus = m_pEdit->hasFocus();
    SetCellText(row, column, text);
    if (m_pNotifyer)
        m_pNotifyer->EndEditItem(row, column, ItemData(row), text);

    m_nEditCol = -1;
    m_nEditRow = -1;
    m_pEdit->removeEventFilter(this);
    m_pEdit->hide();
    m_pEdit->deleteLater();
    m_pEdit = nullptr;
    clearSelection();
    setCurrentItem(nullptr);
    if (boxHadFocus)
        setFocus(Qt::OtherFocusReason);
    m_bEnding = false;
    viewport()->update();
}
