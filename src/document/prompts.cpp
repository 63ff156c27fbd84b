/*
 * Keeps one process-wide pointer to the installed Prompts and forwards the static calls to it.
 * Each forwarder tests the pointer first, so asking before anything is installed gives the
 * cancelling answer instead of a crash.
 */
#include "prompts.h"

namespace {
// Not owned: the installed object must outlive its installation, or be replaced before it is
// destroyed.
Prompts* g_prompts = nullptr;
}

Prompts* Prompts::Instance()
{
    return g_prompts;
}

Prompts* Prompts::Install(Prompts* prompts)
{
    Prompts* previous = g_prompts;
    g_prompts = prompts;
    return previous;
}

bool Prompts::AskYesNo(const QString& text)
{
    return g_prompts && g_prompts->askYesNo(text);
}

Prompts::Answer Prompts::AskYesNoCancel(const QString& text)
{
    return g_prompts ? g_prompts->askYesNoCancel(text) : Answer::Cancel;
}

int Prompts::AskChoice(const QString& text, const QStringList& choices)
{
    return g_prompts ? g_prompts->askChoice(text, choices) : -1;
}

void Prompts::ShowMessage(const QString& text)
{
    if (g_prompts)
        g_prompts->showMessage(text);
}

QString Prompts::ChooseOpenFile(const QString& filter, const QString& folder)
{
    return g_prompts ? g_prompts->chooseOpenFile(filter, folder) : QString();
}

QString Prompts::ChooseSaveFile(const QString& filter, const QString& proposed)
{
    return g_prompts ? g_prompts->chooseSaveFile(filter, proposed) : QString();
}
