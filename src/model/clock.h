#pragma once

#include <QtGlobal>
#include <functional>

// "Now" for everything that depends on the current time (journal states,
// the default date of the day command). Tests replace it with a fixed instant.
class Clock
{
public:
    using NowFunction = std::function<qint64()>;

    // Seconds since 1970-01-01 00:00 UTC.
    static qint64 Now();

    // An empty function restores the system clock.
    static void SetNowFunction(NowFunction function);
};
