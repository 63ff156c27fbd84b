#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The names a set of records carries, for giving many new records names no
// other record has: `Take(base)` answers `base`, else `base` followed by 0, 1,
// 2, … (no separator), the first that is free, and counts it as taken. Names
// are compared exactly, letter case included. A lookup is a hash, and the
// counter of a base goes on where it stopped (a name once taken stays
// taken), so naming n records costs about n steps, not n × the records.
class UniqueNames
{
public:
    UniqueNames() = default;
    template <typename Array> explicit UniqueNames(const Array& records) { AddAll(records); }

    template <typename Array> void AddAll(const Array& records)
    {
        m_taken.reserve(m_taken.size() + records.size());
        for (const auto& record : records)
            m_taken.insert(record.GetName());
    }

    bool IsTaken(const QString& name) const { return m_taken.contains(name); }

    // A free name from `base`, counted as taken from now on.
    QString Take(const QString& base);

private:
    QSet<QString> m_taken;
    QHash<QString, int> m_nextCounter; // of each base that was taken
};
