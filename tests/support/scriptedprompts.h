#pragma once

#include "document/prompts.h"

#include <QQueue>
#include <QStringList>

// Prompts answered from a script, for tests. Every prompt is logged as one
// line ("ask: <text>", "choose: <text> [<choice> | ...]", "message: <text>",
// "open: <filter>", "save: <filter>") so a test can assert on exactly what the
// user would have been asked; where a file dialog starts (its folder, or the
// path it proposes) is kept apart, in TakeFileStarts(). A prompt with no
// scripted answer is logged with " (unscripted)" and answered No, Cancel or
// cancelled. Installs itself while
// it lives. Destroyed out of turn (a fixture that failed before it could
// drop them, and made the next ones first), they still leave the newest
// prompts installed and no pointer to themselves behind.
class ScriptedPrompts : public Prompts
{
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    ScriptedPrompts& AnswerYes() { return Enqueue(kYes); }
    ScriptedPrompts& AnswerNo() { return Enqueue(kNo); }
    ScriptedPrompts& AnswerCancel() { return Enqueue(kCancel); }
    // The choice at `position` of the next askChoice; -1 cancels it.
    ScriptedPrompts& Choose(int position) { return Enqueue(position); }
    // The next file chosen; an empty name cancels the dialog.
    ScriptedPrompts& ChooseFile(const QString& path)
    {
        m_files.enqueue(path);
        return *this;
    }

    bool askYesNo(const QString& text) override;
    Answer askYesNoCancel(const QString& text) override;
    int askChoice(const QString& text, const QStringList& choices) override;
    void showMessage(const QString& text) override;
    QString chooseOpenFile(const QString& filter, const QString& folder) override;
    QString chooseSaveFile(const QString& filter, const QString& proposed) override;

    // The prompts shown since the last call, oldest first; clears the log.
    QStringList TakeLog();
    // Where each file dialog since the last call started, oldest first: the
    // folder of an open choice, the proposed path of a save choice; clears them.
    QStringList TakeFileStarts();
    // How many prompts the log holds, for waiting on one that comes from
    // the event loop.
    qsizetype LogSize() const { return m_log.size(); }
    // True when every scripted answer was used.
    bool ScriptUsedUp() const { return m_answers.isEmpty() && m_files.isEmpty(); }
    // What a test left over: answers nobody asked for and prompts it did not
    // take from the log. Empty at the end of every well-behaved test.
    QString Unfinished() const;

private:
    // Answers of the yes/no questions; choices are positions from 0.
    static constexpr int kYes = -10;
    static constexpr int kNo = -11;
    static constexpr int kCancel = -12;

    ScriptedPrompts& Enqueue(int answer)
    {
        m_answers.enqueue(answer);
        return *this;
    }
    // The next answer, logging the prompt; `unscripted` when there is none.
    int NextAnswer(const QString& line, int unscripted);
    QString NextFile(const QString& kind, const QString& filter, const QString& start);

    QQueue<int> m_answers;
    QQueue<QString> m_files;
    QStringList m_log;
    QStringList m_fileStarts;
    Prompts* m_previous = nullptr;
};
