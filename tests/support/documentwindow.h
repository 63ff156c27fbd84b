#pragma once

#include "document/athlodexdoc.h"
#include "fakedocumentview.h"

#include <QStringList>

// One window of Athlodex as the document sees it, for tests of the document
// without widgets: a view and a document, showing an empty project.
struct DocumentWindow
{
    DocumentWindow()
    {
        doc.SetView(&view);
        doc.OnNewDocument();
    }
    DocumentWindow(const DocumentWindow&) = delete;
    DocumentWindow& operator=(const DocumentWindow&) = delete;

    // The names of the project's exercises, in their order.
    QStringList ExerciseNames()
    {
        QStringList names;
        for (const CPraxis& praxis : doc.PraxisArray())
            names << praxis.GetName();
        return names;
    }

    FakeDocumentView view;
    CAthlodexDoc doc;
};
