#pragma once

#include <QString>

// Every question, message and file choice the program puts to the user goes
// through the one installed Prompts. The application installs the one made of
// real dialogs; tests install a scripted one, so no test ever waits on a
// modal window. Messages carry the application name as caption; a question
// shows the question icon, a message the exclamation icon.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // Yes (true) or No (false).
    virtual bool askYesNo(const QString& text) = 0;
    virtual void showMessage(const QString& text) = 0;
    // A file to open or to save to, with a name filter such as
    // "Athlodex Files (*.qx)"; empty when the user cancels. The save choice
    // asks before overwriting an existing file.
    virtual QString chooseOpenFile(const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& filter) = 0;

    // The installed prompts; null before one is installed.
    static Prompts* Instance();
    // Installs `prompts` (not owned); returns the one installed before.
    static Prompts* Install(Prompts* prompts);

    // The same four through the installed prompts; with none installed a
    // question is answered No, a message goes unseen and a choice is cancelled.
    static bool AskYesNo(const QString& text);
    static void ShowMessage(const QString& text);
    static QString ChooseOpenFile(const QString& filter);
    static QString ChooseSaveFile(const QString& filter);
};
