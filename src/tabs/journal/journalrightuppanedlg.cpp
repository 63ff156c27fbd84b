#include "journalrightuppanedlg.h"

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

void CJournalRightUpPaneDlg::OnPageChanged(int year, int month)
{
    const QDate selected = m_pCalendar->selectedDate();
    if (selected.year() == year && selected.month() == month)
        return;
    const QDate first(year, month, 1);
    m_pCalendar->setSelectedDate(first.addDays(qMin(selected.day(), first.daysInMonth()) - 1));
}
