#pragma once

#include "model/weight.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

// What one exercise came to on the latest date before another that had work
// recorded for it: the sets with repetitions done (above 0), in the order of
// the journals, their entries and their sets. Empty: there was no such date.
class LastSession
{
public:
    struct Set
    {
        qint32 reps = 0;
        Weight weight;
        bool operator==(const Set&) const = default;
        // "8 × 62.5", with the decimal separator of `locale`.
        QString Text(const QLocale& locale) const
        {
            return QString::number(reps) + QStringLiteral(" × ") + weight.Text(locale);
        }
    };

    LastSession() = default;
    LastSession(QDate date, QList<Set> sets) : m_date(date), m_sets(std::move(sets)) {}

    bool IsEmpty() const { return m_sets.isEmpty(); }
    QDate Date() const { return m_date; }
    const QList<Set>& Sets() const { return m_sets; }

    // What the set at `position` (from 0) of an entry is compared with: the
    // set at the same position, or the last one when there were fewer; null
    // when there was no session.
    const Set* ForPosition(qsizetype position) const
    {
        if (m_sets.isEmpty() || position < 0)
            return nullptr;
        return &m_sets.at(std::min(position, m_sets.size() - 1));
    }

private:
    QDate m_date;
    QList<Set> m_sets;
};
