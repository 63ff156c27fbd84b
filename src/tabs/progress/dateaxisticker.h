#pragma once

#include "qcustomplotheader.h"

// The ticks of the progress chart's time axis: keys are seconds since the
// epoch, labelled with a date in the axis' locale. A step is never shorter
// than a day, so no date is labelled twice when only a few days are shown.
class DateAxisTicker : public QCPAxisTickerDateTime
{
public:
    DateAxisTicker();

protected:
    double getTickStep(const QCPRange& range) override;
};
