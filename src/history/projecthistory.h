#pragma once

#include "exercisehistory.h"

#include <QHash>

class ProjectRecords;

// The history of every exercise of a project, computed in one pass over its
// journals: linear in the number of journal sets, plus sorting the points of
// an exercise when journals overlap in time or are not stored by date.
class ProjectHistory
{
public:
    static ProjectHistory Compute(const ProjectRecords& records);

    // The history of one exercise; empty when it was never trained.
    ExerciseHistory Of(qint32 exerciseId) const;
    // How many exercises have recorded work.
    qsizetype TrainedCount() const { return m_histories.size(); }

private:
    QHash<qint32, ExerciseHistory> m_histories;
};
