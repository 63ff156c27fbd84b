#pragma once

#include <QStringList>

// The projects opened last, newest first, at most kMaxCount: File > Recent
// Projects. The list is the stored setting "recentProjects". It is written
// as soon as it changes, so a run that ends without closing its window does
// not lose it, and read again before every change, so two running windows
// do not drop each other's projects.
class CRecentProjects
{
public:
    static constexpr int kMaxCount = 8;

    // The stored list.
    static QStringList Load();
    // Puts `path` (made absolute) on top, moving it when it is listed
    // already, and stores the list. Returns the new list.
    static QStringList Add(const QString& path);
    // Takes `path` out of the list and stores it. Returns the new list.
    static QStringList Remove(const QString& path);
};
