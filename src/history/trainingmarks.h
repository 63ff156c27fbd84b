#pragma once

#include "model/programelemarray.h"

#include <QDate>
#include <QList>

// What a calendar marks on each date of a range: whether a journal has a
// training day (a day that is not a rest day) on it, and whether work was
// recorded on it (a set with repetitions done). Only the journals that reach
// into the range are walked, and only their days inside it.
class TrainingMarks
{
public:
    // The marks from `first` to `last`, both included (a calendar page).
    static TrainingMarks Compute(const CProgramElemArray& journals, QDate first, QDate last);
    // The marks of one month.
    static TrainingMarks ForMonth(const CProgramElemArray& journals, int year, int month);

    QDate First() const { return m_first; }
    QDate Last() const { return m_first.addDays(m_flags.size() - 1); }

    // False for dates outside the range.
    bool IsTrainingDay(QDate date) const { return Has(date, TrainingDay); }
    bool HasRecordedWork(QDate date) const { return Has(date, RecordedWork); }

    // The dates with each mark, in date order.
    QList<QDate> TrainingDays() const { return Dates(TrainingDay); }
    QList<QDate> WorkedDays() const { return Dates(RecordedWork); }

private:
    enum Flag : quint8
    {
        TrainingDay = 1,
        RecordedWork = 2,
    };

    bool Has(QDate date, Flag flag) const;
    QList<QDate> Dates(Flag flag) const;
    void MarkJournal(const CProgramElement& journal, qint64 rangeStart, qint64 rangeEnd);

    QDate m_first;
    QList<quint8> m_flags; // one per date from m_first
};
