#include "scriptedprompts.h"

ScriptedPrompts::ScriptedPrompts() : m_previous(Prompts::Install(this)) {}

ScriptedPrompts::~ScriptedPrompts()
{
    Prompts::Install(m_previous);
}

bool ScriptedPrompts::askYesNo(const QString& text)
{
    if (m_answers.isEmpty()) {
        m_log << QStringLiteral("ask: %1 (unscripted)").arg(text);
        return false;
    }
    m_log << QStringLiteral("ask: %1").arg(text);
    return m_answers.dequeue();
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
