#pragma once

#include "langinfo.h"

#include <QList>

class CLangDictionary;

// What the language menu needs without being a menu: the items (English
// first, then the language files found), the item that carries the check mark,
// and what choosing an item does to the dictionary. The window builds its
// menu from Count() and Item(), and re-labels itself when Choose() says so.
class CLangSelection
{
public:
    explicit CLangSelection(CLangDictionary& dictionary);

    // Scans the language folder once; the checked item becomes the place of
    // `storedFile` (the stored language setting), or English.
    void Scan(const QString& storedFile);

    // Menu items: English (position 0) and every language file found.
    int Count() const { return int(m_langList.size()) + 1; }
    // The item at `position`; English has an empty file name. An empty
    // CLangInfo (no display name either) when `position` is not an item.
    CLangInfo Item(int position) const;
    // The item that carries the check mark; -1 before Scan().
    int Current() const { return m_nCurLang; }

    // Chooses the item at `position`. English restores the built-in texts; a
    // language file is laid over the texts in force, so keys it lacks keep
    // the texts of the language chosen before. The check mark moves even when
    // the file cannot be read any more. Returns whether the windows must
    // re-read their texts; false (and nothing changed) when `position` is not
    // an item.
    bool Choose(int position);

    // At start-up, over the freshly loaded built-in texts: loads the stored
    // language file, or restores the built-in texts when it cannot be read.
    // Returns whether the windows must re-read their texts.
    static bool ApplyStoredLanguage(CLangDictionary& dictionary, const QString& storedFile);

private:
    CLangDictionary& m_dictionary;
    QList<CLangInfo> m_langList;
    int m_nCurLang = -1;
};
