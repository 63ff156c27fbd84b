/*
 * Serves the time from a replaceable process-wide function, falling back to the system clock while
 * none is set.
 */
#include "clock.h"

#include <QDateTime>

namespace {

Clock::NowFunction& NowSource()
{
    static Clock::NowFunction source;
    return source;
}

} // namespace

qint64 Clock::Now()
{
    const NowFunction& source = NowSource();
    return source ? source() : QDateTime::currentSecsSinceEpoch();
}

void Clock::SetNowFunction(NowFunction function)
{
    NowSource() = std::move(function);
}
