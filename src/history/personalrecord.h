#pragma once

#include <QDate>

// The best value of one figure and the first date it was reached.
template <typename T> struct PersonalRecord
{
    T value{};
    QDate date; // invalid: no record (the exercise was never trained)

    bool IsSet() const { return date.isValid(); }

    // Offered in date order, a value only beats the record when it is higher,
    // so a value reached again keeps the date it was first reached.
    void Offer(T candidate, QDate on)
    {
        if (!IsSet() || candidate > value) {
            value = candidate;
            date = on;
        }
    }
};
