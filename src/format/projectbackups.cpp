#include "projectbackups.h"

#include "checkedsavefile.h"
#include "filecomparison.h"
#include "fileimage.h"
#include "lang/langdictionary.h"
#include "pathkey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

const QString kProjectFile = QStringLiteral("project");
constexpr qint64 kMaxNoteBytes = 64 * 1024;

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

QString FolderOf(const QString& projectPath)
{
    return ProjectBackups::Folder() + u'/' + PathKey(AbsolutePath(projectPath));
}

// The backups in a project's folder, oldest first.
QList<Numbered> NumberedBackups(const QString& folder)
{
    static const QRegularExpression name(QStringLiteral("^(\\d{1,15})\\.qx$"));
    QList<Numbered> backups;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch match = name.match(file.fileName());
        if (match.hasMatch())
            backups.append({match.captured(1).toLongLong(), file});
    }
    std::sort(backups.begin(), backups.end(),
              [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
    return backups;
}

// Notes which project the folder belongs to, for the list of every project.
bool WriteProjectPath(const QString& folder, const QString& projectPath, QString& error)
{
    const QString note = folder + u'/' + kProjectFile;
    const QByteArray path = AbsolutePath(projectPath).toUtf8();
    QString reason;
    if (FileComparison::FileHolds(note, path) ||
        CheckedSaveFile::Replace(note, path, reason, CheckedSaveFile::Links::Replace))
        return true;
    error = LangTextOrBuiltIn("FILE_WRITING_FAILED").arg(CheckedSaveFile::Quoted(note), reason);
    return false;
}

// The path the note names; none when the note is no path (far longer than
// any path, or no file).
QString ReadProjectPath(const QString& folder)
{
    const FileImage note = FileImage::Read(folder + u'/' + kProjectFile, kMaxNoteBytes);
    return note.IsRead() ? QString::fromUtf8(note.Bytes()) : QString();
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

// Copies the version block by block, so a large project never sits in memory
// whole, and gives the copy the version's modification time. The copy is
// checked like a save: the backup file exists only once every byte is in it.
// A link in its place (which the list of backups passes over when it leads
// nowhere) is replaced, never written through.
bool CopyVersion(const QFileInfo& version, const QString& target, QString& error)
{
    QFile source(version.absoluteFilePath());
    CheckedSaveFile copy(target, CheckedSaveFile::Links::Replace);
    if (!copy.Open()) {
        error = LangTextOrBuiltIn("FILE_WRITING_FAILED")
                    .arg(CheckedSaveFile::Quoted(target), copy.Reason());
        return false;
    }
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = LangTextOrBuiltIn("FILE_READING_FAILED")
                    .arg(CheckedSaveFile::Quoted(source.fileName()),
                         CheckedSaveFile::Clause(source.errorString()));
        return false;
    }
    const auto block = std::make_unique_for_overwrite<char[]>(FileComparison::kBlock);
    for (;;) {
        errno = 0;
        const qint64 read = source.read(block.get(), FileComparison::kBlock);
        if (read < 0) {
            error = LangTextOrBuiltIn("FILE_READING_FAILED")
                        .arg(CheckedSaveFile::Quoted(source.fileName()),
                             CheckedSaveFile::SystemReason(errno, source.errorString()));
            return false;
        }
        if (read == 0)
            break;
        if (copy.write(block.get(), read) != read)
            break;
    }
    if (!copy.Commit()) {
        error = LangTextOrBuiltIn("FILE_WRITING_FAILED")
                    .arg(CheckedSaveFile::Quoted(target), copy.Reason());
        return false;
    }
    QFile written(target);
    if (written.open(QIODevice::ReadWrite))
        written.setFileTime(version.lastModified(), QFileDevice::FileModificationTime);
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
    if (!version.isFile())
        return true;
    // A file no Athlodex can read could never be restored, and copying it
    // (a disk image chosen by mistake: many gigabytes) would fill the disk.
    if (version.size() > FileImage::kMaxBytes) {
        error = FileImage::TooLargeText(version.size());
        return false;
    }
    const QString folder = FolderOf(projectPath);
    errno = 0;
    if (!QDir().mkpath(folder)) {
        const int code = errno;
        error =
            LangTextOrBuiltIn("BACKUP_FOLDER_NOT_WRITABLE").arg(QDir::toNativeSeparators(folder));
        if (code != 0)
            error += QStringLiteral(" (") + CheckedSaveFile::SystemReason(code, {}) + u')';
        return false;
    }
    if (!WriteProjectPath(folder, projectPath, error))
        return false;
    QList<Numbered> backups = NumberedBackups(folder);
    if (!backups.isEmpty() && FileComparison::SameFiles(backups.constLast().info.absoluteFilePath(),
                                                        version.absoluteFilePath()))
        return true;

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
    std::stable_sort(
        others.begin(), others.end(),
        [](const ProjectBackup& a, const ProjectBackup& b) { return a.saved > b.saved; });
    return firsts + others;
}
