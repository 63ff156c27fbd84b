#pragma once

#include "document/athlodexdoc.h"
#include "documenttestcase.h"
#include "fakedocumentview.h"

#include <QTest>
#include <memory>

// A test of the document without windows that needs one document shown with
// a fake view besides what DocumentTestCase gives (the built-in texts, a
// fresh folder, scripted prompts). A test class calls StartTestCase() in
// initTestCase() and StopTestCase() in cleanupTestCase(), StartDocument() in
// init() and StopDocument() in cleanup(), which fails the test on any prompt
// it left unanswered or untaken.
class DocumentTest : public DocumentTestCase
{
protected:
    void StartTestCase() { DocumentTestCase::initTestCase(); }
    void StopTestCase() { DocumentTestCase::cleanupTestCase(); }

    void StartDocument()
    {
        DocumentTestCase::init();
        m_view = std::make_unique<FakeDocumentView>();
        m_doc = std::make_unique<CAthlodexDoc>();
        m_doc->SetView(m_view.get());
        QVERIFY(m_doc->OnNewDocument());
        QVERIFY(m_view->shown);
    }

    // The document goes before the prompts it might still use.
    void StopDocument()
    {
        m_doc.reset();
        m_view.reset();
        DocumentTestCase::cleanup();
    }

    std::unique_ptr<FakeDocumentView> m_view;
    std::unique_ptr<CAthlodexDoc> m_doc;
};
