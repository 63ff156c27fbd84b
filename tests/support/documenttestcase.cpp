/*
 * Switches Qt's test mode on once, then gives each test function new prompts and a new folder and
 * tears them down before judging it.
 */
#include "documenttestcase.h"

#include "format/projectbackups.h"
#include "format/projectrecovery.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

void DocumentTestCase::initTestCase()
{
    m_dictionary.LoadDefaults();
    QStandardPaths::setTestModeEnabled(true); // saves keep backups
}

void DocumentTestCase::init()
{
    // No test meets what a test before left to recover.
    if (QStandardPaths::isTestModeEnabled())
        QDir(ProjectRecovery::Folder()).removeRecursively();
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void DocumentTestCase::cleanup()
{
    const QString left = m_prompts->Unfinished();
    m_prompts.reset();
    m_dir.reset();
    // Comes last because a failing QVERIFY2 returns at once and would skip the resets above.
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void DocumentTestCase::cleanupTestCase()
{
    // Test mode is still on here, set by initTestCase().
    QDir(ProjectBackups::Folder()).removeRecursively();
    QDir(ProjectRecovery::Folder()).removeRecursively();
}
