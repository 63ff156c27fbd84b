#include "fittexttowidth.h"

QString FitTextToWidth(const QFontMetrics& metrics, const QString& text, int width, int margin)
{
    if (text.isEmpty() || margin + metrics.horizontalAdvance(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    const int dotsWidth = metrics.horizontalAdvance(dots);
    qsizetype i = qMax<qsizetype>(1, text.size() - 1);
    while (i > 1 && margin + dotsWidth + metrics.horizontalAdvance(text.left(i)) > width)
        --i;
    return text.left(i) + dots;
}
