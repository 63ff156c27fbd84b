#pragma once

#include "project/documentview.h"

// The view as the document sees it, for tests of the document without
// windows: a shown flag, a count of refills and the last note.
class FakeDocumentView : public DocumentView
{
public:
    bool IsProjectShown() const override { return shown; }
    void SetProjectShown(bool show) override { shown = show; }
    void FillAllTabs() override { ++fills; }
    void ShowNote(const QString& text) override { note = text; }

    bool shown = false;
    int fills = 0;
    QString note;
};
