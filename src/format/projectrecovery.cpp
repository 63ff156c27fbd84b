/*
 * Keeps one recovery file per window up to date and finds the files that ended windows left
 * behind. Changed() starts a single-shot timer whose timeout runs WriteNow(), which asks the
 * snapshot for the current state, takes a file name if there is none or the project path has
 * changed, and writes. A name counts as taken only while its lock is held, so m_path and m_pLock
 * are set and cleared together. OrphansOf() hands out files with their locks already claimed, and
 * Adopt() moves such a lock into this object.
 */
#include "projectrecovery.h"

#include "checkedsavefile.h"
#include "lang/langdictionary.h"
#include "pathkey.h"
#include "samefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".qxr");
// More windows on one project than anybody opens.
constexpr int kMaxNames = 100;

QString BaseName(const QString& projectPath)
{
    return projectPath.isEmpty() ? QStringLiteral("untitled")
                                 : PathKey(CanonicalFilePath(projectPath));
}

QString Candidate(const QString& base, int number)
{
    const QString name = number == 1 ? base : base + u'-' + QString::number(number);
    return ProjectRecovery::Folder() + u'/' + name + kSuffix;
}

QString LockPath(const QString& file)
{
    return file + QStringLiteral(".lock");
}

// The lock of a recovery file, if this process can take it: nobody holds it,
// or the process that did has ended. A window may run for days: a lock
// never goes stale by age.
std::unique_ptr<QLockFile> Claim(const QString& file)
{
    auto lock = std::make_unique<QLockFile>(LockPath(file));
    lock->setStaleLockTime(0);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

bool IsOfProject(const RecoveryFile& recovery, const QString& projectPath)
{
    // Projects never saved match only each other; paths are compared only when both sides have
    // one.
    if (projectPath.isEmpty() || recovery.projectPath.isEmpty())
        return projectPath.isEmpty() && recovery.projectPath.isEmpty();
    return IsSameFile(recovery.projectPath, projectPath);
}

} // namespace

ProjectRecovery::ProjectRecovery(Snapshot snapshot) : m_snapshot(std::move(snapshot))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ProjectRecovery::WriteNow);
}

ProjectRecovery::~ProjectRecovery() = default;

QString ProjectRecovery::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

std::vector<OrphanedRecovery> ProjectRecovery::OrphansOf(const QString& projectPath)
{
    // The backslash at the end of the literal escapes the dot that kSuffix begins with. For the
    // base "untitled" this matches "untitled.qxr" and "untitled-2.qxr", but not
    // "untitled.qxr.lock".
    const QRegularExpression name(u'^' + QRegularExpression::escape(BaseName(projectPath)) +
                                  QStringLiteral("(-[0-9]+)?\\") + kSuffix + u'$');
    QFileInfoList files = QDir(Folder()).entryInfoList(QDir::Files | QDir::Hidden);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    std::vector<OrphanedRecovery> orphans;
    for (const QFileInfo& file : files) {
        if (!name.match(file.fileName()).hasMatch())
            continue;
        const QString path = file.absoluteFilePath();
        std::unique_ptr<QLockFile> lock = Claim(path);
        if (!lock)
            continue;
        // A file that is no whole recovery, or of another project whose path
        // has the same key, is left as it is.
        std::optional<RecoveryFile> recovery = RecoveryFile::Read(path);
        // For a file not taken, the lock is released when this round of the loop ends.
        if (recovery && IsOfProject(*recovery, projectPath))
            orphans.emplace_back(path, std::move(*recovery), std::move(lock));
    }
    return orphans;
}

void ProjectRecovery::Changed()
{
    if (!m_timer.isActive())
        m_timer.start(kDelayMs);
}

bool ProjectRecovery::WriteNow()
{
    m_timer.stop();
    const RecoveryFile recovery = m_snapshot();
    // The paths are compared as plain strings, so a project saved under another path gives up its
    // old file here and gets a name made from the new one.
    if (m_path.isEmpty() || recovery.projectPath != m_projectPath) {
        Remove();
        if (!TakeName(recovery.projectPath)) {
            Q_EMIT failed(LangTextOrBuiltIn("RECOVERY_NOT_WRITTEN")
                              .arg(LangTextOrBuiltIn("BACKUP_FOLDER_NOT_WRITABLE")
                                       .arg(QDir::toNativeSeparators(Folder()))));
            return false;
        }
    }
    QString reason;
    if (!recovery.Write(m_path, reason)) {
        Q_EMIT failed(LangTextOrBuiltIn("RECOVERY_NOT_WRITTEN")
                          .arg(LangTextOrBuiltIn("FILE_WRITING_FAILED")
                                   .arg(CheckedSaveFile::Quoted(m_path), reason)));
        // The name and lock are kept, so the next write tries the same file again; none is due
        // until Changed() is called.
        return false;
    }
    Q_EMIT written(m_path);
    return true;
}

// The first name of the project that no running window holds and no ended
// window left a file under.
bool ProjectRecovery::TakeName(const QString& projectPath)
{
    if (!QDir().mkpath(Folder()))
        return false;
    const QString base = BaseName(projectPath);
    for (int number = 1; number <= kMaxNames; ++number) {
        if (TryName(Candidate(base, number))) {
            m_projectPath = projectPath;
            return true;
        }
    }
    return false;
}

bool ProjectRecovery::TryName(const QString& path)
{
    // The lock comes before the look at the file: checked the other way round, another window
    // could write and leave a file between the two steps.
    std::unique_ptr<QLockFile> lock = Claim(path);
    if (!lock || QFileInfo::exists(path))
        return false;
    m_pLock = std::move(lock);
    m_path = path;
    return true;
}

void ProjectRecovery::Remove()
{
    m_timer.stop();
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    // Released only after the file is gone; otherwise another window could claim the name and lose
    // its own file to the removal above.
    m_pLock.reset(); // QLockFile removes its file when destroyed
    m_path.clear();
    m_projectPath.clear();
}

void ProjectRecovery::Adopt(OrphanedRecovery&& orphan, const QString& projectPath)
{
    // Must come first, as it clears the members set below. TryName() is bypassed because it
    // refuses a name whose file exists. The path given has to equal the one the snapshot reports,
    // or the next WriteNow() removes the adopted file.
    Remove();
    m_path = orphan.Path();
    m_projectPath = projectPath;
    m_pLock = orphan.TakeLock();
}
