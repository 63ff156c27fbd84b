/*
 * Edits cells in place by laying a QLineEdit over the cell. A click or key leads to BeginEdit,
 * which asks the notifier and opens the box; the box's keys and its loss of focus come back
 * through eventFilter. EndEdit then writes the cell, closes the box and tells the notifier, while
 * CancelEdit just closes it. Painting, key handling and focus handling read m_nEditCol to know
 * whether a box is open: -1 means none.
 */
#include "editcolumnlistctrl.h"

#include "lang/langlocale.h"
#include "notifyerendedititem.h"
#include "rowhighlightdelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

CEditColumnListCtrl::CEditColumnListCtrl(NotifyerEndEditItem* notifyer, int firstEditColumn,
                                         QWidget* parent)
    : CReportListCtrl(parent), m_pNotifyer(notifyer), m_nFirstEditCol(firstEditColumn)
{
    // The selection is drawn across the whole row: in the highlight colour
    // while the list has the focus, dimmed while it has not, and not at all
    // while a cell of it is being edited. The current cell is framed while
    // the list has the focus, so the keys' target is always in sight.
    CRowHighlightDelegate::Install(
        this,
        [this](int row) {
            using H = CRowHighlightDelegate::Highlight;
            const QTreeWidgetItem* item = topLevelItem(row);
            if (!item || !item->isSelected())
                return H::None;
            if (hasFocus() && currentItem() == item)
                return H::Focused;
            return m_nEditCol == -1 ? H::Unfocused : H::None;
        },
        [this](const QModelIndex& index) { return hasFocus() && IsCurrentCell(index); });
}

CEditColumnListCtrl::~CEditColumnListCtrl()
{
    m_pNotifyer = nullptr; // nobody to tell while the window goes
}

// A current item that is not selected counts as no current row, since Qt can make a row current
// without selecting it.
int CEditColumnListCtrl::CurrentRow() const
{
    QTreeWidgetItem* item = currentItem();
    return item && item->isSelected() ? indexOfTopLevelItem(item) : -1;
}

// Pulls Qt's current column into the editable range: with columns 2 to 4 editable, 0 gives 2. The
// inner qMax keeps the upper bound from falling below the lower one when the list has no editable
// column.
int CEditColumnListCtrl::CurrentColumn() const
{
    return qBound(m_nFirstEditCol, currentColumn(), qMax(m_nFirstEditCol, columnCount() - 1));
}

bool CEditColumnListCtrl::IsCurrentCell(const QModelIndex& index) const
{
    return m_nEditCol == -1 && index.row() == CurrentRow() && index.column() == CurrentColumn();
}

bool CEditColumnListCtrl::IsEditableRow(int row) const
{
    return m_pNotifyer && row >= 0 && row < RowCount() &&
           m_pNotifyer->IsEditableRow(row, ItemData(row));
}

// The search begins one step past `row`, so the start may lie just outside the list: -1 with step
// 1 tries row 0 first, RowCount() with step -1 the last row. `step` must not be 0, which would
// stay on the same row.
int CEditColumnListCtrl::NextEditableRow(int row, int step) const
{
    for (int next = row + step; next >= 0 && next < RowCount(); next += step) {
        if (IsEditableRow(next))
            return next;
    }
    return -1;
}

void CEditColumnListCtrl::SetCurrentCell(int row, int column)
{
    QTreeWidgetItem* item = topLevelItem(row);
    // A `row` of -1, as NextEditableRow gives when it finds nothing, lands here and leaves the
    // list with no current cell.
    if (!item) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    column = qBound(m_nFirstEditCol, column, qMax(m_nFirstEditCol, columnCount() - 1));
    setCurrentItem(item, column);
    item->setSelected(true);
    scrollToItem(item);
    MarkHeader();
    viewport()->update();
}

void CEditColumnListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Stores an open edit before the press is looked up: the owner may refill the list in
    // response, and the index must belong to the rows as they are then.
    EndEdit();
    CReportListCtrl::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton)
        BeginEdit(index.row(), index.column());
}

void CEditColumnListCtrl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int row = CurrentRow();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (m_nEditCol != -1 || m_nFirstEditCol >= columnCount()) {
        CReportListCtrl::keyPressEvent(event);
    } else if (plain && MoveWithKey(key)) {
        event->accept();
    } else if (row >= 0 && plain && key == Qt::Key_Space) {
        Q_EMIT spacePressed(row);
        event->accept();
    } else if (row >= 0 && (key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        BeginEdit(row, CurrentColumn());
        event->accept();
    } else if (row >= 0 && plain && event->text().size() == 1 && event->text().at(0).isDigit()) {
        BeginEdit(row, CurrentColumn(), event->text());
        event->accept();
    } else {
        CReportListCtrl::keyPressEvent(event);
    }
}

// Up and Down go between the rows that can be edited, Left and Right
// between the editable columns; the other rows and columns are never current.
bool CEditColumnListCtrl::MoveWithKey(int key)
{
    const int row = CurrentRow();
    int target = row;
    int column = CurrentColumn();
    switch (key) {
    case Qt::Key_Up:
        target = row < 0 ? NextEditableRow(-1, 1) : NextEditableRow(row, -1);
        break;
    case Qt::Key_Down:
        target = NextEditableRow(row, 1);
        break;
    case Qt::Key_Home:
        target = NextEditableRow(-1, 1);
        break;
    case Qt::Key_End:
        target = NextEditableRow(RowCount(), -1);
        break;
    case Qt::Key_Left:
        // May step out of the editable range, as Right may at the other end; SetCurrentCell brings
        // it back.
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    default:
        return false;
    }
    // At the first or last editable row the search gives -1 and the current cell stays. The key
    // still counts as handled, so the base class does not move to a row that is not editable.
    if (target >= 0)
        SetCurrentCell(target, column);
    return true;
}

void CEditColumnListCtrl::focusInEvent(QFocusEvent* event)
{
    CReportListCtrl::focusInEvent(event);
    // The keys always have a cell to work on: the first editable one when
    // none was chosen yet.
    if (CurrentRow() < 0 && m_nEditCol == -1)
        SetCurrentCell(NextEditableRow(-1, 1), m_nFirstEditCol);
    MarkHeader();
}

void CEditColumnListCtrl::focusOutEvent(QFocusEvent* event)
{
    CReportListCtrl::focusOutEvent(event);
    // When the focus goes to the list's own box, m_pEdit is set already, so the underline stays.
    MarkHeader();
}

void CEditColumnListCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CReportListCtrl::currentChanged(current, previous);
    MarkHeader();
    viewport()->update();
}

// The current column's header is underlined while the list (or its box) has
// the focus; underlining never changes the width the header text needs.
void CEditColumnListCtrl::MarkHeader()
{
    const bool focused = hasFocus() || m_pEdit;
    const int column = focused && CurrentRow() >= 0 ? CurrentColumn() : -1;
    if (column == m_nMarkedCol)
        return;
    QTreeWidgetItem* header = headerItem();
    if (m_nMarkedCol >= 0 && m_nMarkedCol < columnCount())
        header->setData(m_nMarkedCol, Qt::FontRole, QVariant());
    if (column >= 0) {
        QFont font = this->header()->font();
        font.setUnderline(true);
        header->setData(column, Qt::FontRole, font);
    }
    m_nMarkedCol = column;
}

// Callers see to it that no box is open, since a second one would replace m_pEdit and leave the
// first on screen. The owner is asked before the current cell or the edit state is touched here.
void CEditColumnListCtrl::BeginEdit(int row, int column, const QString& typed)
{
    if (column < m_nFirstEditCol || !m_pNotifyer)
        return;
    if (!m_pNotifyer->CanEditItem(row, column, ItemData(row)))
        return;

    SetCurrentCell(row, column);
    m_pEdit = new QLineEdit(viewport());
    m_pEdit->setObjectName(QStringLiteral("cellEdit"));
    QString pattern = QStringLiteral("[0-9]{0,3}");
    if (m_decimalColumns.contains(column)) {
        // Escaped because a bare "." in a pattern matches any character. The whole decimal part is
        // optional: "82", "82." and "82.55" pass, "82.555" does not.
        const QString separator = QRegularExpression::escape(LangLocale::Current().decimalPoint());
        pattern += QStringLiteral("(?:(?:\\.|,|%1)[0-9]{0,2})?").arg(separator);
    }
    int maxLength = m_decimalColumns.contains(column) ? 7 : 3;
    if (const auto input = m_inputs.constFind(column); input != m_inputs.cend()) {
        pattern = input->pattern;
        maxLength = input->maxLength;
    }
    m_pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), m_pEdit));
    m_pEdit->setMaxLength(maxLength);
    m_pEdit->setGeometry(CellRect(row, column).adjusted(0, -2, 0, 2));
    if (typed.isEmpty()) {
        m_pEdit->setText(CellText(row, column));
        m_pEdit->selectAll();
    } else {
        m_pEdit->setText(typed);
    }
    m_pEdit->installEventFilter(this);
    // Set before the box takes the focus: the list's focus and paint code run on that change and
    // must find the edit open.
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
            const auto* key = static_cast<QKeyEvent*>(event);
            if (HandleEditKey(key->key(), key->modifiers()))
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            // The box is deleted later, not here, so `watched` is still valid for the call below.
            EndEdit();
        }
    }
    return CReportListCtrl::eventFilter(watched, event);
}

// The keys that end an edit in the box, and where each one goes next.
bool CEditColumnListCtrl::HandleEditKey(int key, Qt::KeyboardModifiers modifiers)
{
    After after = After::Stay;
    switch (key) {
    case Qt::Key_Escape:
        CancelEdit();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        after = After::NextRow;
        break;
    case Qt::Key_Tab:
        after = modifiers & Qt::ShiftModifier ? After::PreviousCell : After::NextCell;
        break;
    case Qt::Key_Backtab:
        after = After::PreviousCell;
        break;
    default:
        return false;
    }
    const int row = m_nEditRow;
    const int column = m_nEditCol;
    EndEdit();
    MoveAfterEdit(row, column, after);
    return true;
}

void CEditColumnListCtrl::MoveAfterEdit(int row, int column, After after)
{
    const int lastColumn = columnCount() - 1;
    int next = row;
    switch (after) {
    case After::Stay:
        break;
    case After::NextRow:
        next = NextEditableRow(row, 1);
        break;
    case After::NextCell:
        // With columns 2 to 4 editable, Tab in column 3 goes to 4, and in column 4 to column 2 of
        // the next editable row.
        if (column < lastColumn) {
            ++column;
        } else if ((next = NextEditableRow(row, 1)) >= 0) {
            column = m_nFirstEditCol;
        }
        break;
    case After::PreviousCell:
        if (column > m_nFirstEditCol) {
            --column;
        } else if ((next = NextEditableRow(row, -1)) >= 0) {
            column = lastColumn;
        }
        break;
    }
    // When there is no row to go to, `next` is -1 and the current cell stays in the edited row.
    // The target is made current without opening a box on it.
    SetCurrentCell(next >= 0 ? next : row, next >= 0 ? column : CurrentColumn());
}

void CEditColumnListCtrl::EndEdit()
{
    // m_bEnding blocks a second run while the first is under way, for instance when the owner's
    // answer makes the focus move.
    if (m_nEditCol == -1 || m_bEnding)
        return;
    m_bEnding = true;
    QString text = m_pEdit->text();
    if (text.isEmpty())
        text = QStringLiteral("0");
    const int row = m_nEditRow;
    const int column = m_nEditCol;
    // This at most queues a re-sort, so `row` still names the same row when the owner is told
    // below.
    SetCellText(row, column, text);
    CloseBox();
    // The owner hears of the value last: it may refill the list or move the
    // current cell, and nothing here undoes that.
    if (m_pNotifyer)
        m_pNotifyer->EndEditItem(row, column, ItemData(row), text);
    m_bEnding = false;
}

// Escape: the cell keeps its value and the owner hears nothing.
void CEditColumnListCtrl::CancelEdit()
{
    if (m_nEditCol == -1 || m_bEnding)
        return;
    m_bEnding = true;
    CloseBox();
    m_bEnding = false;
}

void CEditColumnListCtrl::CloseBox()
{
    // Asked before hide(), which takes the focus away.
    const bool boxHadFocus = m_pEdit->hasFocus();
    m_nEditCol = -1;
    m_nEditRow = -1;
    // Removed before hiding, or the box's FocusOut would come back through eventFilter as another
    // end of the edit.
    m_pEdit->removeEventFilter(this);
    m_pEdit->hide();
    // The call can come from inside the box's own key or focus event, so the box must outlive that
    // event.
    m_pEdit->deleteLater();
    m_pEdit = nullptr;
    if (boxHadFocus)
        setFocus(Qt::OtherFocusReason);
    MarkHeader();
    viewport()->update();
}
