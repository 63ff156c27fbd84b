/*
 * Converts between instants in seconds and dates in the local time zone. Day arithmetic turns an
 * instant into its date, moves by calendar days and returns through Midnight, so a day of 23 or 25
 * hours still counts as one.
 */
#include "localdates.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <ctime>

qint64 LocalDates::Midnight(QDate date)
{
    if (!date.isValid())
        return 0;
    return date.startOfDay().toSecsSinceEpoch();
}

QDate LocalDates::DateOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).date();
}

QString LocalDates::DateText(qint64 seconds, const QLocale& locale)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    if (!local.isValid())
        return {};
    return DateText(local.date(), locale);
}

QString LocalDates::DateText(QDate date, const QLocale& locale)
{
    return locale.toString(date, QStringLiteral("dd MMMM yyyy"));
}

qint64 LocalDates::MidnightDaysLater(qint64 seconds, qint64 days)
{
    return Midnight(DateOf(seconds).addDays(days));
}

qint64 LocalDates::DaysBetween(qint64 from, qint64 to)
{
    return DateOf(from).daysTo(DateOf(to));
}

void LocalDates::DropUnreadableZoneVariable()
{
#ifdef Q_OS_WIN
    const QByteArray zone = qgetenv("TZ");
    // The runtime's form: a name of three letters, then the offset (none: 0).
    static const QRegularExpression readable(QStringLiteral("^[A-Za-z]{3}([+-]?[0-9]|$)"));
    // "CET-1CEST" matches at "-"; "Europe/Berlin" fails at its fourth character, a letter.
    if (!zone.isEmpty() && !readable.match(QString::fromLatin1(zone)).hasMatch()) {
        qunsetenv("TZ");
        // Makes the runtime read the environment again; otherwise a zone already taken from TZ
        // would stay in force.
        _tzset();
    }
#endif
}
