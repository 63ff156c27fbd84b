#pragma once

#include <QString>

// Day counts and day labels of a program in the language in force, where
// the programs tab and the printed program sheet show them.
class DayTexts
{
public:
    // "Day 3": the label of the day at `number` (from 1). A language file
    // whose text has no "%1" puts the number before it ("3 день").
    static QString DayLabel(qsizetype number);
    // "1 day", "5 days": a program's length.
    static QString Duration(qsizetype days);
};
