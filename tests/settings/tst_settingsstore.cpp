/*
 * Checks where settings end up: in exactly the file a test names, or, in Qt's test mode, away from
 * the user's store. Both switches are process-wide, so they are reset after each test function,
 * even a failed one.
 */
#include "settings/appsettings.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The seam every test that touches settings relies on: the store can be pointed
// away from the user's own.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void redirectedStoreIsTheGivenFile();
    void testModeKeepsAwayFromUserStore();
};

void TestSettingsStore::cleanup()
{
    SettingsStore::SetStorePath({});
    QStandardPaths::setTestModeEnabled(false);
}

void TestSettingsStore::redirectedStoreIsTheGivenFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nobody creates "sub" beforehand; the write has to succeed all the same.
    const QString path = dir.filePath(QStringLiteral("sub/settings.ini"));
    SettingsStore::SetStorePath(path);
    QCOMPARE(SettingsStore::Open()->fileName(), path);

    CAppSettings::WriteSetting(QStringLiteral("language"), QStringLiteral(u"Русский.lng"));
    CAppSettings::WriteSetting(QStringLiteral("FrameX"), -1);
    // Opened by path and format, independently of the store class. The number is compared as text.
    QSettings written(path, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("language")).toString(), QStringLiteral(u"Русский.lng"));
    QCOMPARE(written.value(QStringLiteral("FrameX")).toString(), QStringLiteral("-1"));
}

void TestSettingsStore::testModeKeepsAwayFromUserStore()
{
    // Must be asked for before test mode is on; only the file name is read, nothing is written
    // there.
    const QString userStore = SettingsStore::Open()->fileName();
    QStandardPaths::setTestModeEnabled(true);
    const QString testStore = SettingsStore::Open()->fileName();
    QVERIFY2(testStore != userStore, qPrintable(testStore));
    QVERIFY2(testStore.startsWith(
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
             qPrintable(testStore));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
