#pragma once

#include "platecalculator.h"

#include <QString>

class CJournalApproach;

// The plates of a set in the language in force, where the day pane and the
// printed workout sheet show them. The weight on the bar is the weight done
// once one is entered, else the planned one.
class PlateTexts
{
public:
    static Weight WeightOnTheBar(const CJournalApproach& set);

    // "25 + 10 + 2.5", "Just the bar", "101 cannot be loaded with these
    // plates"; empty below the bar.
    static QString Plates(const PlateCalculator& calculator, Weight weight);
    // The same, the plates after "Per side: ".
    static QString PerSide(const PlateCalculator& calculator, Weight weight);
    // What the weight is loaded from: "100 on a bar of 20, with plates of …".
    static QString Explanation(const PlateCalculator& calculator, Weight weight);
};
