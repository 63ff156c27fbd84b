#include "programelemarray.h"

#include "idgenerator.h"

#include <limits>
#include <vector>

namespace {

// The identifiers met so far, for telling whether one comes twice: open
// addressing in a table at most half full, so that checking every set of a
// large project costs a few milliseconds (QSet or sorting costs several
// times that, at every opening).
class IdTable
{
public:
    explicit IdTable(size_t count)
    {
        while ((size_t(1) << m_bits) < count * 2)
            ++m_bits;
        m_slots.assign(size_t(1) << m_bits, kEmpty);
    }

    // False when `id` was met before.
    bool Insert(qint32 id)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = (quint32(id) * 0x9E3779B1u) >> (32 - m_bits);
        while (m_slots[i] != kEmpty) {
            if (m_slots[i] == id)
                return false;
            i = (i + 1) & mask;
        }
        m_slots[i] = id;
        return true;
    }

private:
    static constexpr qint64 kEmpty = std::numeric_limits<qint64>::min();
    int m_bits = 4;
    std::vector<qint64> m_slots;
};

// The set of FindApproachOnDate, reached through `journals` in their
// constness: one found to be changed is the array's own (what it shares
// with a copy, such as the undo history's, is copied on the way down).
template <typename Set, typename Journals>
Set* FindSetOnDate(Journals& journals, qint32 setId, qint64 date)
{
    for (auto& journal : journals) {
        const qsizetype k = journal.DayIndexOn(date);
        if (k < 0)
            continue;
        for (auto& entry : journal.days[k].entries) {
            if (Set* set = entry.approaches.FindById(setId))
                return set;
        }
    }
    return nullptr;
}

} // namespace

qint32 CProgramElemArray::CollectDaysForDate(qint64 date, QList<const CJournalDay*>& dayList,
                                             QStringList& nameList) const
{
    qint32 count = 0;
    for (const CProgramElement& journal : *this) {
        const qsizetype k = journal.DayIndexOn(date);
        if (k < 0)
            continue;
        nameList.append(journal.GetName());
        dayList.append(&journal.days[k]);
        ++count;
    }
    return count;
}

const CJournalApproach* CProgramElemArray::FindApproachOnDate(qint32 setId, qint64 date) const
{
    return FindSetOnDate<const CJournalApproach>(*this, setId, date);
}

CJournalApproach* CProgramElemArray::FindApproachOnDate(qint32 setId, qint64 date)
{
    return FindSetOnDate<CJournalApproach>(*this, setId, date);
}

QSet<qint32> CProgramElemArray::SetIds() const
{
    QSet<qint32> ids;
    for (const CProgramElement& journal : *this) {
        for (const CJournalDay& day : journal.days) {
            for (const CJournalPraxisElem& entry : day.entries) {
                for (const CJournalApproach& set : entry.approaches)
                    ids.insert(set.id);
            }
        }
    }
    return ids;
}

bool CProgramElemArray::HasDuplicateSetIds() const
{
    size_t count = 0;
    for (const CProgramElement& journal : *this) {
        for (const CJournalDay& day : journal.days) {
            for (const CJournalPraxisElem& entry : day.entries)
                count += size_t(entry.approaches.size());
        }
    }
    IdTable met(count);
    for (const CProgramElement& journal : *this) {
        for (const CJournalDay& day : journal.days) {
            for (const CJournalPraxisElem& entry : day.entries) {
                for (const CJournalApproach& set : entry.approaches) {
                    if (!met.Insert(set.id))
                        return true;
                }
            }
        }
    }
    return false;
}

// Opening a project checks every set: only a project with duplicates pays
// for the sets of identifiers that renewing them needs.
qsizetype CProgramElemArray::RenewDuplicateSetIds()
{
    if (!HasDuplicateSetIds())
        return 0;
    QSet<qint32> taken = SetIds();
    QSet<qint32> met;
    qsizetype renewed = 0;
    for (CProgramElement& journal : *this) {
        for (CJournalDay& day : journal.days) {
            for (CJournalPraxisElem& entry : day.entries) {
                for (CJournalApproach& set : entry.approaches) {
                    if (met.contains(set.id)) {
                        set.id = GenerateFreshId(taken);
                        ++renewed;
                    }
                    met.insert(set.id);
                }
            }
        }
    }
    return renewed;
}

qint64 CProgramElemArray::SetCount() const
{
    qint64 sets = 0;
    for (const CProgramElement& journal : *this) {
        for (const CJournalDay& day : journal.days) {
            for (const CJournalPraxisElem& entry : day.entries)
                sets += entry.approaches.size();
        }
    }
    return sets;
}
