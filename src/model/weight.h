#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <compare>
#include <optional>

// A weight in kilograms (or whatever unit the lifter counts in), exact to
// the hundredth: 112.5 and 1.25 are kept as they were typed, never as a
// binary fraction that would come back as 112.499. A whole number converts
// to it implicitly, so whole weights read and compare as before.
class Weight
{
public:
    constexpr Weight() = default;
    // Whole kilograms.
    constexpr Weight(qint32 whole) : m_hundredths(qint64(whole) * 100) {} // NOLINT: implicit

    static constexpr Weight FromHundredths(qint64 hundredths)
    {
        Weight weight;
        weight.m_hundredths = hundredths;
        return weight;
    }
    constexpr qint64 Hundredths() const { return m_hundredths; }
    constexpr bool IsWhole() const { return m_hundredths % 100 == 0; }
    double ToDouble() const { return double(m_hundredths) / 100.0; }

    // As the project file and the exports write it: "100", "112.5", "1.25",
    // "-0.5" (a point, no trailing zero, nothing after a whole number).
    QByteArray ToText() const;
    // As the user sees it: the same with the language's decimal separator.
    QString Text(const QLocale& locale) const;
    // What the user typed: digits, then '.', ',' or the language's separator
    // and at most two more digits; empty is 0. Nothing for anything else. A
    // comma is a decimal separator in every language: a keyboard's comma
    // dropped by the box would turn 8,5 into 85, and a thousands comma
    // (1,250) has three digits after it, which no weight has.
    static std::optional<Weight> FromUserText(const QString& text, const QLocale& locale);

    constexpr auto operator<=>(const Weight&) const = default;

private:
    qint64 m_hundredths = 0;
};
