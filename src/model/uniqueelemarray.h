#pragma once

// An array of identified records, owned by value, with lookups by identifier.

#include <QList>

// Searches are linear from the first position; with duplicate identifiers the
// lowest position wins. Pointers returned stay valid until the array changes.
template <typename T> class CUniqueElemArray : public QList<T>
{
public:
    using QList<T>::QList;

    // Position of the first record with this identifier, or -1.
    qint32 IndexOfId(qint32 id) const
    {
        for (qsizetype i = 0; i < this->size(); ++i) {
            if (this->at(i).id == id)
                return static_cast<qint32>(i);
        }
        return -1;
    }

    T* FindById(qint32 id)
    {
        const qint32 index = IndexOfId(id);
        return index < 0 ? nullptr : &(*this)[index];
    }

    const T* FindById(qint32 id) const
    {
        const qint32 index = IndexOfId(id);
        return index < 0 ? nullptr : &this->at(index);
    }

    // Removes the first record with this identifier, keeping the order of the rest.
    bool RemoveById(qint32 id)
    {
        const qint32 index = IndexOfId(id);
        if (index < 0)
            return false;
        this->removeAt(index);
        return true;
    }
};
