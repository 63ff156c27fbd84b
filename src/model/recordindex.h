#pragma once

#include "uniqueelemarray.h"

#include <QHash>

// The records of an array by identifier, for many lookups in a row (a
// journal's days and entries against the catalogue): the same answers as the
// array's FindById, with duplicate identifiers the lowest position winning,
// but each a hash lookup instead of a search, so that a pass over a project
// stays linear however many records it holds. Valid while the array is not
// changed.
template <typename T> class RecordIndex
{
public:
    explicit RecordIndex(const CUniqueElemArray<T>& records)
    {
        m_records.reserve(records.size());
        // From the last to the first, so that the first of an identifier stays.
        for (qsizetype i = records.size() - 1; i >= 0; --i)
            m_records.insert(records.at(i).id, &records.at(i));
    }

    const T* Find(qint32 id) const { return m_records.value(id, nullptr); }

private:
    QHash<qint32, const T*> m_records;
};
