#pragma once

#include <QList>

// One day of a program: the complex trained that day, or a rest day.
class CProgramDay
{
public:
    static constexpr qint32 RestDay = -1;

    bool IsRestDay() const { return complexID == RestDay; }

    qint32 complexID = RestDay;
};

using CProgramDayArray = QList<CProgramDay>;
