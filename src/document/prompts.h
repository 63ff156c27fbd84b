#pragma once

#include <QString>
#include <QStringList>

// Every question, message and file choice the program puts to the user goes
// through the one installed Prompts. The application installs the one made of
// real dialogs; tests install a scripted one, so no test ever waits on a
// modal window. Messages carry the application name as caption; a question
// shows the question icon, a message the exclamation icon.
class Prompts
{
public:
    virtual ~Prompts() = default;

    enum class Answer
    {
        Yes,
        No,
        Cancel
    };

    // Yes (true) or No (false).
    virtual bool askYesNo(const QString& text) = 0;
    // Yes, No or Cancel; Escape and closing the question are Cancel.
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // One of `choices` (its position, the first being the default), or -1
    // when the user cancels (a Cancel button is always there).
    virtual int askChoice(const QString& text, const QStringList& choices) = 0;
    virtual void showMessage(const QString& text) = 0;
    // A file to open or to save to, with a name filter such as
    // "Athlodex Files (*.qx)"; empty when the user cancels. The open choice
    // starts in `folder`; the save choice proposes `proposed` (a folder and
    // a file name) and asks before overwriting an existing file. Empty, the
    // dialog starts where the desktop chooses.
    virtual QString chooseOpenFile(const QString& filter, const QString& folder) = 0;
    virtual QString chooseSaveFile(const QString& filter, const QString& proposed) = 0;

    // The installed prompts; null before one is installed.
    static Prompts* Instance();
    // Installs `prompts` (not owned); returns the one installed before.
    static Prompts* Install(Prompts* prompts);

    // The same through the installed prompts; with none installed a question
    // is answered No (or Cancel where there is one), a message goes unseen
    // and a choice is cancelled.
    static bool AskYesNo(const QString& text);
    static Answer AskYesNoCancel(const QString& text);
    static int AskChoice(const QString& text, const QStringList& choices);
    static void ShowMessage(const QString& text);
    static QString ChooseOpenFile(const QString& filter, const QString& folder = {});
    static QString ChooseSaveFile(const QString& filter, const QString& proposed = {});
};
