/*
 * Each change is a fresh Load(), an edit of that copy and a Store() of the result, with no list
 * kept in memory between calls.
 */
#include "recentprojects.h"

#include "appsettings.h"
#include "format/samefile.h"

namespace {

const QString kSetting = QStringLiteral("recentProjects");

QStringList Without(QStringList list, const QString& path)
{
    list.removeIf([&](const QString& listed) { return IsSameFile(listed, path); });
    return list;
}

QStringList Store(QStringList list)
{
    // The newest entry is first, so cutting the end drops the oldest: with eight listed, adding a
    // new project pushes out the last.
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
    const QString absolute = AbsoluteFilePath(path);
    QStringList list = Without(Load(), absolute);
    list.prepend(absolute);
    return Store(list);
}

QStringList CRecentProjects::Remove(const QString& path)
{
    return Store(Without(Load(), path));
}
