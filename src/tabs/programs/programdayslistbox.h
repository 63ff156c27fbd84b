#pragma once

// The programs tab's list of a program's days: a hand-drawn widget.

#include <QAbstractScrollArea>
#include <QList>
#include <QStringList>
#include <functional>

class QComboBox;

// One row of 20 pixels per day: on the left a grey label cell ("2 day"), on the
// right the entry chosen for the day (the rest text or a complex). The boundary
// between the two cells is placed at half the width when the list is first
// drawn and can be dragged with the mouse. One day is current: its label cell
// is darker. Clicking a day makes it current and opens a choice box over its
// right cell; a choice is stored only when the owner accepts it.
//
// Keys: Up and Down (Home, End) change the current day; Enter or F4 drops
// down its choice box, Escape closes it unchanged; Ctrl+Up and Ctrl+Down ask
// the owner to move the current day one place.
//
// The list knows nothing of programs: its rows are a label, the entries
// offered and the one shown. The owner builds them and applies the choices.
class CProgramDaysListBox : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 20;

    // Asked when the user picks another entry for `day`: `choice` is the
    // entry's position - 1 (-1 for the rest entry, k - 1 for entry k).
    // True when the owner stored it; otherwise the row keeps its entry.
    using ChoiceHandler = std::function<bool(int day, int choice)>;

    explicit CProgramDaysListBox(QWidget* parent = nullptr);

    void SetChoiceHandler(ChoiceHandler handler) { m_choiceHandler = std::move(handler); }

    // Appends a row: its label, the entries offered (entry 0 is the rest
    // text) and the position of the one shown.
    void AddItem(const QString& label, int choice, const QStringList& choices);
    // Removes every row; no day is current and the choice box is closed.
    // The boundary stays where it is.
    void RemoveAllItems();
    // The labels and rest texts from the dictionary again (after a language change).
    void Relabel();
    // Makes the day current as a click on it does: the list gets the focus
    // and the day's choice box opens. Nothing for a position out of range.
    void SelectItem(int index);
    // Makes the day current without opening its choice box (-1: none).
    void SetCurrentDay(int index);

    int Count() const { return int(m_items.size()); }
    // The current day, or -1.
    int CurrentDay() const { return m_nCurrent; }
    QString Label(int index) const;
    // The entry a row shows.
    QString ChoiceText(int index) const;
    int Choice(int index) const;
    // Shows another entry for a day (also in its open choice box), without
    // asking the owner: the day already has it.
    void SetChoice(int index, int choice);
    QStringList Choices(int index) const;

    // The boundary between the cells, in viewport pixels (placed on first use).
    int Divider();
    bool IsDragging() const { return m_bDragging; }
    // A row's rectangle in the viewport.
    QRect RowRect(int index) const;
    QComboBox* ChoiceBox() const { return m_pChoice; }
    bool IsChoiceOpen() const;

    // "3 day": a day's label, numbered from 1.
    static QString DayLabel(int number);

Q_SIGNALS:
    // The current day changed or its choice box closed: the owner brings
    // its buttons up to date.
    void currentChanged();
    // Ctrl+Up (-1) or Ctrl+Down (+1).
    void moveRequested(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item
    {
        QString label;
        int choice = 0;
        QStringList choices;
    };

    void DrawItem(QPainter& painter, int index, const QRect& rect, int divider);
    bool InGrabZone(int x);
    // The x range the boundary can be dragged in: the viewport narrowed by 10 pixels.
    int ClampDragX(int x) const;
    void KeepCursorInside(const QPoint& viewportPos);
    void BeginDrag(int x);
    void EndDrag(int x);
    int RowAt(int y) const;
    // A click on a day, or SelectItem: it becomes current and its choice box opens.
    void OnSelChange(int index);
    void OpenChoiceBox(bool dropDown);
    void PlaceChoiceBox();
    // Closes the choice box; the list keeps the focus it had.
    void CloseChoiceBox();
    // Closed by the user (Escape, leaving it): the owner is told.
    void ChoiceBoxLeft();
    void OnChoice(int entry);
    void EnsureVisible(int index);
    void UpdateScrollRange();

    QList<Item> m_items;
    ChoiceHandler m_choiceHandler;
    QComboBox* m_pChoice;
    int m_nCurrent = -1;
    int m_nDivider = 0; // 0: not placed yet
    int m_nDragX = 0;
    bool m_bDragging = false;
    // The choice box was dropped down from the list's keys: closing the
    // dropped list closes the box and gives the list the focus back.
    bool m_bDroppedByKey = false;
    bool m_bClosingChoice = false;
};
