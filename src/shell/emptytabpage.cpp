/*
 * Builds a page of framed, empty panes in one horizontal splitter, with a vertical splitter nested
 * on its right when an upper height is given. Each splitter gets its own setting at construction,
 * and StoreSettings later asks each one that exists to store its size.
 */
#include "emptytabpage.h"

#include "tabs/pattern/panesplitter.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

QFrame* EmptyPane(const char* objectName)
{
    auto* pane = new QFrame;
    pane->setObjectName(QLatin1String(objectName));
    pane->setFrameShape(QFrame::StyledPanel);
    return pane;
}

} // namespace

CEmptyTabPage::CEmptyTabPage(const CAppSettings& settings, PaneSetting listWidth,
                             std::optional<PaneSetting> upperHeight, QWidget* parent)
    : CTabPage(parent)
{
    m_pSplitter = new CPaneSplitter(Qt::Horizontal, settings, listWidth, this);
    m_pSplitter->setObjectName(QStringLiteral("paneSplitter"));
    // The right side is settled before the outer splitter is filled, because SetPanes takes both
    // panes in one call.
    QWidget* right = nullptr;
    if (upperHeight) {
        m_pRightSplitter = new CPaneSplitter(Qt::Vertical, settings, *upperHeight);
        m_pRightSplitter->setObjectName(QStringLiteral("rightSplitter"));
        m_pRightSplitter->SetPanes(EmptyPane("upperPane"), EmptyPane("lowerPane"));
        right = m_pRightSplitter;
    } else {
        right = EmptyPane("rightPane");
    }
    m_pSplitter->SetPanes(EmptyPane("leftPane"), right);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0); // the panes start a little below the tab headers
    layout->addWidget(m_pSplitter);
}

void CEmptyTabPage::StoreSettings() const
{
    m_pSplitter->StoreSize();
    // Null on a page with two panes, where the list width is the only size to store.
    if (m_pRightSplitter)
        m_pRightSplitter->StoreSize();
}
