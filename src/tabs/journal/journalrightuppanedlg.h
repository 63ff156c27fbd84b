#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;

// The calendar pane of the journal tab: a month calendar of fixed size,
// centred in the pane. The date selected in it is the date whose training
// the day pane shows. Paging to another month moves the selection along to
// the same day of that month (the last day where the month is shorter), so
// the day pane always follows what the calendar shows.
class CJournalRightUpPaneDlg : public QWidget
{
    Q_OBJECT

public:
    // The calendar starts on `today`.
    explicit CJournalRightUpPaneDlg(QDate today, QWidget* parent = nullptr);

    QCalendarWidget* Calendar() const { return m_pCalendar; }
    QDate SelectedDate() const;

Q_SIGNALS:
    // Another date was selected, by a click, a key or by paging.
    void dateSelected();

private:
    void OnPageChanged(int year, int month);

    QCalendarWidget* m_pCalendar;
};
