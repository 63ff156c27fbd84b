/*
 * Turns the command line into the fields of StartOptions and refuses arguments that do not fit
 * together. The syntax is checked first, then the number of projects; only then are the values
 * copied and the rules between them checked. A late failure can leave fields already filled, so
 * they are meant for use only when Parse returns true.
 */
#include "startoptions.h"

#include <QCommandLineParser>
#include <utility>

bool StartOptions::Parse(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Write a PNG picture of the main window after start-up to FILE and quit."),
        QStringLiteral("FILE"));
    parser.addOption(screenshot);
    const QCommandLineOption exercise(
        QStringLiteral("screenshot-exercise"),
        QStringLiteral("With --screenshot: select EXERCISE (its identifier or name) in the "
                       "exercises tab first."),
        QStringLiteral("EXERCISE"));
    parser.addOption(exercise);
    const QCommandLineOption progress(
        QStringLiteral("screenshot-progress"),
        QStringLiteral("With --screenshot: picture the progress window of EXERCISE (its "
                       "identifier or name) instead."),
        QStringLiteral("EXERCISE"));
    parser.addOption(progress);
    const QCommandLineOption date(
        QStringLiteral("screenshot-date"),
        QStringLiteral("With --screenshot: show DATE in the journal tab first."),
        QStringLiteral("YYYY-MM-DD"));
    parser.addOption(date);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project to open."),
                                 QStringLiteral("[PROJECT]"));
    // parse() reports an error through its result, whereas process() would print it and end the
    // program itself.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        error = QStringLiteral("Only one project can be opened at a time.");
        return false;
    }
    // value(0) gives an empty string when no project was named, where at(0) would need an element.
    projectPath = positional.value(0);
    screenshotPath = parser.value(screenshot);
    screenshotExercise = parser.value(exercise);
    screenshotProgress = parser.value(progress);
    QString dateText = parser.value(date);
    // The pairs point at the values just read, and each name goes into the message. An option
    // given an empty value counts as not given.
    for (const auto& [value, name] : {std::pair{&screenshotExercise, "--screenshot-exercise"},
                                      {&screenshotProgress, "--screenshot-progress"},
                                      {&dateText, "--screenshot-date"}}) {
        if (!value->isEmpty() && screenshotPath.isEmpty()) {
            error = QStringLiteral("%1 needs --screenshot FILE.").arg(QLatin1String(name));
            return false;
        }
    }
    if (!dateText.isEmpty()) {
        // A well-formed text can still fail here: 2024-02-30 gives an invalid date and so the
        // error below.
        screenshotDate = QDate::fromString(dateText, Qt::ISODate);
        if (!screenshotDate.isValid()) {
            error = QStringLiteral("'%1' is not a date (YYYY-MM-DD).").arg(dateText);
            return false;
        }
    }
    return true;
}
