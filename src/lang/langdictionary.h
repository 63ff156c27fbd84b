#pragma once

#include "langentries.h"

#include <QString>

// Every text the user sees, looked up by key when it is put on the screen.
// Filled with the built-in English texts and possibly overlaid by a language
// file. There is one per process, reached through g_pDictionary.
class CLangDictionary
{
public:
    // Makes this the process-wide dictionary; starts empty (see LoadDefaults).
    CLangDictionary();
    ~CLangDictionary();
    CLangDictionary(const CLangDictionary&) = delete;
    CLangDictionary& operator=(const CLangDictionary&) = delete;

    // The text under `key`. An absent key is added with an empty text, and
    // that empty text is returned; a lookup never fails. Returned by value:
    // adding a key may move the stored texts, so a reference could dangle.
    QString GetText(const QString& key);

    // Drops every entry and the language file name, then loads the built-in
    // texts in their table order.
    void LoadDefaults();

    // Lays the entries of the file at `path` over the texts in force. False,
    // with nothing changed, when the file cannot be read.
    bool LoadEntries(const QString& path);

    // Lays the language file `fileName` of the language folder over the texts
    // in force (no reset first) and, when it could be read, remembers its name.
    bool LoadLanguage(const QString& fileName);

    // The file name of the language file last loaded; empty with the
    // built-in texts. Stored on exit and loaded again at the next start.
    const QString& LangFile() const { return m_strLangFile; }

    const CLangEntries& Entries() const { return m_entries; }

private:
    CLangEntries m_entries;
    QString m_strLangFile;
};

extern CLangDictionary* g_pDictionary;

// The text under `key` in the process-wide dictionary, read at the moment it
// is put on screen; empty while there is no dictionary.
inline QString LangText(const char* key)
{
    return g_pDictionary ? g_pDictionary->GetText(QLatin1String(key)) : QString();
}

// The text under `key` for code that also runs without a dictionary (the
// project reader in the command-line tool): the dictionary's text when there
// is one, else the built-in English text.
QString LangTextOrBuiltIn(const char* key);
