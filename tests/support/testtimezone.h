#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>
#include <ctime>

// Local dates and times of this process in a time zone with a name such as
// "Europe/Berlin", before any date is computed.
class TestTimeZone
{
public:
    // On Unix the zone is set through TZ. A Windows program takes its zone
    // from the system (under Wine: from the TZ that Wine was started with,
    // which CTest sets for the Windows build): there TZ is dropped, since the
    // C runtime reads only its own form of it and takes a zone name for UTC,
    // and the answer says whether the system's zone is `zone`.
    static bool Use(const QByteArray& zone)
    {
#ifdef Q_OS_WIN
        qunsetenv("TZ");
        _tzset();
        return SameOffsets(QTimeZone::systemTimeZone(), QTimeZone(zone));
#else
        qputenv("TZ", zone);
        tzset();
        return true;
#endif
    }

    // The reason a test gives when it skips because its zone cannot be set.
    static const char* NotSettable()
    {
        return "Windows programs take the system's time zone, which is another";
    }

private:
    // Same offset from UTC on the 1st and 15th of every month of two years.
    [[maybe_unused]] static bool SameOffsets(const QTimeZone& system, const QTimeZone& wanted)
    {
        if (!wanted.isValid())
            return false;
        for (int year : {2024, 2026}) {
            for (int month = 1; month <= 12; ++month) {
                for (int day : {1, 15}) {
                    const QDateTime at(QDate(year, month, day), QTime(12, 0), Qt::UTC);
                    if (system.offsetFromUtc(at) != wanted.offsetFromUtc(at))
                        return false;
                }
            }
        }
        return true;
    }
};
