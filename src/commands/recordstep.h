#pragma once

#include "model/uniqueelemarray.h"

#include <optional>

// One record of an array inserted, removed or replaced at a position; done
// forward or back. The step keeps the records by value: the nested arrays
// are shared with the document's until either changes, so a deleted journal
// costs the history next to nothing until it is changed or dropped.
template <typename Record> class RecordStep
{
public:
    static RecordStep Inserted(qsizetype position, const Record& record)
    {
        return RecordStep(position, std::nullopt, record);
    }
    static RecordStep Removed(qsizetype position, const Record& record)
    {
        return RecordStep(position, record, std::nullopt);
    }
    static RecordStep Replaced(qsizetype position, const Record& before, const Record& after)
    {
        return RecordStep(position, before, after);
    }

    void Apply(CUniqueElemArray<Record>& array, bool forward) const
    {
        const std::optional<Record>& from = forward ? m_before : m_after;
        const std::optional<Record>& to = forward ? m_after : m_before;
        if (from && to)
            array[m_position] = *to;
        else if (from)
            array.removeAt(m_position);
        else if (to)
            array.insert(m_position, *to);
    }

private:
    RecordStep(qsizetype position, std::optional<Record> before, std::optional<Record> after)
        : m_position(position), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    qsizetype m_position;
    std::optional<Record> m_before;
    std::optional<Record> m_after;
};
