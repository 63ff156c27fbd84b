#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Journal dates are seconds since the epoch at local midnight. Days are counted
// as calendar dates in local time, never as 86,400-second steps, so a daylight
// saving change does not move a journal day onto the neighbouring date.
class LocalDates
{
public:
    // The first moment of the local date (midnight, or the end of a gap when
    // midnight does not exist that day). 0 for an invalid date.
    static qint64 Midnight(QDate date);

    // The local calendar date of an instant.
    static QDate DateOf(qint64 seconds);

    // The local date of an instant as the journals show it, "10 March 2026"
    // with the month names of `locale` (the C locale's are English); empty
    // for an instant that is no date.
    static QString DateText(qint64 seconds, const QLocale& locale = QLocale::c());
    // A date written the same way.
    static QString DateText(QDate date, const QLocale& locale = QLocale::c());

    // The first moment of the local date `days` calendar days after the local
    // date of `seconds` (see Midnight).
    static qint64 MidnightDaysLater(qint64 seconds, qint64 days);

    // Whole calendar days from the local date of `from` to that of `to`.
    static qint64 DaysBetween(qint64 from, qint64 to);

    // At start, before any date is computed. On Windows the C runtime reads
    // TZ only in its own form ("CET-1CEST") and takes anything else, such as
    // the "Europe/Berlin" a Linux environment hands a program run under Wine,
    // for UTC: such a TZ is dropped, so the system's zone holds. Elsewhere
    // nothing changes.
    static void DropUnreadableZoneVariable();
};
