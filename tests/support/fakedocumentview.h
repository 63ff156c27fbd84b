#pragma once

#include "project/documentview.h"

// The view as the document sees it, for tests of the document without
// windows: a shown flag and a count of refills.
class FakeDocumentView : public DocumentView
{
public:
    bool IsProjectShown() const override { return shown; }
    void SetProjectShown(bool show) override { shown = show; }
    void FillAllTabs() override { ++fills; }

    bool shown = false;
    int fills = 0;
};
