#include "projectlock.h"

#include "fileidentity.h"
#include "lang/langdictionary.h"
#include "samefile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// An Athlodex may keep a project open for days: only a process that is gone
// makes a lock stale.
std::unique_ptr<QLockFile> NewLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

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

QString ProjectLock::IdentityLockFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/locks");
}

ProjectLock::Result ProjectLock::Acquire(const QString& projectPath)
{
    Release();
    m_strHolder.clear();
    if (IsNoLockFile(LockFilePath(projectPath)))
        return Result::Unreadable;
    std::unique_ptr<QLockFile> lock = NewLock(LockFilePath(projectPath));
    const bool locked = lock->tryLock(0);
    // A folder where no lock can be made has nothing to guard against.
    if (locked || lock->error() != QLockFile::LockFailedError) {
        if (!LockIdentity(projectPath))
            return Result::HeldElsewhere;
        if (locked)
            m_pLock = std::move(lock);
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

// The lock beside the file is found only by the path's folder; a hard link
// of the project in another folder reaches the file with no lock beside it.
// So the file's identity is locked too, in a folder of this user's that
// every Athlodex of the user looks in.
bool ProjectLock::LockIdentity(const QString& projectPath)
{
    m_pIdentityLock.reset();
    m_strIdentityKey.clear();
    const std::optional<FileIdentity> identity = FileIdentity::Of(projectPath);
    // A file not there yet has no other names; one is taken once it is saved.
    if (!identity || !QDir().mkpath(IdentityLockFolder()))
        return true;
    const QString path = IdentityLockFolder() + u'/' + identity->Key() + QStringLiteral(".lock");
    std::unique_ptr<QLockFile> lock = NewLock(path);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        if (lock->getLockInfo(&pid, &host, &application)) {
            m_strHolder = LangTextOrBuiltIn("LOCK_HOLDER").arg(pid).arg(host);
            return false;
        }
        // Only Athlodex writes in this folder: a lock file that says nothing
        // was cut short as it was written (a crash, a full disk) and holds
        // nothing.
        if (QFile::remove(path))
            lock->tryLock(0);
    }
    if (lock->isLocked()) {
        m_pIdentityLock = std::move(lock);
        m_strIdentityKey = identity->Key();
    }
    return true;
}

void ProjectLock::FollowFile(const QString& projectPath)
{
    if (m_strProjectPath.isEmpty())
        return; // nothing held here: the project is open read-only, or anyway
    const std::optional<FileIdentity> identity = FileIdentity::Of(projectPath);
    if (projectPath == m_strProjectPath && (!identity || identity->Key() == m_strIdentityKey))
        return;
    // Taken anew for the file as it is now. Nobody can have opened a file
    // this new under another name; should anybody have, this window goes on
    // without a lock, as after Open Anyway.
    Acquire(projectPath);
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
    m_pIdentityLock.reset();
    m_strIdentityKey.clear();
    m_strProjectPath.clear();
}
