#pragma once

// The journal tab's calendar pane: a widget, not a dialog.

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class TrainingMarks;

// A month calendar of fixed size, centred in the pane. The date selected in it
// is the date whose training the day pane shows. Paging to another month moves
// the selection along to the same day of that month (the last day where the
// month is shorter), so the day pane always follows what the calendar shows.
// Dates on which a journal has a training day are drawn bold, those with
// recorded work also in the palette's link colour.
class CJournalRightUpPaneDlg : public QWidget
{
    Q_OBJECT

public:
    // The calendar starts on `today`.
    explicit CJournalRightUpPaneDlg(QDate today, QWidget* parent = nullptr);

    QCalendarWidget* Calendar() const { return m_pCalendar; }
    QDate SelectedDate() const;
    // Selects `date`, showing its month.
    void SelectDate(QDate date);

    // The first and the last date the calendar's page shows: six weeks,
    // with at least one day of the month before.
    QDate PageFirstDate() const;
    QDate PageLastDate() const { return PageFirstDate().addDays(41); }
    // Draws the marks of the dates of `marks` (the page's); other dates plain.
    void ShowMarks(const TrainingMarks& marks);

Q_SIGNALS:
    // Another date was selected, by a click, a key or by paging.
    void dateSelected();
    // Another month is shown (after the selection moved along).
    void pageShown();

private:
    void OnPageChanged(int year, int month);

    QCalendarWidget* m_pCalendar;
};
