#pragma once

#include "project/prompts.h"

#include <QQueue>
#include <QStringList>

// Prompts answered from a script, for tests. Every prompt is logged as one
// line ("ask: <text>", "message: <text>", "open: <filter>", "save: <filter>")
// so a test can assert on exactly what the user would have been asked. A
// prompt with no scripted answer is logged with " (unscripted)" and answered
// No / cancelled. Installs itself while it lives.
class ScriptedPrompts : public Prompts
{
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    ScriptedPrompts& AnswerYes()
    {
        m_answers.enqueue(true);
        return *this;
    }
    ScriptedPrompts& AnswerNo()
    {
        m_answers.enqueue(false);
        return *this;
    }
    // The next file chosen; an empty name cancels the dialog.
    ScriptedPrompts& ChooseFile(const QString& path)
    {
        m_files.enqueue(path);
        return *this;
    }

    bool askYesNo(const QString& text) override;
    void showMessage(const QString& text) override;
    QString chooseOpenFile(const QString& filter) override;
    QString chooseSaveFile(const QString& filter) override;

    // The prompts shown since the last call, oldest first; clears the log.
    QStringList TakeLog();
    // True when every scripted answer was used.
    bool ScriptUsedUp() const { return m_answers.isEmpty() && m_files.isEmpty(); }

private:
    QString NextFile(const QString& kind, const QString& filter);

    QQueue<bool> m_answers;
    QQueue<QString> m_files;
    QStringList m_log;
    Prompts* m_previous = nullptr;
};
