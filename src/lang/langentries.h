#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Texts by key, kept in the order in which the keys first arrived, so that a
// listing shows the built-in texts in their table order and a language file's
// keys in file order. Keys are compared exactly (no case folding).
class CLangEntries
{
public:
    struct Entry
    {
        QString key;
        QString text;
    };

    // Replaces the text of an existing key in place, or appends the key.
    void Set(const QString& key, const QString& text);
    // Appends every entry of `other` with Set, in its order.
    void Merge(const CLangEntries& other);
    void Clear();

    bool Contains(const QString& key) const { return m_index.contains(key); }
    // The text of `key`; an empty text when the key is absent.
    QString Text(const QString& key) const;
    qsizetype Count() const { return m_items.size(); }
    const QList<Entry>& Items() const { return m_items; }

private:
    QList<Entry> m_items;
    QHash<QString, qsizetype> m_index; // key -> position in m_items
};
