/*
 * Drives the recent-projects list only through its public calls and the stored setting behind it,
 * comparing whole lists so that order, duplicates and length are checked together. Expected
 * entries are built with the same absolute-path rule that the list is held to, so the comparisons
 * also work where an absolute path carries a drive. Each test function begins on a settings file
 * that does not exist yet, and so with an empty list. The redirection of the store is process-wide
 * and is taken back once, after the last test.
 */
#include "settings/appsettings.h"
#include "settings/recentprojects.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An absolute path as the list keeps it: on Windows with the current drive.
QString P(const char* path)
{
    return QFileInfo(QString::fromLatin1(path)).absoluteFilePath();
}

} // namespace

// The list behind File > Recent Projects, as the settings store keeps it.
class TestRecentProjects : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void newestFirstAndEachOnce();
    void keepsTheLastEight();
    void sameFileSpelledAnotherWay();
    void anotherWindowsEntriesAreKept();
    void removeTakesOnlyThatFile();

private:
    QTemporaryDir m_dir;
    int m_nStore = 0;
};

void TestRecentProjects::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestRecentProjects::init()
{
    // Counting up gives settings1.ini, settings2.ini and so on, so nothing has to be deleted
    // between tests.
    SettingsStore::SetStorePath(m_dir.filePath(QStringLiteral("settings%1.ini").arg(++m_nStore)));
}

void TestRecentProjects::cleanupTestCase()
{
    SettingsStore::SetStorePath({});
}

void TestRecentProjects::newestFirstAndEachOnce()
{
    QCOMPARE(CRecentProjects::Load(), QStringList());
    CRecentProjects::Add(QStringLiteral("/train/a.qx"));
    CRecentProjects::Add(QStringLiteral("/train/b.qx"));
    CRecentProjects::Add(QStringLiteral("/train/c.qx"));
    // The extra parentheses keep the commas of the braced list from being read as further macro
    // arguments.
    QCOMPARE(CRecentProjects::Load(),
             (QStringList{P("/train/c.qx"), P("/train/b.qx"), P("/train/a.qx")}));
    // Opened again: to the top, not listed twice.
    QCOMPARE(CRecentProjects::Add(QStringLiteral("/train/a.qx")),
             (QStringList{P("/train/a.qx"), P("/train/c.qx"), P("/train/b.qx")}));
    // Add() returned this list already; reading it again shows that it was stored too.
    QCOMPARE(CRecentProjects::Load(),
             (QStringList{P("/train/a.qx"), P("/train/c.qx"), P("/train/b.qx")}));
}

void TestRecentProjects::keepsTheLastEight()
{
    // Ten additions to a list of eight: 1 and 2 drop off the old end, 10 down to 3 stay.
    for (int i = 1; i <= 10; ++i)
        CRecentProjects::Add(QStringLiteral("/p/%1.qx").arg(i));
    QCOMPARE(CRecentProjects::Load(),
             (QStringList{P("/p/10.qx"), P("/p/9.qx"), P("/p/8.qx"), P("/p/7.qx"), P("/p/6.qx"),
                          P("/p/5.qx"), P("/p/4.qx"), P("/p/3.qx")}));
}

void TestRecentProjects::sameFileSpelledAnotherWay()
{
    const QString folder = m_dir.filePath(QStringLiteral("projects"));
    QVERIFY(QDir().mkpath(folder));
    CRecentProjects::Add(folder + QStringLiteral("/diary.qx"));
    CRecentProjects::Add(folder + QStringLiteral("/other.qx"));
    // A relative path is stored as the absolute one.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    // From inside "projects" this leads up and back down to projects/diary.qx, the first entry, so
    // that one moves to the top and no third entry appears.
    CRecentProjects::Add(QStringLiteral("../projects/./diary.qx"));
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // later tests in the temporary folder.
    QDir::setCurrent(current);
    QCOMPARE(CRecentProjects::Load(),
             (QStringList{folder + QStringLiteral("/diary.qx"), folder + "/other.qx"}));
}

// Two running windows share the store: each change starts from what is
// stored, not from what a window read at its start.
void TestRecentProjects::anotherWindowsEntriesAreKept()
{
    CRecentProjects::Add(QStringLiteral("/mine/a.qx"));
    // Written past the list class, as a second window would do it. An Add() working from a
    // remembered list would store c, a and lose b.
    CAppSettings::WriteSetting(QStringLiteral("recentProjects"),
                               QStringList{P("/theirs/b.qx"), P("/mine/a.qx")});
    CRecentProjects::Add(QStringLiteral("/mine/c.qx"));
    QCOMPARE(CRecentProjects::Load(),
             (QStringList{P("/mine/c.qx"), P("/theirs/b.qx"), P("/mine/a.qx")}));
}

void TestRecentProjects::removeTakesOnlyThatFile()
{
    for (const char* path : {"/p/a.qx", "/p/b.qx", "/p/c.qx"})
        CRecentProjects::Add(QLatin1String(path));
    QCOMPARE(CRecentProjects::Remove(QStringLiteral("/p/b.qx")),
             (QStringList{P("/p/c.qx"), P("/p/a.qx")}));
    // A path that is not listed leaves the list and its order as they were.
    QCOMPARE(CRecentProjects::Remove(QStringLiteral("/p/none.qx")),
             (QStringList{P("/p/c.qx"), P("/p/a.qx")}));
    CRecentProjects::Remove(QStringLiteral("/p/c.qx"));
    CRecentProjects::Remove(QStringLiteral("/p/a.qx"));
    QCOMPARE(CRecentProjects::Load(), QStringList());
}

QTEST_GUILESS_MAIN(TestRecentProjects)
#include "tst_recentprojects.moc"
