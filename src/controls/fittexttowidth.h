#pragma once

#include <QFontMetrics>
#include <QString>

// The text as it fits into `width` pixels with `margin` pixels to spare: the
// whole text when it fits, else its longest beginning that fits followed by
// "..." (at least one character).
QString FitTextToWidth(const QFontMetrics& metrics, const QString& text, int width, int margin);
