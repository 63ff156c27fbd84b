#include "lastsessions.h"

#include "historypoint.h"
#include "model/localdates.h"
#include "model/programelemarray.h"

namespace {

// What the walk has found of one exercise so far.
struct Search
{
    qint32 exerciseId = 0;
    QDate date; // invalid: nothing yet
    QList<LastSession::Set> sets;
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

class BackwardWalk
{
public:
    explicit BackwardWalk(const QList<qint32>& exerciseIds)
    {
        for (const qint32 id : exerciseIds) {
            if (IndexOf(id) < 0)
                m_searches.append(Search{id, {}, {}, true});
        }
    }

    // The days of `journal` from the last one before `date` back to its first.
    void Walk(const CProgramElement& journal, QDate date)
    {
        const QDate start = LocalDates::DateOf(journal.startDate);
        if (journal.days.isEmpty() || !start.isValid() || start >= date)
            return;
        for (Search& search : m_searches)
            search.open = true;
        qsizetype open = m_searches.size();
        const qint64 last = std::min<qint64>(journal.days.size() - 1, start.daysTo(date) - 1);
        for (qint64 k = last; k >= 0 && open > 0; --k) {
            const QDate day = start.addDays(k);
            // What another journal found later than this day is not beaten here.
            for (Search& search : m_searches) {
                if (search.open && search.date.isValid() && day < search.date) {
                    search.open = false;
                    --open;
                }
            }
            QList<qsizetype> found;
            for (const CJournalPraxisElem& entry : journal.days.at(k).entries) {
                const qsizetype i = IndexOf(entry.id);
                if (i < 0 || !m_searches.at(i).open)
                    continue;
                Search& search = m_searches[i];
                QList<LastSession::Set> sets;
                if (!AddDoneSets(entry, sets))
                    continue;
                // A later date replaces what was found; the same date in a
                // later journal (or entry) adds to it.
                if (search.date != day) {
                    search.date = day;
                    search.sets.clear();
                }
                search.sets += sets;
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

    QHash<qint32, LastSession> Sessions() const
    {
        QHash<qint32, LastSession> sessions;
        for (const Search& search : m_searches) {
            if (search.date.isValid())
                sessions.insert(search.exerciseId, LastSession(search.date, search.sets));
        }
        return sessions;
    }

private:
    qsizetype IndexOf(qint32 exerciseId) const
    {
        for (qsizetype i = 0; i < m_searches.size(); ++i) {
            if (m_searches.at(i).exerciseId == exerciseId)
                return i;
        }
        return -1;
    }

    QList<Search> m_searches;
};

} // namespace

LastSessions LastSessions::Before(const CProgramElemArray& journals, QDate date,
                                  const QList<qint32>& exerciseIds)
{
    LastSessions result;
    if (!date.isValid() || exerciseIds.isEmpty())
        return result;
    BackwardWalk walk(exerciseIds);
    for (const CProgramElement& journal : journals)
        walk.Walk(journal, date);
    result.m_sessions = walk.Sessions();
    return result;
}
