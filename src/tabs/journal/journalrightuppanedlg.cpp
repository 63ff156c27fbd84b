#include "journalrightuppanedlg.h"

#include "history/trainingmarks.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace {

constexpr QSize kCalendarSize(160, 140);

} // namespace

CJournalRightUpPaneDlg::CJournalRightUpPaneDlg(QDate today, QWidget* parent)
    : QWidget(parent), m_pCalendar(new QCalendarWidget)
{
    setObjectName(QStringLiteral("journalCalendarPane"));
    m_pCalendar->setObjectName(QStringLiteral("journalCalendar"));
    m_pCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_pCalendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_pCalendar->setSelectionMode(QCalendarWidget::SingleSelection);
    // No day is marked: weekends are drawn as every other day.
    m_pCalendar->setWeekdayTextFormat(Qt::Saturday, QTextCharFormat());
    m_pCalendar->setWeekdayTextFormat(Qt::Sunday, QTextCharFormat());
    m_pCalendar->setSelectedDate(today);
    // The month's six weeks must all show: where the font needs more room
    // than the usual size, the calendar takes it.
    m_pCalendar->setFixedSize(kCalendarSize.expandedTo(m_pCalendar->minimumSizeHint()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pCalendar, 0, Qt::AlignCenter);

    connect(m_pCalendar, &QCalendarWidget::selectionChanged, this,
            &CJournalRightUpPaneDlg::dateSelected);
    connect(m_pCalendar, &QCalendarWidget::currentPageChanged, this,
            &CJournalRightUpPaneDlg::OnPageChanged);
}

QDate CJournalRightUpPaneDlg::SelectedDate() const
{
    return m_pCalendar->selectedDate();
}

void CJournalRightUpPaneDlg::SelectDate(QDate date)
{
    m_pCalendar->setSelectedDate(date);
}

void CJournalRightUpPaneDlg::OnPageChanged(int year, int month)
{
    const QDate selected = m_pCalendar->selectedDate();
    if (selected.year() != year || selected.month() != month) {
        const QDate first(year, month, 1);
        m_pCalendar->setSelectedDate(first.addDays(qMin(selected.day(), first.daysInMonth()) - 1));
    }
    Q_EMIT pageShown();
}

// As the calendar lays out its page: the week of the month's first day,
// or the week before when the month begins on the first day of the week.
QDate CJournalRightUpPaneDlg::PageFirstDate() const
{
    const QDate first(m_pCalendar->yearShown(), m_pCalendar->monthShown(), 1);
    int before = (first.dayOfWeek() - m_pCalendar->firstDayOfWeek() + 7) % 7;
    if (before == 0)
        before = 7;
    return first.addDays(-before);
}

void CJournalRightUpPaneDlg::ShowMarks(const TrainingMarks& marks)
{
    m_pCalendar->setDateTextFormat(QDate(), QTextCharFormat()); // every mark away
    QTextCharFormat training;
    training.setFontWeight(QFont::Bold);
    QTextCharFormat worked = training;
    worked.setForeground(palette().color(QPalette::Link));
    if (!marks.First().isValid())
        return;
    for (QDate date = marks.First(); date <= marks.Last(); date = date.addDays(1)) {
        if (marks.HasRecordedWork(date))
            m_pCalendar->setDateTextFormat(date, worked);
        else if (marks.IsTrainingDay(date))
            m_pCalendar->setDateTextFormat(date, training);
    }
}
