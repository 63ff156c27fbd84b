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
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project to open."),
                                 QStringLiteral("[PROJECT]"));
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        error = QStringLiteral("Only one project can be opened at a time.");
        return false;
    }
    projectPath = positional.value(0);
    screenshotPath = parser.value(screenshot);
    return true;
}
