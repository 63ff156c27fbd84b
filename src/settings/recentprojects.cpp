#include "recentprojects.h"

#include "appsettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSetting = QStringLiteral("recentProjects");

// A file's path spelled one way: without "." and ".." steps, and through
// links when the file exists.
QString OneSpelling(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The same file, whatever way the path spells it; letter case counts only
// where the file system tells it.
bool SameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    return OneSpelling(a).compare(OneSpelling(b), kCase) == 0;
}

QStringList Without(QStringList list, const QString& path)
{
    list.removeIf([&](const QString& listed) { return SameFile(listed, path); });
    return list;
}

QStringList Store(QStringList list)
{
    if (list.size() > CRecentProjects::kMaxCount)
        list.resize(CRecentProjects::kMaxCount);
    CAppSettings::WriteSetting(kSetting, list);
    return list;
}

} // namespace

QStringList CRecentProjects::Load()
{
    CAppSettings settings;
    settings.ReadSettings();
    return settings.recentProjects;
}

QStringList CRecentProjects::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = Without(Load(), absolute);
    list.prepend(absolute);
    return Store(list);
}

QStringList CRecentProjects::Remove(const QString& path)
{
    return Store(Without(Load(), path));
}
