#pragma once

#include "weight.h"

#include <QList>
#include <QStringList>

// Which plates go on each side of a bar for a weight: the fewest plates that
// make it exactly (of each size as many as needed), the heavier ones first
// where two loadings need as many plates. A weight below the bar is no
// loading at all; the bar's own weight is a loading without plates. A weight
// that needs more than 50 plates a side cannot be loaded.
class PlateCalculator
{
public:
    enum class Outcome
    {
        BelowBar,  // nothing to load: body weight, or lighter than the bar
        Loaded,    // `perSide` holds the plates, heaviest first
        Impossible // no combination of the plates makes the weight
    };
    struct Loading
    {
        Outcome outcome = Outcome::BelowBar;
        QList<Weight> perSide;
    };

    static constexpr Weight kDefaultBar = 20;
    static QList<Weight> DefaultPlates();

    // The plates: sizes above 0, each once, in any order.
    PlateCalculator(Weight bar, const QList<Weight>& plates);
    // From the stored settings: a bar weight and one plate size a text, with
    // '.' before the decimals ("2.5"). A bar that is no weight gives the
    // default bar, plate texts that are no weight above 0 are passed over,
    // and a list without any plate left gives the default plates.
    static PlateCalculator FromSettings(const QString& bar, const QStringList& plates);

    Weight Bar() const { return m_bar; }
    // Heaviest first.
    const QList<Weight>& Plates() const { return m_plates; }

    Loading PerSide(Weight total) const;

private:
    QList<qint64> FewestPlates(qint64 target, qint64 unit) const;

    Weight m_bar;
    QList<Weight> m_plates; // heaviest first
};
