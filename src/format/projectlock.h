#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The lock file beside an open project (".<file name>.lock" in its folder),
// holding the process id and the host of the Athlodex that has it open, so
// a second Athlodex can warn before the same file is edited twice. The lock
// belongs to the file, not to the way its path is spelled: a project reached
// through a symbolic link or a path with ".." steps is locked beside the
// file itself. A hard link in another folder has no lock beside it, so the
// file's identity (FileIdentity) is locked as well, in the user's data
// folder: every Athlodex of the user finds the project open under any of
// its names. A lock left by a process that no longer runs on this host is
// stale and is taken over; a lock never goes stale by age alone.
class ProjectLock
{
public:
    enum class Result
    {
        Locked,        // this lock now holds the project
        HeldElsewhere, // another running Athlodex holds it (see Holder())
        Unreadable     // a lock file is there but says nothing (empty, damaged, larger
                       // than a lock file, a folder, a pipe or a device): whether anybody
                       // holds the project is not known
    };

    ProjectLock();
    // Removes the lock file when it holds one.
    ~ProjectLock();
    ProjectLock(ProjectLock&&) noexcept;
    ProjectLock& operator=(ProjectLock&&) noexcept;

    // Takes the lock of `projectPath`. A lock that cannot be made at all (a
    // folder without write permission, a read-only medium) guards nothing
    // and is not reported: the project opens as it would without locks.
    Result Acquire(const QString& projectPath);
    // After Acquire() found an unreadable lock file and the user chose to go
    // on: removes that file (or empty folder) and takes the lock. A lock
    // file that cannot be removed leaves the project without a lock here.
    Result ReplaceUnreadable(const QString& projectPath);
    // Removes the lock file, if this lock holds one.
    void Release();
    // The lock follows the file shown as `projectPath`: after a save put a
    // new file in the old one's place (another identity), so that links made
    // to the new file find it open, or when the project was read again under
    // another of its names. Nothing happens while this lock holds nothing.
    void FollowFile(const QString& projectPath);

    // The project this lock holds, or empty.
    QString ProjectPath() const { return m_strProjectPath; }
    // Who holds the lock that Acquire() found: "process 1234 on host pc".
    QString Holder() const { return m_strHolder; }

    // The lock file of the project, beside the file its path leads to.
    static QString LockFilePath(const QString& projectPath);
    // Where the locks of the files' identities are ("<volume>-<index>.lock").
    static QString IdentityLockFolder();

private:
    // Takes the lock of the file's identity; false, with the holder known,
    // when another running Athlodex has it.
    bool LockIdentity(const QString& projectPath);

    std::unique_ptr<QLockFile> m_pLock;
    std::unique_ptr<QLockFile> m_pIdentityLock;
    QString m_strIdentityKey;
    QString m_strProjectPath;
    QString m_strHolder;
};
