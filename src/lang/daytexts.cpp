/*
 * Builds day labels and lengths from dictionary texts, with the number placed to suit the text.
 */
#include "daytexts.h"

#include "langdictionary.h"

QString DayTexts::DayLabel(qsizetype number)
{
    const QString text = LangText("PROGRAM_DAY_METRIC");
    if (text.contains(QStringLiteral("%1")))
        return text.arg(number);
    // The text "day" with number 3 gives "3 day".
    return QStringLiteral("%1 ").arg(number) + text;
}

QString DayTexts::Duration(qsizetype days)
{
    if (days == 1)
        return LangText("PROGRAM_DURATION_ONE_DAY");
    return QStringLiteral("%1 ").arg(days) + LangText("PROGRAM_DURATION_METRIC_STATIC");
}
