/*
 * Marks calendar dates with bit flags, one byte per date of a range. Compute sizes the bytes, then
 * MarkJournal clips each journal to the range and ORs its days in, so journals that overlap add up
 * on a date. Has and Dates read the bytes back by their offset from m_first, which must be set
 * before a journal is marked.
 */
#include "trainingmarks.h"

#include "historypoint.h"
#include "model/localdates.h"

#include <algorithm>

namespace {

constexpr qint64 kDaySeconds = 86400;

bool DayHasWork(const CJournalDay& day)
{
    for (const CJournalPraxisElem& entry : day.entries) {
        for (const CJournalApproach& set : entry.approaches) {
            if (HistoryPoint::Counts(set.CountRepCompl))
                return true;
        }
    }
    return false;
}

} // namespace

TrainingMarks TrainingMarks::Compute(const CProgramElemArray& journals, QDate first, QDate last)
{
    TrainingMarks marks;
    // An invalid or reversed range gives empty marks: Has answers false and Dates returns an empty
    // list.
    if (!first.isValid() || !last.isValid() || last < first)
        return marks;
    marks.m_first = first;
    marks.m_flags.fill(0, first.daysTo(last) + 1);
    const qint64 rangeStart = LocalDates::Midnight(first);
    const qint64 rangeEnd = LocalDates::Midnight(last.addDays(1));
    for (const CProgramElement& journal : journals)
        marks.MarkJournal(journal, rangeStart, rangeEnd);
    return marks;
}

TrainingMarks TrainingMarks::ForMonth(const CProgramElemArray& journals, int year, int month)
{
    const QDate first(year, month, 1);
    // The day before the next month's first is this month's last, so February 2024 ends on the
    // 29th.
    return Compute(journals, first, first.addMonths(1).addDays(-1));
}

void TrainingMarks::MarkJournal(const CProgramElement& journal, qint64 rangeStart, qint64 rangeEnd)
{
    const qint64 dayCount = journal.days.size();
    // Journals clearly outside the range are passed over without converting
    // their dates; two days of margin cover any change of the local offset.
    if (dayCount == 0 || journal.startDate >= rangeEnd ||
        journal.startDate + (dayCount + 2) * kDaySeconds <= rangeStart)
        return;
    const QDate start = LocalDates::DateOf(journal.startDate);
    // A journal that starts 3 days before m_first begins at k = 3, a later one at 0. When the
    // margin above lets in a journal outside the range, `from` exceeds `to` and the loop marks
    // nothing.
    const qint64 from = std::max<qint64>(0, start.daysTo(m_first));
    const qint64 to = std::min<qint64>(dayCount - 1, start.daysTo(Last()));
    for (qint64 k = from; k <= to; ++k) {
        const CJournalDay& day = journal.days.at(k);
        quint8& flags = m_flags[m_first.daysTo(start.addDays(k))];
        if (!day.IsRestDay())
            flags |= TrainingDay;
        // Once one journal has recorded work on the date, the sets of the others are not scanned.
        if (!(flags & RecordedWork) && DayHasWork(day))
            flags |= RecordedWork;
    }
}

bool TrainingMarks::Has(QDate date, Flag flag) const
{
    if (!m_first.isValid() || !date.isValid())
        return false;
    const qint64 index = m_first.daysTo(date);
    return index >= 0 && index < m_flags.size() && (m_flags.at(index) & flag);
}

QList<QDate> TrainingMarks::Dates(Flag flag) const
{
    QList<QDate> dates;
    for (qsizetype i = 0; i < m_flags.size(); ++i) {
        if (m_flags.at(i) & flag)
            dates.append(m_first.addDays(i));
    }
    return dates;
}
