#include "lastsessions.h"

#include "historypoint.h"
#include "model/localdates.h"
#include "model/programelemarray.h"

#include <algorithm>

namespace {

constexpr qint64 kDaySeconds = 86400;
// Local midnights k days apart lie k days apart in seconds give or take the
// difference of two UTC offsets (26 hours at most): two days of margin.
constexpr qint64 kMarginSeconds = 2 * kDaySeconds;

// The sets of one journal on the date found so far.
struct JournalSets
{
    qsizetype journal = 0;
    QList<LastSession::Set> sets;
};

// What the walk has found of one exercise so far.
struct Search
{
    qint32 exerciseId = 0;
    QDate date;    // invalid: nothing yet
    qint64 at = 0; // that date's midnight
    QList<JournalSets> found;
    bool open = true; // the journal walked now may still hold a later date
};

// Appends the sets of `entry` with repetitions done; whether there were any.
bool AddDoneSets(const CJournalPraxisElem& entry, QList<LastSession::Set>& sets)
{
    bool added = false;
    for (const CJournalApproach& set : entry.approaches) {
        if (HistoryPoint::Counts(set.CountRepCompl)) {
            sets.append({set.CountRepCompl, set.weightComp});
            added = true;
        }
    }
    return added;
}

// Walks the journals newest first, each from its last day before the date
// back to its first, and leaves one as soon as none of the exercises can
// have a later date in it than what was found. A journal that cannot is
// passed over by its seconds alone; local dates are computed only for the
// journals walked, and their days only when a date is compared.
class BackwardWalk
{
public:
    BackwardWalk(const QList<qint32>& exerciseIds, QDate date)
        : m_date(date), m_end(LocalDates::Midnight(date))
    {
        for (const qint32 id : exerciseIds) {
            if (IndexOf(id) < 0)
                m_searches.append(Search{id, {}, 0, {}, true});
        }
    }

    void Walk(const CProgramElemArray& journals)
    {
        QList<qsizetype> order;
        for (qsizetype j = 0; j < journals.size(); ++j) {
            if (!journals.at(j).days.isEmpty() && journals.at(j).startDate < m_end)
                order.append(j);
        }
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return journals.at(a).startDate > journals.at(b).startDate;
        });
        for (const qsizetype j : order)
            WalkJournal(journals.at(j), j);
    }

    QHash<qint32, LastSession> Sessions() const
    {
        QHash<qint32, LastSession> sessions;
        for (const Search& search : m_searches) {
            if (!search.date.isValid())
                continue;
            // Journals on one date in the order they are stored.
            QList<JournalSets> found = search.found;
            std::stable_sort(
                found.begin(), found.end(),
                [](const JournalSets& a, const JournalSets& b) { return a.journal < b.journal; });
            QList<LastSession::Set> sets;
            for (const JournalSets& journal : found)
                sets += journal.sets;
            sessions.insert(search.exerciseId, LastSession(search.date, sets));
        }
        return sessions;
    }

private:
    void WalkJournal(const CProgramElement& journal, qsizetype index)
    {
        const qint64 dayCount = journal.days.size();
        // An upper bound of the midnight of its last day.
        const qint64 lastDay = journal.startDate + (dayCount - 1) * kDaySeconds + kMarginSeconds;
        qsizetype open = 0;
        for (Search& search : m_searches) {
            search.open = !search.date.isValid() || lastDay >= search.at;
            open += search.open ? 1 : 0;
        }
        if (open == 0)
            return;
        // The local date of the start only when a date is needed: a journal
        // that ends days before the date is walked from its last day.
        QDate start;
        const auto dateOf = [&](qint64 k) {
            if (!start.isValid())
                start = LocalDates::DateOf(journal.startDate);
            return start.addDays(k);
        };
        qint64 last = dayCount - 1;
        if (lastDay >= m_end) {
            if (!dateOf(0).isValid() || start >= m_date)
                return;
            last = std::min<qint64>(last, start.daysTo(m_date) - 1);
        }
        for (qint64 k = last; k >= 0 && open > 0; --k) {
            // What was found later than this day is not beaten here.
            for (Search& search : m_searches) {
                if (search.open && search.date.isValid() && dateOf(k) < search.date) {
                    search.open = false;
                    --open;
                }
            }
            QList<qsizetype> found;
            for (const CJournalPraxisElem& entry : journal.days.at(k).entries) {
                const qsizetype i = IndexOf(entry.id);
                if (i < 0 || !m_searches.at(i).open)
                    continue;
                QList<LastSession::Set> sets;
                if (!AddDoneSets(entry, sets))
                    continue;
                Add(m_searches[i], dateOf(k), index, sets);
                if (!found.contains(i))
                    found.append(i);
            }
            // This journal's latest session of the exercise: nothing before it counts.
            for (const qsizetype i : found) {
                m_searches[i].open = false;
                --open;
            }
        }
    }

    // A later date replaces what was found; the same date in another
    // journal, or another entry of this one, adds to it.
    static void Add(Search& search, QDate day, qsizetype journal,
                    const QList<LastSession::Set>& sets)
    {
        if (search.date != day) {
            search.date = day;
            search.at = LocalDates::Midnight(day);
            search.found.clear();
        }
        if (search.found.isEmpty() || search.found.last().journal != journal)
            search.found.append(JournalSets{journal, {}});
        search.found.last().sets += sets;
    }

    qsizetype IndexOf(qint32 exerciseId) const
    {
        for (qsizetype i = 0; i < m_searches.size(); ++i) {
            if (m_searches.at(i).exerciseId == exerciseId)
                return i;
        }
        return -1;
    }

    QDate m_date;
    qint64 m_end;
    QList<Search> m_searches;
};

} // namespace

LastSessions LastSessions::Before(const CProgramElemArray& journals, QDate date,
                                  const QList<qint32>& exerciseIds)
{
    LastSessions result;
    if (!date.isValid() || exerciseIds.isEmpty())
        return result;
    BackwardWalk walk(exerciseIds, date);
    walk.Walk(journals);
    result.m_sessions = walk.Sessions();
    return result;
}
