#include "fittexttowidth.h"

QString FitTextToWidth(const QFontMetrics& metrics, const QString& text, int width, int margin)
{
    if (text.isEmpty() || margin + metrics.horizontalAdvance(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    const int room = width - margin - metrics.horizontalAdvance(dots);
    // A beginning is never narrower than a shorter one, so the longest that
    // fits is found by halving: each try measures (shapes) a text, and a list
    // fits many cells at every paint.
    qsizetype low = 1;
    qsizetype high = qMax<qsizetype>(1, text.size() - 1);
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + dots;
}
