/*
 * Answers every prompt at once with its refusing value. Questions are printed with that answer
 * appended, while the file choosers return an empty name and print nothing.
 */
#include "consoleprompts.h"

#include "shelltexts.h"

#include <cstdio>

namespace {

void Print(const QString& text)
{
    // The qPrintable pointers refer to temporaries that live until the whole fprintf call has
    // ended.
    std::fprintf(stderr, "%s: %s\n", qPrintable(AppName().toLower()), qPrintable(text));
}

} // namespace

bool ConsolePrompts::askYesNo(const QString& text)
{
    Print(text + QStringLiteral(" No"));
    return false;
}

Prompts::Answer ConsolePrompts::askYesNoCancel(const QString& text)
{
    Print(text + QStringLiteral(" Cancel"));
    return Answer::Cancel;
}

int ConsolePrompts::askChoice(const QString& text, const QStringList&)
{
    Print(text + QStringLiteral(" Cancel"));
    // No index into the choices, so it cannot be taken for one of them.
    return -1;
}

void ConsolePrompts::showMessage(const QString& text)
{
    Print(text);
}

QString ConsolePrompts::chooseOpenFile(const QString&, const QString&)
{
    return {};
}

QString ConsolePrompts::chooseSaveFile(const QString&, const QString&)
{
    return {};
}
