#pragma once

#include "document/prompts.h"

// The prompts of a run that nobody watches (the screenshot run): messages go
// to the standard error stream, questions are answered No (Cancel where there is one) and file
// dialogs cancelled, so the run never waits for a user.
class ConsolePrompts : public Prompts
{
public:
    bool askYesNo(const QString& text) override;
    // Cancel: nothing is saved or discarded without somebody watching.
    Answer askYesNoCancel(const QString& text) override;
    int askChoice(const QString& text, const QStringList& choices) override;
    void showMessage(const QString& text) override;
    QString chooseOpenFile(const QString& filter, const QString& folder) override;
    QString chooseSaveFile(const QString& filter, const QString& proposed) override;
};
