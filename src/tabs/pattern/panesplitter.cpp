#include "panesplitter.h"

#include "settings/appsettings.h"

// Large enough for any screen: the second pane takes whatever is left.
constexpr int kRestOfTheSpace = 100000;

CPaneSplitter::CPaneSplitter(Qt::Orientation orientation, const CAppSettings& settings,
                             Setting setting, QWidget* parent)
    : QSplitter(orientation, parent), m_strSettingName(QLatin1String(setting.name)),
      m_nStartSize(
          CAppSettings::PaneSize(settings.Value(m_strSettingName).toInt(), setting.defaultSize))
{
    setChildrenCollapsible(false);
}

void CPaneSplitter::SetPanes(QWidget* first, QWidget* second)
{
    addWidget(first);
    addWidget(second);
    // Growing or shrinking the window changes the second pane only.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    setSizes({m_nStartSize, kRestOfTheSpace});
}

int CPaneSplitter::FirstPaneSize() const
{
    // A splitter never shown has not been laid out: its sizes mean nothing.
    if (!m_bShown || count() == 0)
        return m_nStartSize;
    return sizes().constFirst();
}

void CPaneSplitter::StoreSize() const
{
    CAppSettings::WriteSetting(m_strSettingName, FirstPaneSize());
}

void CPaneSplitter::showEvent(QShowEvent* event)
{
    m_bShown = true;
    QSplitter::showEvent(event);
}
