/*
 * Resolves a folder name to a path: an override stored for that name wins, otherwise the disk is
 * examined anew on each call.
 */
#include "shippedfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, QString>& Overrides()
{
    static QHash<QString, QString> folders;
    return folders;
}

} // namespace

QString ShippedFolder(const QString& name)
{
    // An absent name yields an empty string, so empty means no override.
    const QString folder = Overrides().value(name);
    if (!folder.isEmpty())
        return folder;
    return ShippedFolderOf(QCoreApplication::applicationDirPath(), name);
}

QString ShippedFolderOf(const QString& executableFolder, const QString& name)
{
    const QString beside = executableFolder + u'/' + name;
    if (QFileInfo(beside).isDir())
        return beside;
    // The macro must be a string literal to join its neighbours; cleanPath then resolves any ".."
    // steps.
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/" ATHLODEX_DATA_FROM_BIN "/") + name);
    return QFileInfo(installed).isDir() ? installed : beside;
}

void SetShippedFolder(const QString& name, const QString& folder)
{
    if (folder.isEmpty())
        Overrides().remove(name);
    else
        Overrides().insert(name, folder);
}
