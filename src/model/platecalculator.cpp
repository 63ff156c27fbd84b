#include "platecalculator.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

namespace {

// Past this many entries the table of fewest plates is not built, and the
// plates are taken heaviest first: only plate sizes with hundredths beside
// heavy ones (25 and 0.01) get there, and with those greedy loading works.
constexpr qint64 kMaxTable = 1'000'000;
// No sleeve takes more plates than this; a weight that needs more cannot be
// loaded (and its list would fill the screen).
constexpr qint64 kMaxPlatesPerSide = 50;

std::optional<Weight> StoredWeight(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Stored weights are written with a point, as in the project file; a
    // comma there is no weight of ours (typed ones take it).
    if (trimmed.isEmpty() || trimmed.contains(u','))
        return std::nullopt;
    return Weight::FromUserText(trimmed, QLocale::c());
}

} // namespace

QList<Weight> PlateCalculator::DefaultPlates()
{
    return {25, 20, 15, 10, 5, Weight::FromHundredths(250), Weight::FromHundredths(125)};
}

PlateCalculator::PlateCalculator(Weight bar, const QList<Weight>& plates) : m_bar(bar)
{
    for (const Weight plate : plates) {
        if (plate > 0 && !m_plates.contains(plate))
            m_plates.append(plate);
    }
    std::sort(m_plates.begin(), m_plates.end(), std::greater<>());
}

PlateCalculator PlateCalculator::FromSettings(const QString& bar, const QStringList& plates)
{
    QList<Weight> sizes;
    for (const QString& text : plates) {
        if (const std::optional<Weight> plate = StoredWeight(text); plate && *plate > 0)
            sizes.append(*plate);
    }
    if (sizes.isEmpty())
        sizes = DefaultPlates();
    return PlateCalculator(StoredWeight(bar).value_or(kDefaultBar), sizes);
}

PlateCalculator::Loading PlateCalculator::PerSide(Weight total) const
{
    if (total <= 0 || total < m_bar)
        return {};
    const qint64 both = total.Hundredths() - m_bar.Hundredths();
    if (both == 0)
        return {Outcome::Loaded, {}};
    if (both % 2 != 0 || m_plates.isEmpty())
        return {Outcome::Impossible, {}};
    // Counted in the largest unit every plate is a whole number of.
    qint64 unit = 0;
    for (const Weight plate : m_plates)
        unit = std::gcd(unit, plate.Hundredths());
    const qint64 side = both / 2;
    if (side % unit != 0)
        return {Outcome::Impossible, {}};
    const QList<qint64> units = FewestPlates(side / unit, unit);
    if (units.isEmpty())
        return {Outcome::Impossible, {}};
    Loading loading{Outcome::Loaded, {}};
    for (const qint64 plate : units)
        loading.perSide.append(Weight::FromHundredths(plate * unit));
    return loading;
}

// The plates, in units, that make `target` units; empty when none do.
QList<qint64> PlateCalculator::FewestPlates(qint64 target, qint64 unit) const
{
    QList<qint64> sizes;
    for (const Weight plate : m_plates)
        sizes.append(plate.Hundredths() / unit);
    const qint64 largest = sizes.first();
    if (largest > kMaxTable / largest) {
        QList<qint64> greedy;
        qint64 left = target;
        for (const qint64 size : sizes) {
            for (; left >= size && greedy.size() <= kMaxPlatesPerSide; left -= size)
                greedy.append(size);
        }
        return left == 0 ? greedy : QList<qint64>();
    }
    // A loading with the fewest plates never has as many as `largest` of the
    // smaller ones (some of those would add up to a multiple of the largest,
    // fewer plates in their place), so they make less than largest²: the
    // rest is the largest plate.
    const qint64 table = largest * largest;
    const qint64 heavy = target > table ? (target - table + largest - 1) / largest : 0;
    if (heavy > kMaxPlatesPerSide)
        return {};
    const qint64 rest = target - heavy * largest;
    // fewest[v]: the fewest plates that make v units, -1 for none.
    QList<qint32> fewest(rest + 1, -1);
    fewest[0] = 0;
    for (qint64 v = 1; v <= rest; ++v) {
        for (const qint64 size : sizes) {
            if (size <= v && fewest.at(v - size) >= 0 &&
                (fewest.at(v) < 0 || fewest.at(v - size) + 1 < fewest.at(v)))
                fewest[v] = fewest.at(v - size) + 1;
        }
    }
    if (fewest.at(rest) < 0 || heavy + fewest.at(rest) > kMaxPlatesPerSide)
        return {};
    QList<qint64> plates(heavy, largest);
    // The heaviest plate that still leaves a loading with the fewest plates.
    for (qint64 v = rest; v > 0;) {
        for (const qint64 size : sizes) {
            if (size <= v && fewest.at(v - size) == fewest.at(v) - 1) {
                plates.append(size);
                v -= size;
                break;
            }
        }
    }
    return plates;
}
