#include "rpe.h"

#include <QLocale>

namespace Rpe {

namespace {

constexpr qint64 kLowest = 100;
constexpr qint64 kHighest = 1000;

} // namespace

bool IsEnterable(Weight rpe)
{
    const qint64 h = rpe.Hundredths();
    return h == 0 || (h >= kLowest && h <= kHighest && h % 50 == 0);
}

std::optional<Weight> FromUserText(const QString& text)
{
    QString typed = text.trimmed();
    typed.replace(u',', u'.');
    // The C locale reads the point; a second separator or a letter is refused there.
    const std::optional<Weight> rpe = Weight::FromUserText(typed, QLocale::c());
    if (!rpe || !IsEnterable(*rpe))
        return std::nullopt;
    return rpe;
}

Weight FromImport(std::optional<Weight> read)
{
    if (!read || read->Hundredths() < kLowest || read->Hundredths() > kHighest)
        return Weight();
    return *read;
}

} // namespace Rpe
