#include "dateaxisticker.h"

namespace {

constexpr double kSecondsPerDay = 86400;

} // namespace

DateAxisTicker::DateAxisTicker()
{
    setDateTimeFormat(QStringLiteral("dd MMM yyyy"));
    setTickCount(5);
}

double DateAxisTicker::getTickStep(const QCPRange& range)
{
    const double step = QCPAxisTickerDateTime::getTickStep(range);
    if (step >= kSecondsPerDay)
        return step;
    // Whole days, at the same time of day as the first tick.
    mDateStrategy = dsUniformTimeInDay;
    return kSecondsPerDay;
}
