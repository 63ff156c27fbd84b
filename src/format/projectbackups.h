#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One kept version of a project file.
struct ProjectBackup
{
    QString filePath;    // the backup itself
    QString projectPath; // the project file it is a version of
    QDateTime saved;     // when that version was written
    qint64 size = 0;     // bytes
};

// Earlier versions of project files, kept in the per-user data folder
// before a save replaces them: the newest kKept of every project.
//
//     <AppDataLocation>/backups/<name>-<key>/project   the project's full path, UTF-8
//     <AppDataLocation>/backups/<name>-<key>/000001.qx one version per file
//
// <key> is made from the project's absolute path, so projects of one file
// name in different folders are kept apart. Backups are numbered in the
// order they were made; each keeps the modification time of the version it
// holds, which is the date shown.
class ProjectBackups
{
public:
    static constexpr int kKept = 10;

    // The folder all backups live in.
    static QString Folder();

    // Keeps a copy of the file at `projectPath` before a save replaces it,
    // and drops the oldest past kKept. True when there is nothing to keep
    // (no such file) or the newest backup already holds the same bytes, so
    // saving an unchanged project does not push older versions out. False,
    // with the reason in `error`, when the copy could not be made, and for a
    // file larger than FileImage::kMaxBytes, which is not copied.
    static bool Keep(const QString& projectPath, QString& error);

    // The backups of one project, newest first.
    static QList<ProjectBackup> Of(const QString& projectPath);
    // The backups of every project: those of `first` (newest first), then
    // the others, newest first.
    static QList<ProjectBackup> All(const QString& first = {});
};
