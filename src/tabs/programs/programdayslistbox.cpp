#include "programdayslistbox.h"

#include "controls/notifyserver.h"
#include "lang/langdictionary.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>

namespace {

// The label cells are light grey whatever the palette, as the day plan has
// always looked.
const QColor kLabelCell(192, 192, 192);
// Half the width of the zone around the boundary in which a press grabs it.
constexpr int kGrabZone = 5;
// How far from the left and right edges a dragged boundary must stay.
constexpr int kDragMargin = 10;

// Ctrl+Up asks to move the current day one place earlier (-1), Ctrl+Down one
// place later (+1); any other key 0.
// The keys that move between the days.
bool IsDayKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
           key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

int MoveDelta(const QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return 0;
    if (event->key() == Qt::Key_Up)
        return -1;
    return event->key() == Qt::Key_Down ? 1 : 0;
}

} // namespace

CProgramDaysListBox::CProgramDaysListBox(QWidget* parent)
    : QAbstractScrollArea(parent), m_pChoice(new QComboBox(viewport()))
{
    setObjectName(QStringLiteral("daysList"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(RowHeight);
    viewport()->setMouseTracking(true); // the resize cursor over the boundary

    m_pChoice->setObjectName(QStringLiteral("choiceBox"));
    m_pChoice->hide();
    m_pChoice->installEventFilter(this);
    // The dropped list is a window of its own; its closing is watched.
    m_pChoice->view()->window()->installEventFilter(this);
    connect(m_pChoice, &QComboBox::activated, this, &CProgramDaysListBox::OnChoice);
}

QString CProgramDaysListBox::DayLabel(int number)
{
    return QStringLiteral("%1 ").arg(number) + LangText("PROGRAM_DAY_METRIC");
}

void CProgramDaysListBox::AddItem(const QString& label, int choice, const QStringList& choices)
{
    m_items.append(Item{label, choice, choices});
    UpdateScrollRange();
    viewport()->update();
}

void CProgramDaysListBox::RemoveAllItems()
{
    CloseChoiceBox();
    m_items.clear();
    m_nCurrent = -1;
    UpdateScrollRange();
    viewport()->update();
}

void CProgramDaysListBox::Relabel()
{
    const QString rest = LangText("PROGRAM_DAY_RELAX");
    for (int i = 0; i < Count(); ++i) {
        Item& item = m_items[i];
        item.label = DayLabel(i + 1);
        if (!item.choices.isEmpty())
            item.choices[0] = rest;
    }
    if (IsChoiceOpen() && m_pChoice->count() > 0)
        m_pChoice->setItemText(0, rest);
    viewport()->update();
}

void CProgramDaysListBox::SelectItem(int index)
{
    if (index < 0 || index >= Count())
        return;
    // A hidden list (its tab is not shown) does not take the keyboard away
    // from the tab that is.
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
    OnSelChange(index);
}

void CProgramDaysListBox::SetCurrentDay(int index)
{
    if (index < -1 || index >= Count())
        return;
    m_nCurrent = index;
    EnsureVisible(index);
    Q_EMIT currentChanged();
    viewport()->update();
}

QString CProgramDaysListBox::Label(int index) const
{
    return index >= 0 && index < Count() ? m_items.at(index).label : QString();
}

QString CProgramDaysListBox::ChoiceText(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    const Item& item = m_items.at(index);
    return item.choices.value(item.choice);
}

int CProgramDaysListBox::Choice(int index) const
{
    return index >= 0 && index < Count() ? m_items.at(index).choice : -1;
}

QStringList CProgramDaysListBox::Choices(int index) const
{
    return index >= 0 && index < Count() ? m_items.at(index).choices : QStringList();
}

// Placed at half the width the first time the list is on screen, and from
// then on only moved by dragging.
int CProgramDaysListBox::Divider()
{
    if (m_nDivider == 0) {
        const int half = viewport()->width() / 2;
        if (!isVisible())
            return half;
        m_nDivider = half;
    }
    return m_nDivider;
}

QRect CProgramDaysListBox::RowRect(int index) const
{
    return QRect(0, index * RowHeight - verticalScrollBar()->value(), viewport()->width(),
                 RowHeight);
}

bool CProgramDaysListBox::IsChoiceOpen() const
{
    return !m_pChoice->isHidden();
}

void CProgramDaysListBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const int divider = Divider();
    for (int i = 0; i < Count(); ++i) {
        const QRect row = RowRect(i);
        if (row.intersects(event->rect()))
            DrawItem(painter, i, row, divider);
    }
    if (m_bDragging) {
        // The line that follows the mouse inverts what lies under it.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(QRect(m_nDragX, 0, 1, viewport()->height()), Qt::black);
    }
}

// The label cell ends one pixel before the boundary; the choice cell starts
// on it. The label cell is filled, the choice cell shows the list's ground.
void CProgramDaysListBox::DrawItem(QPainter& painter, int index, const QRect& rect, int divider)
{
    const Item& item = m_items.at(index);
    const QRect label(rect.left(), rect.top(), divider - 1 - rect.left(), rect.height());
    const QRect choice(divider, rect.top(), rect.right() + 1 - divider, rect.height());
    const QPalette& colours = palette();
    const bool current = index == m_nCurrent;
    painter.fillRect(label, current ? colours.color(QPalette::Dark) : kLabelCell);

    // Sunken edges: the lit side of a groove along the bottom of both cells
    // and the right of the label cell.
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(label.bottomLeft(), label.bottomRight());
    painter.drawLine(label.topRight(), label.bottomRight());
    painter.drawLine(choice.bottomLeft(), choice.bottomRight());
    painter.setPen(colours.color(QPalette::Midlight));
    painter.drawLine(label.left(), label.bottom() - 1, label.right() - 1, label.bottom() - 1);
    painter.drawLine(label.right() - 1, label.top(), label.right() - 1, label.bottom() - 1);
    painter.drawLine(choice.left(), choice.bottom() - 1, choice.right(), choice.bottom() - 1);

    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(label.adjusted(3, 3, -3, 3), flags, item.label);
    painter.drawText(choice.adjusted(3, 3, 3, 3), flags, item.choices.value(item.choice));

    // Where the keyboard is: the current day of the list that has the focus.
    if (current && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = label.adjusted(1, 1, -2, -2);
        focus.backgroundColor = colours.color(QPalette::Dark);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool CProgramDaysListBox::InGrabZone(int x)
{
    return qAbs(x - Divider()) <= kGrabZone;
}

int CProgramDaysListBox::ClampDragX(int x) const
{
    return qBound(kDragMargin, x, viewport()->width() - kDragMargin);
}

// While the boundary is dragged the mouse pointer stays over the list,
// narrowed by the margin on the left and on the right.
void CProgramDaysListBox::KeepCursorInside(const QPoint& viewportPos)
{
    const QPoint inside(ClampDragX(viewportPos.x()),
                        qBound(0, viewportPos.y(), viewport()->height() - 1));
    if (inside != viewportPos)
        QCursor::setPos(viewport()->mapToGlobal(inside));
}

void CProgramDaysListBox::BeginDrag(int x)
{
    viewport()->setCursor(Qt::SplitHCursor);
    CloseChoiceBox();
    m_bDragging = true;
    m_nDragX = ClampDragX(x);
    viewport()->update();
}

void CProgramDaysListBox::EndDrag(int x)
{
    m_bDragging = false;
    m_nDivider = ClampDragX(x);
    viewport()->update();
}

int CProgramDaysListBox::RowAt(int y) const
{
    const int position = y + verticalScrollBar()->value();
    if (position < 0)
        return -1;
    const int row = position / RowHeight;
    return row < Count() ? row : -1;
}

// A press near the boundary grabs it and selects nothing; any other press
// waits for its release, which picks the day under the mouse.
void CProgramDaysListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int x = event->position().toPoint().x();
    m_bDragging = false;
    if (InGrabZone(x))
        BeginDrag(x);
    event->accept();
}

void CProgramDaysListBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_bDragging) {
        KeepCursorInside(pos);
        m_nDragX = ClampDragX(pos.x());
        viewport()->update();
    } else if (InGrabZone(pos.x())) {
        viewport()->setCursor(Qt::SplitHCursor);
    } else {
        viewport()->unsetCursor();
    }
    event->accept();
}

// Released below the last day: no day is current and no choice box opens.
void CProgramDaysListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (m_bDragging)
        EndDrag(pos.x());
    else
        OnSelChange(RowAt(pos.y()));
    event->accept();
}

void CProgramDaysListBox::keyPressEvent(QKeyEvent* event)
{
    if (const int delta = MoveDelta(event)) {
        Q_EMIT moveRequested(delta);
        return;
    }
    if (Count() == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int last = Count() - 1;
    switch (event->key()) {
    case Qt::Key_Up:
        SetCurrentDay(qMax(0, m_nCurrent - 1));
        break;
    case Qt::Key_Down:
        SetCurrentDay(qMin(last, m_nCurrent + 1));
        break;
    case Qt::Key_Home:
        SetCurrentDay(0);
        break;
    case Qt::Key_End:
        SetCurrentDay(last);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        if (m_nCurrent >= 0)
            OpenChoiceBox(true);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        break;
    }
}

void CProgramDaysListBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CProgramDaysListBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void CProgramDaysListBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
    if (IsChoiceOpen() && m_nCurrent >= 0)
        PlaceChoiceBox();
}

void CProgramDaysListBox::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy); // the open choice box moves with its row
}

bool CProgramDaysListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChoice) {
        if (event->type() == QEvent::KeyPress) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (keyEvent->key() == Qt::Key_Escape) {
                ChoiceBoxLeft();
                return true;
            }
            if (const int delta = MoveDelta(keyEvent)) {
                // Moving a day leaves the choice closed and the keys with the days.
                CloseChoiceBox();
                Q_EMIT moveRequested(delta);
                return true;
            }
            // A closed box would change the day's complex on an arrow key:
            // the arrows go on moving between the days, and only a pick in
            // the dropped list changes a day.
            if (IsDayKey(keyEvent->key()) && !m_pChoice->view()->isVisible()) {
                ChoiceBoxLeft();
                keyPressEvent(const_cast<QKeyEvent*>(keyEvent));
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Its own dropped list, or a message box, takes the focus only for a while.
            const auto* focus = static_cast<QFocusEvent*>(event);
            const QWidget* to = QApplication::focusWidget();
            const bool toItsList = to && to->window() == m_pChoice->view()->window();
            if (!m_bClosingChoice && IsChoiceOpen() && !toItsList && EndsFieldEdit(focus->reason()))
                ChoiceBoxLeft();
        }
    } else if (event->type() == QEvent::Wheel && watched == m_pChoice) {
        return true; // the wheel scrolls the days, it never picks a complex
    } else if (event->type() == QEvent::Hide && watched == m_pChoice->view()->window()) {
        if (m_bDroppedByKey)
            ChoiceBoxLeft();
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CProgramDaysListBox::OnSelChange(int index)
{
    m_nCurrent = index;
    EnsureVisible(index);
    Q_EMIT currentChanged();
    viewport()->update();
    if (m_nCurrent == -1)
        return;
    OpenChoiceBox(false);
}

void CProgramDaysListBox::OpenChoiceBox(bool dropDown)
{
    const Item& item = m_items.at(m_nCurrent);
    PlaceChoiceBox();
    {
        const QSignalBlocker blocker(m_pChoice);
        m_pChoice->clear();
        m_pChoice->addItems(item.choices);
        m_pChoice->setCurrentIndex(item.choice);
    }
    m_bDroppedByKey = dropDown;
    m_pChoice->show();
    if (isVisible())
        m_pChoice->setFocus(Qt::OtherFocusReason);
    if (dropDown)
        m_pChoice->showPopup();
}

void CProgramDaysListBox::PlaceChoiceBox()
{
    QRect cell = RowRect(m_nCurrent);
    cell.setLeft(Divider());
    m_pChoice->setGeometry(cell);
}

void CProgramDaysListBox::CloseChoiceBox()
{
    if (!IsChoiceOpen())
        return;
    m_bDroppedByKey = false;
    // Hiding the box that has the focus would pass the focus on to the next
    // widget of the window: it goes back to the list instead.
    if (m_pChoice->hasFocus() || m_pChoice->view()->hasFocus()) {
        m_bClosingChoice = true;
        setFocus(Qt::OtherFocusReason);
        m_bClosingChoice = false;
    }
    if (m_pChoice->view()->isVisible())
        m_pChoice->hidePopup();
    m_pChoice->hide();
    viewport()->update();
}

void CProgramDaysListBox::ChoiceBoxLeft()
{
    CloseChoiceBox();
    Q_EMIT currentChanged();
}

// The user picked an entry. Only another entry than the one shown is a
// change; the owner stores it or refuses it, and a refused entry is not shown.
void CProgramDaysListBox::OnChoice(int entry)
{
    const int day = m_nCurrent;
    if (day < 0 || day >= Count() || entry < 0 || entry == m_items.at(day).choice)
        return;
    const bool stored = m_choiceHandler && m_choiceHandler(day, entry - 1);
    if (day >= Count())
        return;
    if (stored) {
        m_items[day].choice = entry;
    } else {
        const QSignalBlocker blocker(m_pChoice);
        m_pChoice->setCurrentIndex(m_items.at(day).choice);
    }
    viewport()->update();
}

void CProgramDaysListBox::EnsureVisible(int index)
{
    if (index < 0)
        return;
    QScrollBar* bar = verticalScrollBar();
    const int top = index * RowHeight;
    const int height = viewport()->height();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + RowHeight > bar->value() + height)
        bar->setValue(top + RowHeight - height);
}

void CProgramDaysListBox::UpdateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    const int height = viewport()->height();
    bar->setPageStep(height);
    bar->setRange(0, qMax(0, Count() * RowHeight - height));
}
