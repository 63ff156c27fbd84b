/*
 * Keeps numbered copies of project files under the application's data folder, in one subfolder for
 * each project path. Keep copies the file as it stands on disk, unless the newest copy already has
 * the same bytes, and then deletes the oldest copies beyond kKept. Of and All read the folders
 * afresh on each call, as the numbers in the file names are the only index. A note beside the
 * copies holds the project's path, because the hash in the folder name cannot be turned back into
 * it.
 */
#include "projectbackups.h"

#include "lang/langdictionary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString kProjectFile = QStringLiteral("project");

// A backup file and its number, the order in which it was made.
struct Numbered
{
    qint64 number;
    QFileInfo info;
};

QString AbsolutePath(const QString& projectPath)
{
    return QFileInfo(projectPath).absoluteFilePath();
}

// "<file name>-<16 hex digits of the path's hash>": readable in a file
// manager, and apart for every folder.
QString FolderOf(const QString& projectPath)
{
    const QString absolute = AbsolutePath(projectPath);
    // The hash covers the absolute path, so a relative and an absolute spelling share one folder.
    // Links are not resolved: a project reached through one gets a folder of its own.
    const QByteArray hash =
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return ProjectBackups::Folder() + u'/' + QFileInfo(absolute).fileName() + u'-' +
           QString::fromLatin1(hash);
}

// The backups in a project's folder, oldest first.
QList<Numbered> NumberedBackups(const QString& folder)
{
    // Passes over the path note and files with other names. Fifteen digits fit in a qint64, so the
    // conversion below cannot overflow.
    static const QRegularExpression name(QStringLiteral("^(\\d{1,15})\\.qx$"));
    QList<Numbered> backups;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch match = name.match(file.fileName());
        if (match.hasMatch())
            backups.append({match.captured(1).toLongLong(), file});
    }
    // Sorted by value because the names stop sorting correctly past six digits: 1000000.qx comes
    // before 999999.qx as text.
    std::sort(backups.begin(), backups.end(),
              [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
    return backups;
}

QByteArray Contents(const QString& path, bool& ok)
{
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = ok ? file.readAll() : QByteArray();
    // readAll returns what it got even after a failure, so only error() tells a short read from a
    // whole one.
    ok = ok && file.error() == QFileDevice::NoError;
    return bytes;
}

bool SameBytes(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const QByteArray first = Contents(a, okA);
    // The order matters: okB is set by the Contents call to its left. A file that cannot be read
    // counts as different, so Keep then makes a copy.
    return okA && first == Contents(b, okB) && okB;
}

// Notes which project the folder belongs to, for the list of every project.
bool WriteProjectPath(const QString& folder, const QString& projectPath)
{
    QFile file(folder + u'/' + kProjectFile);
    // The flush brings out a failed write, such as on a full disk, while it can still be returned.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(AbsolutePath(projectPath).toUtf8()) >= 0 && file.flush();
}

QString ReadProjectPath(const QString& folder)
{
    bool ok = false;
    return QString::fromUtf8(Contents(folder + u'/' + kProjectFile, ok));
}

QList<ProjectBackup> BackupsIn(const QString& folder, const QString& projectPath)
{
    QList<ProjectBackup> backups;
    const QList<Numbered> numbered = NumberedBackups(folder);
    for (auto it = numbered.crbegin(); it != numbered.crend(); ++it)
        backups.append(
            {it->info.absoluteFilePath(), projectPath, it->info.lastModified(), it->info.size()});
    return backups;
}

// Copies the version and gives the copy its modification time.
bool CopyVersion(const QFileInfo& version, const QString& target, QString& error)
{
    QFile source(version.absoluteFilePath());
    if (!source.copy(target)) {
        error = source.errorString();
        return false;
    }
    QFile copy(target);
    // ReadWrite, since WriteOnly would empty the new copy. BackupsIn reports this time as the
    // moment of saving; if it cannot be set, the copy still counts.
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(version.lastModified(), QFileDevice::FileModificationTime);
    return true;
}

} // namespace

QString ProjectBackups::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/backups");
}

bool ProjectBackups::Keep(const QString& projectPath, QString& error)
{
    const QFileInfo version(projectPath);
    // With no file on disk there is nothing to keep, which is a success.
    if (!version.isFile())
        return true;
    const QString folder = FolderOf(projectPath);
    if (!QDir().mkpath(folder) || !WriteProjectPath(folder, projectPath)) {
        error =
            LangTextOrBuiltIn("BACKUP_FOLDER_NOT_WRITABLE").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QList<Numbered> backups = NumberedBackups(folder);
    // Only the newest copy is compared: contents that go from A to B and back to A give three
    // copies.
    if (!backups.isEmpty() &&
        SameBytes(backups.constLast().info.absoluteFilePath(), version.absoluteFilePath()))
        return true;

    // One past the highest number, not the count, so deleting old copies never leads to a name in
    // use: after 000041.qx comes 000042.qx.
    const qint64 number = backups.isEmpty() ? 1 : backups.constLast().number + 1;
    const QString target = folder + QStringLiteral("/%1.qx").arg(number, 6, 10, QChar(u'0'));
    if (!CopyVersion(version, target, error))
        return false;
    // The oldest go once the new one is safely there.
    backups.append({number, QFileInfo(target)});
    while (backups.size() > kKept)
        QFile::remove(backups.takeFirst().info.absoluteFilePath());
    return true;
}

QList<ProjectBackup> ProjectBackups::Of(const QString& projectPath)
{
    return BackupsIn(FolderOf(projectPath), AbsolutePath(projectPath));
}

QList<ProjectBackup> ProjectBackups::All(const QString& first)
{
    const QString firstFolder = first.isEmpty() ? QString() : FolderOf(first);
    QList<ProjectBackup> firsts;
    QList<ProjectBackup> others;
    const QFileInfoList folders = QDir(Folder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        const QString path = folder.absoluteFilePath();
        if (path == firstFolder)
            firsts = BackupsIn(path, ReadProjectPath(path));
        else
            others += BackupsIn(path, ReadProjectPath(path));
    }
    // Copies with equal times stay in the order they were added, so those of one project remain
    // newest first by number.
    std::stable_sort(
        others.begin(), others.end(),
        [](const ProjectBackup& a, const ProjectBackup& b) { return a.saved > b.saved; });
    return firsts + others;
}
