/*
 * Answers prompts from two queues, one of answers and one of file names, and writes a line to the
 * log for each prompt, answered or not. TakeLog() empties that log; Unfinished() reports what is
 * still in it and in the queues. The objects form a chain through m_previous, and Alive() lets a
 * destructor find the newer ones that point to it.
 */
#include "scriptedprompts.h"

namespace {

// Every ScriptedPrompts alive, oldest first.
QList<ScriptedPrompts*>& Alive()
{
    static QList<ScriptedPrompts*> alive;
    return alive;
}

} // namespace

ScriptedPrompts::ScriptedPrompts() : m_previous(Prompts::Install(this))
{
    Alive().append(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    Alive().removeOne(this);
    // With A installed first and B over it, destroying A takes the loop below: B then points to
    // what A had replaced, and B's own end installs that.
    if (Prompts::Instance() == this) {
        Prompts::Install(m_previous);
        return;
    }
    // Newer prompts are installed over these: the one that replaced these
    // now replaces what these replaced.
    for (ScriptedPrompts* newer : Alive())
        if (newer->m_previous == this)
            newer->m_previous = m_previous;
}

int ScriptedPrompts::NextAnswer(const QString& line, int unscripted)
{
    if (m_answers.isEmpty()) {
        m_log << line + QStringLiteral(" (unscripted)");
        return unscripted;
    }
    m_log << line;
    return m_answers.dequeue();
}

bool ScriptedPrompts::askYesNo(const QString& text)
{
    return NextAnswer(QStringLiteral("ask: %1").arg(text), kNo) == kYes;
}

Prompts::Answer ScriptedPrompts::askYesNoCancel(const QString& text)
{
    // A position queued with Choose() matches neither code and counts as Cancel.
    switch (NextAnswer(QStringLiteral("ask: %1").arg(text), kCancel)) {
    case kYes:
        return Answer::Yes;
    case kNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

int ScriptedPrompts::askChoice(const QString& text, const QStringList& choices)
{
    const int answer = NextAnswer(
        QStringLiteral("choose: %1 [%2]").arg(text, choices.join(QStringLiteral(" | "))), -1);
    // The yes/no codes are negative (kYes is -10), so one queued for a choice cancels it, as does
    // a position past the last choice.
    return answer >= 0 && answer < choices.size() ? answer : -1;
}

void ScriptedPrompts::showMessage(const QString& text)
{
    m_log << QStringLiteral("message: %1").arg(text);
}

QString ScriptedPrompts::NextFile(const QString& kind, const QString& filter)
{
    if (m_files.isEmpty()) {
        m_log << QStringLiteral("%1: %2 (unscripted)").arg(kind, filter);
        return {};
    }
    m_log << QStringLiteral("%1: %2").arg(kind, filter);
    return m_files.dequeue();
}

QString ScriptedPrompts::chooseOpenFile(const QString& filter)
{
    return NextFile(QStringLiteral("open"), filter);
}

QString ScriptedPrompts::chooseSaveFile(const QString& filter)
{
    return NextFile(QStringLiteral("save"), filter);
}

QStringList ScriptedPrompts::TakeLog()
{
    QStringList log;
    log.swap(m_log);
    return log;
}

// An answered prompt counts as well, as long as its line was not taken.
QString ScriptedPrompts::Unfinished() const
{
    QStringList left;
    if (!m_answers.isEmpty())
        left << QStringLiteral("%1 scripted answer(s) not asked for").arg(m_answers.size());
    if (!m_files.isEmpty())
        left << QStringLiteral("%1 scripted file(s) not asked for").arg(m_files.size());
    for (const QString& line : m_log)
        left << QStringLiteral("prompt nobody expected: ") + line;
    return left.join(QStringLiteral("; "));
}
