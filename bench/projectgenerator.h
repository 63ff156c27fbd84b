#pragma once

#include "format/projectrecords.h"

#include <QString>
#include <QStringList>
#include <optional>

// How large a generated project is: the number of journal sets it reaches and
// how many journals run side by side (a heavy user logs two programs a day).
struct ProjectSize
{
    QString name;
    int journalSets = 0;
    int parallelJournals = 1;
};

// Realistic projects for measuring the project file: a catalogue of exercises
// (Cyrillic and Latin names, texts with markup characters and line breaks),
// complexes of six or seven exercises with four or five sets, four-week
// programs with a rest day a week, and journals laid out from the programs as
// a started journal is, with the results filled in as a user enters them: the
// days before the last two weeks are done, the rest still open. The same size
// always gives the same project.
class ProjectGenerator
{
public:
    // "year" (about 10,000 journal sets) and "decade" (about 200,000).
    static QStringList SizeNames();
    static std::optional<ProjectSize> SizeNamed(const QString& name);

    static ProjectRecords Generate(const ProjectSize& size);

    // Another training log's CSV export (Strong's layout) of `rows` sets: the
    // decade project's sets with a result, in its order, cut after `rows`.
    static QByteArray StrongCsv(qsizetype rows);

    // A catalogue of `exercises` exercises and nothing else (identifiers 1
    // to `exercises`, "Exercise 1", ..., 40 muscle groups, a two-line
    // description each): the application's start with a large catalogue.
    static ProjectRecords Catalogue(int exercises);

    // A Strong CSV export of `workouts` workouts, each with a name and an
    // exercise of its own ("Workout 1" with "Exercise 1", ...) and one set,
    // four a day from 1 January 2000: an import that makes a complex and an
    // exercise per workout.
    static QByteArray DistinctWorkoutsCsv(int workouts);
};
