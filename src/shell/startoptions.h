#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of a run:
//     athlodex [PROJECT]
//     athlodex --screenshot FILE [PROJECT]
struct StartOptions
{
    // The project file to open instead of the stored one; empty for none.
    QString projectPath;
    // Where to write a picture of the main window as it stands after start-up;
    // the run then ends at once. Empty for a normal run.
    QString screenshotPath;

    // Reads the arguments (the program name first, as QCoreApplication gives
    // them). False, with `error` set, when they cannot be understood.
    bool Parse(const QStringList& arguments, QString& error);
};
