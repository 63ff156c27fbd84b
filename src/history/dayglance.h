#pragma once

#include <QDate>
#include <QList>
#include <QString>

class CJournalDay;
class HistoryCache;

// A day's training at a glance: the sets done (repetitions above 0) of the
// sets planned, the volume done (repetitions x weight, as the history adds it
// up) and the personal records the day set, over the journal days of one date.
class DayGlance
{
public:
    // The records one exercise set that day (PersonalRecords::Figure flags).
    struct Records
    {
        qint32 exerciseId = 0;
        QString exerciseName;
        int figures = 0;
    };

    // The exercises of `days`, each once, in the order they first come.
    static QList<qint32> ExercisesOf(const QList<const CJournalDay*>& days);

    // `histories` holds the exercises of `days` (HistoryCache::Prepare).
    static DayGlance Of(const QList<const CJournalDay*>& days, QDate date,
                        const HistoryCache& histories);

    qint32 SetsDone() const { return m_setsDone; }
    qint32 SetsPlanned() const { return m_setsPlanned; }
    double Volume() const { return m_volume; }
    // How many records the day set, every figure of every exercise counted.
    int RecordCount() const;
    // The exercises that set records, in the order of the day.
    const QList<Records>& RecordsSet() const { return m_records; }

private:
    qint32 m_setsDone = 0;
    qint32 m_setsPlanned = 0;
    double m_volume = 0;
    QList<Records> m_records;
};
