#include "projectlock.h"

#include "lang/langdictionary.h"
#include "samefile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

ProjectLock::ProjectLock() = default;
ProjectLock::~ProjectLock() = default;
ProjectLock::ProjectLock(ProjectLock&&) noexcept = default;
ProjectLock& ProjectLock::operator=(ProjectLock&&) noexcept = default;

QString ProjectLock::LockFilePath(const QString& projectPath)
{
    const QFileInfo project(CanonicalFilePath(projectPath));
    return project.absolutePath() + QStringLiteral("/.") + project.fileName() +
           QStringLiteral(".lock");
}

namespace {

// A lock file holds a process id, a program name, a host name and a boot id.
constexpr qint64 kMaxLockFileBytes = 64 * 1024;

// A lock file QLockFile must not look into: it reads one it did not make
// whole, and would wait for ever on a pipe.
bool IsNoLockFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir() && (!info.isFile() || info.size() > kMaxLockFileBytes);
}

} // namespace

ProjectLock::Result ProjectLock::Acquire(const QString& projectPath)
{
    Release();
    m_strHolder.clear();
    if (IsNoLockFile(LockFilePath(projectPath)))
        return Result::Unreadable;
    auto lock = std::make_unique<QLockFile>(LockFilePath(projectPath));
    // An Athlodex may keep a project open for days: only a process that is
    // gone makes a lock stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_pLock = std::move(lock);
        m_strProjectPath = projectPath;
        return Result::Locked;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        // No lock can be made here, so there is nothing to guard against.
        m_strProjectPath = projectPath;
        return Result::Locked;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock->getLockInfo(&pid, &host, &application))
        return Result::Unreadable;
    m_strHolder = LangTextOrBuiltIn("LOCK_HOLDER").arg(pid).arg(host);
    return Result::HeldElsewhere;
}

ProjectLock::Result ProjectLock::ReplaceUnreadable(const QString& projectPath)
{
    const QString lockFile = LockFilePath(projectPath);
    // Only an empty folder goes: a folder that holds anything is not ours
    // to delete.
    const bool removed =
        QFileInfo(lockFile).isDir() ? QDir().rmdir(lockFile) : QFile::remove(lockFile);
    if (!removed) {
        Release();
        return Result::Unreadable;
    }
    return Acquire(projectPath);
}

void ProjectLock::Release()
{
    m_pLock.reset(); // QLockFile removes its file when destroyed
    m_strProjectPath.clear();
}
