#pragma once

#include "lastsession.h"

#include <QDate>
#include <QHash>
#include <QList>

class CProgramElemArray;

// The last session of each of a few exercises before a date, across every
// journal: for the journal days a date shows, what each exercise came to the
// last time it was trained. Only dates strictly before the date count, so a
// session of the same exercise in another journal on that date is not "last
// time".
class LastSessions
{
public:
    // One walk back from `date` through the journals that began before it;
    // a journal is left as soon as none of its earlier days can be later than
    // what was found, so the cost follows how far back the sessions lie, not
    // the length of the history.
    static LastSessions Before(const CProgramElemArray& journals, QDate date,
                               const QList<qint32>& exerciseIds);

    // Empty for an exercise without an earlier session or not asked for.
    LastSession Of(qint32 exerciseId) const { return m_sessions.value(exerciseId); }

private:
    QHash<qint32, LastSession> m_sessions;
};
