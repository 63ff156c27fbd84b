/*
 * Works purely on path strings, without touching the disk: splits off a project's folder, joins
 * checked names to it, and makes titles usable as file names.
 */
#include "projectfolder.h"

#include <QDir>

QString ProjectFolder(const QString& path)
{
    // With no separator both searches give -1, so left(0) returns an empty folder.
    const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.left(slash + 1);
}

QString FileInProjectFolder(const QString& projectPath, const QString& name)
{
    QString normalized = name;
    normalized.replace(u'\\', u'/');
    const bool drive = normalized.size() >= 2 && normalized.at(1) == u':';
    if (normalized.isEmpty() || normalized.startsWith(u'/') || drive)
        return {};
    // Folding inner steps first exposes hidden climbs: "a/../../x" becomes "../x" and is refused,
    // "a/../x" passes.
    const QString clean = QDir::cleanPath(normalized);
    if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
        return {};
    return ProjectFolder(projectPath) + name;
}

QString FileNameOf(const QString& title)
{
    QString name;
    for (const QChar c : title.trimmed())
        name += c.category() == QChar::Other_Control || QStringLiteral("\\/:*?\"<>|").contains(c)
                    ? QChar(u'_')
                    : c;
    return name.isEmpty() ? QStringLiteral("Athlodex") : name;
}
