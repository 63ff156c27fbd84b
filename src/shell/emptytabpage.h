#pragma once

#include "tabs/pattern/panesplitter.h"
#include "tabs/pattern/tabpage.h"

#include <optional>

class CAppSettings;

// A tab page whose panes are still empty: the list pane on the left and the
// editing pane on the right, the right one split again into an upper and a
// lower pane where the tab has three (the journal). It keeps its splitter
// sizes like every page.
class CEmptyTabPage : public CTabPage
{
    Q_OBJECT

public:
    using PaneSetting = CPaneSplitter::Setting;

    // With `upperHeight` the right pane is split into an upper and a lower one.
    CEmptyTabPage(const CAppSettings& settings, PaneSetting listWidth,
                  std::optional<PaneSetting> upperHeight, QWidget* parent = nullptr);

    void FillList() override {}
    void ApplyLanguage() override {}
    void StoreSettings() const override;
    bool CommitPending() override { return true; }

private:
    CPaneSplitter* m_pSplitter = nullptr;
    CPaneSplitter* m_pRightSplitter = nullptr;
};
