/*
 * Forwards each static question to the one installed object and answers as a cancelling user would
 * while none is installed. The pointer and the start folder are file-level globals shared by all
 * callers. ChooseOpenFileIn has no virtual of its own: it sets the folder, and the installed
 * chooseOpenFile can read it through StartFolder() during the call.
 */
#include "prompts.h"

namespace {
Prompts* g_prompts = nullptr;
QString g_startFolder; // while ChooseOpenFileIn asks
} // namespace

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

QString Prompts::ChooseOpenFile(const QString& filter)
{
    return g_prompts ? g_prompts->chooseOpenFile(filter) : QString();
}

QString Prompts::ChooseOpenFileIn(const QString& folder, const QString& filter)
{
    g_startFolder = folder;
    const QString path = ChooseOpenFile(filter);
    // Cleared so that a later plain ChooseOpenFile does not find this folder.
    g_startFolder.clear();
    return path;
}

QString Prompts::StartFolder()
{
    return g_startFolder;
}

QString Prompts::ChooseSaveFile(const QString& filter)
{
    return g_prompts ? g_prompts->chooseSaveFile(filter) : QString();
}
