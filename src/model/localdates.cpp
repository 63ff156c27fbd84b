#include "localdates.h"

#include <QDateTime>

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

qint64 LocalDates::AddDays(qint64 seconds, qint64 days)
{
    return QDateTime::fromSecsSinceEpoch(seconds).addDays(days).toSecsSinceEpoch();
}

qint64 LocalDates::DaysBetween(qint64 from, qint64 to)
{
    return DateOf(from).daysTo(DateOf(to));
}
