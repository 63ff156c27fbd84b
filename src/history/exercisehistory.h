#pragma once

#include "historypoint.h"
#include "personalrecords.h"

#include <QList>

class ProjectRecords;

// The recorded work of one exercise across every journal: one point per local
// date on which a set of the exercise has repetitions done, in date order, and
// the personal records. An exercise never trained has no points and no records.
class ExerciseHistory
{
public:
    ExerciseHistory() = default;
    // `points` in date order, one per date.
    ExerciseHistory(qint32 exerciseId, QList<HistoryPoint> points);

    // The history of one exercise in one pass over the journals of `records`
    // (journal entries carry the identifier of their exercise).
    static ExerciseHistory Compute(const ProjectRecords& records, qint32 exerciseId);

    qint32 ExerciseId() const { return m_exerciseId; }
    const QList<HistoryPoint>& Points() const { return m_points; }
    const PersonalRecords& Records() const { return m_records; }
    bool IsEmpty() const { return m_points.isEmpty(); }
    // The figures (PersonalRecords::Figure) whose record the work of `date` set.
    int RecordsSetOn(QDate date) const { return PersonalRecords::SetOn(m_points, date); }

private:
    qint32 m_exerciseId = 0;
    QList<HistoryPoint> m_points;
    PersonalRecords m_records;
};
