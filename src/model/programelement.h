#pragma once

// A journal: a program begun on a date.

#include "journalday.h"
#include "program.h"

#include <QLocale>

// Day k of `days` falls on the k-th calendar day after the local date of
// `startDate`.
class CProgramElement : public CUnique
{
public:
    enum State
    {
        Active = 0,
        Finished = 1,
        NotStarted = 2,
        Undefined = 3, // the journal's program no longer exists
    };

    // The state at the current time (Clock::Now()).
    int GetState() const;
    // The text of the current state in the language in force (the built-in
    // English one where no dictionary is, as in the command-line tool).
    QString GetStateText() const;
    static QString StateText(int state);
    // The start date as "05 March 2007" (month names of `locale`), or empty
    // when it cannot be converted.
    QString GetStartDateText(const QLocale& locale = QLocale::c()) const;

    // The date to show the journal on: today while it runs; once finished,
    // its last day with a result (a set with reps or weight done), else its
    // first day; before it starts (or without its program), its first day.
    QDate DateToShow() const;

    // Position of the journal day that falls on `date`, or -1 when none does.
    qsizetype DayIndexOn(qint64 date) const;
    // The instant at which the journal's span ends: local midnight of the date
    // as many calendar days after the start date as the program currently has.
    // On a start day without a local midnight (a daylight saving change at
    // midnight) the start lies later in the day; the end is still midnight.
    qint64 EndDate(const CProgram& program) const;

    const CProgramArray* programs = nullptr; // where `programId` is looked up; not owned
    qint32 programId = -1;
    qint64 startDate = 0; // seconds since the epoch, local midnight of the first day
    CJournalDayArray days;
};
