#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the command line asks of a run:
//     athlodex [PROJECT]
//     athlodex --screenshot FILE [--screenshot-exercise EXERCISE]
//              [--screenshot-progress EXERCISE] [--screenshot-date YYYY-MM-DD] [PROJECT]
struct StartOptions
{
    // The project file to open instead of the stored one; empty for none.
    QString projectPath;
    // Where to write a picture of the main window as it stands after start-up;
    // the run then ends at once. Empty for a normal run.
    QString screenshotPath;
    // With a screenshot: the exercise (identifier or name) selected in the
    // exercises tab first, so that its editor shows in the picture. Empty
    // for none.
    QString screenshotExercise;
    // With a screenshot: the exercise (identifier or name) whose progress
    // window is pictured instead of the main window. Empty for none.
    QString screenshotProgress;
    // With a screenshot: the date shown in the journal tab, which is then in
    // front. Invalid for none.
    QDate screenshotDate;

    // Reads the arguments (the program name first, as QCoreApplication gives
    // them). False, with `error` set, when they cannot be understood.
    bool Parse(const QStringList& arguments, QString& error);
};
