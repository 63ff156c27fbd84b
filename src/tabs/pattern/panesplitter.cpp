#include "panesplitter.h"

#include "settings/appsettings.h"

#include <QEvent>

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
    first->installEventFilter(this);
    second->installEventFilter(this);
}

// A pane whose smallest size grew (a button with a longer text after a
// language change) is given it once the pane has laid itself out again; on
// its own the splitter would keep the sizes it had and cut the pane's widgets.
bool CPaneSplitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && m_bShown) {
        QMetaObject::invokeMethod(this, &CPaneSplitter::GiveShortPanesTheirMinimum,
                                  Qt::QueuedConnection);
    }
    return QSplitter::eventFilter(watched, event);
}

// Most layout requests change no pane's smallest size: the sizes are laid
// out again only when a pane is smaller than it may be.
void CPaneSplitter::GiveShortPanesTheirMinimum()
{
    const bool across = orientation() == Qt::Horizontal;
    for (int i = 0; i < count(); ++i) {
        const QWidget* pane = widget(i);
        const QSize least = pane->minimumSizeHint().expandedTo(pane->minimumSize());
        if (across ? pane->width() < least.width() : pane->height() < least.height()) {
            setSizes(sizes());
            return;
        }
    }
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
