#include "programelement.h"

#include "clock.h"
#include "lang/langdictionary.h"
#include "localdates.h"

int CProgramElement::GetState() const
{
    const CProgram* program = programs ? programs->FindById(programId) : nullptr;
    if (!program)
        return Undefined;
    const qint64 now = Clock::Now();
    if (EndDate(*program) < now)
        return Finished;
    if (startDate > now)
        return NotStarted;
    return Active;
}

QString CProgramElement::GetStateText() const
{
    return StateText(GetState());
}

QString CProgramElement::StateText(int state)
{
    switch (state) {
    case Active:
        return LangTextOrBuiltIn("JOURNAL_STATE_ACTIVE");
    case Finished:
        return LangTextOrBuiltIn("JOURNAL_STATE_FINISHED");
    case NotStarted:
        return LangTextOrBuiltIn("JOURNAL_STATE_NOT_STARTED");
    default:
        return LangTextOrBuiltIn("JOURNAL_STATE_UNDEFINED");
    }
}

QString CProgramElement::GetStartDateText(const QLocale& locale) const
{
    return LocalDates::DateText(startDate, locale);
}

QDate CProgramElement::DateToShow() const
{
    const QDate first = LocalDates::DateOf(startDate);
    switch (GetState()) {
    case Active:
        return LocalDates::DateOf(Clock::Now());
    case Finished:
        for (qsizetype k = days.size() - 1; k >= 0; --k) {
            if (days.at(k).HasResult())
                return first.addDays(k);
        }
        break;
    default:
        break;
    }
    return first;
}

qsizetype CProgramElement::DayIndexOn(qint64 date) const
{
    // Local midnights k days apart lie k days apart in seconds, give or take
    // the difference of two offsets from UTC (26 hours at most), so a date
    // more than two days past the last day's span is after the journal. Told
    // apart that way, the calendar's click skips converting the dates of every
    // journal long finished (a conversion reads the time zone), hundreds of them
    // on years of history.
    constexpr qint64 kSecondsPerDay = 24 * 3600;
    if (date < startDate || date - startDate >= (days.size() + 2) * kSecondsPerDay)
        return -1;
    const qint64 k = LocalDates::DaysBetween(startDate, date);
    return k >= 0 && k < days.size() ? static_cast<qsizetype>(k) : -1;
}

qint64 CProgramElement::EndDate(const CProgram& program) const
{
    return LocalDates::MidnightDaysLater(startDate, program.days.size());
}
