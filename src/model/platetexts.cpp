/*
 * Turns the loadings PlateCalculator finds into texts in the current language. PerSide() builds on
 * Plates(), which words all three outcomes.
 */
#include "platetexts.h"

#include "journalapproach.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"

namespace {

QString Listed(const QList<Weight>& weights, const QString& separator)
{
    const QLocale locale = LangLocale::Current();
    QStringList texts;
    for (const Weight weight : weights)
        texts << weight.Text(locale);
    return texts.join(separator);
}

} // namespace

Weight PlateTexts::WeightOnTheBar(const CJournalApproach& set)
{
    // A set with repetitions entered but its done weight still 0 keeps showing the planned weight.
    return set.weightComp != 0 ? set.weightComp : set.weightDef;
}

QString PlateTexts::Plates(const PlateCalculator& calculator, Weight weight)
{
    const PlateCalculator::Loading loading = calculator.PerSide(weight);
    switch (loading.outcome) {
    case PlateCalculator::Outcome::BelowBar:
        return {};
    case PlateCalculator::Outcome::Impossible:
        // With the default bar and plates, 101 leaves 40.5 a side, which is no multiple of 1.25.
        return LangText("JOURNAL_PLATES_IMPOSSIBLE").arg(weight.Text(LangLocale::Current()));
    case PlateCalculator::Outcome::Loaded:
        break;
    }
    // Loaded without plates means the weight equals the bar's.
    return loading.perSide.isEmpty() ? LangText("JOURNAL_PLATES_BAR_ONLY")
                                     : Listed(loading.perSide, QStringLiteral(" + "));
}

QString PlateTexts::PerSide(const PlateCalculator& calculator, Weight weight)
{
    const PlateCalculator::Loading loading = calculator.PerSide(weight);
    // Just a list of plates takes the prefix; the other texts stand alone, and below the bar the
    // text stays empty.
    if (loading.outcome != PlateCalculator::Outcome::Loaded || loading.perSide.isEmpty())
        return Plates(calculator, weight);
    // With the defaults, 100 leaves 40 a side, listed as 25 + 15.
    return LangText("JOURNAL_PLATES_PER_SIDE").arg(Plates(calculator, weight));
}

QString PlateTexts::Explanation(const PlateCalculator& calculator, Weight weight)
{
    const QLocale locale = LangLocale::Current();
    return LangText("JOURNAL_PLATES_TOOLTIP")
        .arg(weight.Text(locale), calculator.Bar().Text(locale),
             Listed(calculator.Plates(), QStringLiteral(", ")));
}
