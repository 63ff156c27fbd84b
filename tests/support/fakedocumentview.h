#pragma once

#include "document/documentview.h"

// The view as the document sees it, for tests of the document without
// windows: a shown flag, a count of refills, the last note and the last
// change of the records.
class FakeDocumentView : public DocumentView
{
public:
    bool IsProjectShown() const override { return shown; }
    void SetProjectShown(bool show) override { shown = show; }
    void FillAllTabs() override { ++fills; }
    void ShowNote(const QString& text) override { note = text; }
    void RecordsChanged(const ProjectChange& told) override { change = told; }

    bool shown = false;
    int fills = 0;
    QString note;
    ProjectChange change;
};
