/*
 * Reads the command line with Qt's parser into the fields of StartOptions and refuses combinations
 * that cannot be carried out. Errors are only handed back as text; showing them and ending the run
 * is left to the caller.
 */
#include "startoptions.h"

#include <QCommandLineParser>

bool StartOptions::Parse(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Write a PNG picture of the main window after start-up to FILE and quit."),
        QStringLiteral("FILE"));
    parser.addOption(screenshot);
    const QCommandLineOption progress(
        QStringLiteral("screenshot-progress"),
        QStringLiteral("With --screenshot: picture the progress window of EXERCISE (its "
                       "identifier or name) instead."),
        QStringLiteral("EXERCISE"));
    parser.addOption(progress);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project to open."),
                                 QStringLiteral("[PROJECT]"));
    // parse() reports a failure here, where process() would print it and end the program itself.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        error = QStringLiteral("Only one project can be opened at a time.");
        return false;
    }
    // value(0) of an empty list is an empty string, so a run without a project needs no case of
    // its own.
    projectPath = positional.value(0);
    screenshotPath = parser.value(screenshot);
    screenshotProgress = parser.value(progress);
    // The fields are already filled when this check fails, so a caller must go by the result and
    // not by them.
    if (!screenshotProgress.isEmpty() && screenshotPath.isEmpty()) {
        error = QStringLiteral("--screenshot-progress needs --screenshot FILE.");
        return false;
    }
    return true;
}
