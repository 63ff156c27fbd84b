/*
 * A list holds the entries in order, and a hash maps each key to its list position. Positions stay
 * valid because entries are appended or cleared together, not removed singly.
 */
#include "langentries.h"

void CLangEntries::Set(const QString& key, const QString& text)
{
    const auto found = m_index.constFind(key);
    if (found != m_index.constEnd()) {
        m_items[*found].text = text;
        return;
    }
    // The size before the append is the new entry's position.
    m_index.insert(key, m_items.size());
    m_items.append(Entry{key, text});
}

void CLangEntries::Merge(const CLangEntries& other)
{
    for (const Entry& entry : other.m_items)
        Set(entry.key, entry.text);
}

void CLangEntries::Clear()
{
    m_items.clear();
    m_index.clear();
}

QString CLangEntries::Text(const QString& key) const
{
    const auto found = m_index.constFind(key);
    return found == m_index.constEnd() ? QString() : m_items.at(*found).text;
}
