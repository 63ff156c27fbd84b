// Linked into every test program: what each one sets up before any test runs.
#include "testprocess.h"

#include "model/localdates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A Windows program takes its time zone from the system; a TZ handed down
// from a Linux environment (under Wine: the one CTest sets) would make the C
// runtime compute local times in UTC while the system's calls use the
// system's zone. Dropped before any test runs, as the programs drop it at
// start.
//
// The zone it named is kept for the programs a test starts: under Wine a
// program started without TZ runs in the machine's zone and writes that zone
// into the Wine prefix's registry, which every test program running there
// reads for its dates before 1970 and after 3000.
const QByteArray g_startZone = [] {
    const QByteArray zone = qgetenv("TZ");
    LocalDates::DropUnreadableZoneVariable();
    return zone;
}();

#ifndef Q_OS_WIN
// A home of the test program's own, made afresh for every run and removed
// with it: settings, Qt's test-mode folders (backups among them) and
// anything a program it starts keeps for its user land there, never in the
// user's own home, so that two runs on one machine (two checkouts, a bisect
// beside a build) cannot touch each other's files. The temporary folder
// itself stays the system's.
class TestHome
{
public:
    TestHome()
    {
        if (!m_dir.isValid())
            return;
        Set("HOME", m_dir.path());
        Set("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")));
        Set("XDG_DATA_HOME", m_dir.filePath(QStringLiteral(".local/share")));
        Set("XDG_STATE_HOME", m_dir.filePath(QStringLiteral(".local/state")));
        Set("XDG_CACHE_HOME", m_dir.filePath(QStringLiteral(".cache")));
    }

private:
    static void Set(const char* name, const QString& path)
    {
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/athlodex-test-home-XXXXXX")};
};

TestHome g_home;
#else
// Windows keeps a program's data folder in the user's profile, whatever the
// environment says. The test program's own, that of QtTest's test mode, is
// emptied before its first test instead, so that nothing of an earlier run
// (a lock whose process number Wine has handed out again, a backup) is found
// in it, as in the fresh home elsewhere. Each build runs in a Wine prefix of
// its own, so no other run's folder is touched.
void EmptyTestDataFolder()
{
    const bool testMode = QStandardPaths::isTestModeEnabled();
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QStandardPaths::setTestModeEnabled(testMode);
    if (folder.contains(QStringLiteral("/qttest/")))
        QDir(folder).removeRecursively();
}
Q_COREAPP_STARTUP_FUNCTION(EmptyTestDataFolder)
#endif

} // namespace

QProcessEnvironment TestProcess::ChildEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    if (!g_startZone.isEmpty())
        environment.insert(QStringLiteral("TZ"), QString::fromLocal8Bit(g_startZone));
#endif
    return environment;
}
