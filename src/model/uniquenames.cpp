/*
 * Tests candidates against the set of taken names and records the winner before returning it.
 */
#include "uniquenames.h"

QString UniqueNames::Take(const QString& base)
{
    QString candidate = base;
    if (m_taken.contains(candidate)) {
        // A base without a counter starts at 0.
        int& counter = m_nextCounter[base];
        do
            candidate = base + QString::number(counter++);
        while (m_taken.contains(candidate));
    }
    m_taken.insert(candidate);
    return candidate;
}
