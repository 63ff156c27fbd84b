#pragma once

#include "fakedocumentview.h"
#include "lang/langdictionary.h"
#include "project/athlodexdoc.h"
#include "project/projectbackups.h"
#include "scriptedprompts.h"

#include <QDir>
#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The base of tests of the document without windows: a fresh folder, scripted
// prompts and an empty project shown in a document with a fake view. A test
// class calls StartTestCase() in initTestCase() and StopTestCase() in
// cleanupTestCase(), StartDocument() in init() and StopDocument() in
// cleanup(), which fails the test on any prompt it left unanswered or untaken.
class DocumentTest : public QObject
{
protected:
    // The built-in texts; saves keep their backups in Qt's test folder.
    void StartTestCase()
    {
        m_dictionary.LoadDefaults();
        QStandardPaths::setTestModeEnabled(true);
    }

    void StopTestCase() { QDir(ProjectBackups::Folder()).removeRecursively(); }

    void StartDocument()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_view = std::make_unique<FakeDocumentView>();
        m_doc = std::make_unique<CAthlodexDoc>();
        m_doc->SetView(m_view.get());
        QVERIFY(m_doc->OnNewDocument());
        QVERIFY(m_view->shown);
    }

    void StopDocument()
    {
        const QString unfinished = m_prompts ? m_prompts->Unfinished() : QString();
        m_doc.reset();
        m_view.reset();
        m_prompts.reset();
        m_dir.reset();
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished));
    }

    CLangDictionary m_dictionary;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<FakeDocumentView> m_view;
    std::unique_ptr<CAthlodexDoc> m_doc;
};
