#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class CAthlodexDoc;

// Notices when the shown project's file is changed on disk and has the
// document offer to read it again (CAthlodexDoc::OfferReload), which also
// decides whether it changed at all: this window's own saves are not
// reported, because the document knows what it wrote. A save, ours or
// another program's, replaces the file by a new one under the same name, so
// the folder is watched as well and the file's watch is set up again each
// time. A burst of changes (a save writes a temporary file, then renames
// it) settles before the file is looked at, and no offer comes while a
// modal window (a question, a file dialog) is open: it comes when that has
// closed.
class CProjectFileWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CProjectFileWatcher(CAthlodexDoc& doc, QObject* parent = nullptr);

    // Watches `path` from now on (empty: nothing).
    void Watch(const QString& path);
    // Whether a change noticed has yet to be looked at.
    bool IsSettling() const { return m_settle.isActive(); }
    // How many times noticed changes have been looked at since the start:
    // what lets a caller tell that a change was seen and found to be none.
    int Looks() const { return m_nLooks; }

private:
    void Noticed();
    void Settled();
    void Arm();

    CAthlodexDoc& m_doc;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_strPath;
    int m_nLooks = 0;
};
