#pragma once

#include <QStringList>

// The name of a command of the undo history ("Delete journal 'Block 1'"),
// kept as a dictionary key with its arguments rather than as a text, so that
// it is told in the language in force when it is shown.
class CommandName
{
public:
    explicit CommandName(const char* key, QStringList args = {})
        : m_key(key), m_args(std::move(args))
    {
    }

    // The dictionary's text of the key with the arguments put in (the
    // built-in English one where no dictionary is, as in the command-line tool).
    QString Text() const;
    const char* Key() const { return m_key; }

private:
    const char* m_key;
    QStringList m_args;
};
