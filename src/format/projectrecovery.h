#pragma once

#include "orphanedrecovery.h"
#include "recoveryfile.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QLockFile;

// The recovery file of one window: what it has not saved, written down so
// that a crash loses none of it. A change schedules a write, which happens
// at the latest kDelayMs after it (later changes do not put it off);
// WriteNow() writes at once. The file lies in the per-user data folder,
//
//     <AppDataLocation>/recovery/<file name>-<key>.qxr   a saved project
//     <AppDataLocation>/recovery/untitled.qxr            a project never saved
//
// <key> made from the project's path through links (see PathKey). A second
// window on the same project, or a second project never saved, writes
// "<name>-2.qxr", and so on: each window holds the lock of its file
// ("<file>.lock") while it writes it, and never takes a name whose file
// another window left behind. Remove() takes the file away (a save, a clean
// close, another project); a window that ends without it (a crash) leaves
// the file, whose lock then holds nothing: OrphansOf() finds it.
class ProjectRecovery : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDelayMs = 2000;
    // What is to be written, asked for when the write happens.
    using Snapshot = std::function<RecoveryFile()>;

    explicit ProjectRecovery(Snapshot snapshot);
    ~ProjectRecovery() override;

    // The folder of every recovery file.
    static QString Folder();
    // The recovery files of the project at `projectPath` (empty: of projects
    // never saved) whose windows have ended, newest first, each claimed.
    static std::vector<OrphanedRecovery> OrphansOf(const QString& projectPath);

    // The project changed: a write within kDelayMs, unless one is due already.
    void Changed();
    // Writes now. False when it could not (failed() says why).
    bool WriteNow();
    // Nothing is left to recover: the file and its lock go, a write due is
    // dropped, and the next write chooses its name anew.
    void Remove();
    // The restored file becomes this window's, that of the project at
    // `projectPath`: the next write replaces it.
    void Adopt(OrphanedRecovery&& orphan, const QString& projectPath);

    // The file this window writes; empty while it has none.
    QString FilePath() const { return m_path; }
    bool IsWriteDue() const { return m_timer.isActive(); }

Q_SIGNALS:
    // The file at `path` now holds the project's unsaved state.
    void written(const QString& path);
    // A write failed; `message` names the file and the reason.
    void failed(const QString& message);

private:
    bool TakeName(const QString& projectPath);
    bool TryName(const QString& path);

    Snapshot m_snapshot;
    QTimer m_timer;
    QString m_path;
    // The project the file is named after.
    QString m_projectPath;
    std::unique_ptr<QLockFile> m_pLock;
};
