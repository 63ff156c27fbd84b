#pragma once

#include "document/prompts.h"

class QWidget;

// The prompts of the running application: message boxes and the file dialogs
// of the desktop. Every window opens over the active window.
class WidgetPrompts : public Prompts
{
public:
    // Yes/No box with the question icon.
    bool askYesNo(const QString& text) override;
    // Yes, No and Cancel; Escape and the close button are Cancel.
    Answer askYesNoCancel(const QString& text) override;
    // A button per choice, the first the default, and Cancel.
    int askChoice(const QString& text, const QStringList& choices) override;
    // OK box with the exclamation icon; its text can be selected and copied.
    void showMessage(const QString& text) override;
    QString chooseOpenFile(const QString& filter, const QString& folder) override;
    // Asks before overwriting, and gives a name typed without an extension
    // that of the filter (".qx" for project files, ".png" for pictures).
    QString chooseSaveFile(const QString& filter, const QString& proposed) override;

private:
    static QWidget* Owner();
};
