#pragma once

// QCustomPlot's header uses Qt's `signals`, `slots` and `foreach` keywords,
// which this project turns off (QT_NO_KEYWORDS); they mean the macros only
// while it is read.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef signals
#undef slots
#undef foreach
