#pragma once

#include "lang/langdictionary.h"
#include "scriptedprompts.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

// The base of a test of the document without widgets: the built-in texts,
// saves that keep their backups and recovery files in Qt's test data folder
// (removed at the end; the recovery files before every test function too),
// and for every test function a temporary folder and scripted prompts.
// Both are gone after each test function whatever happened in it; a prompt
// the test did not take from the log fails it.
class DocumentTestCase : public QObject
{
    Q_OBJECT

protected Q_SLOTS:
    // A test that needs more calls these from its own.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

protected:
    CLangDictionary m_dictionary;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};
