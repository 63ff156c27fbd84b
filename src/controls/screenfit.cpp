#include "screenfit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Only a window's own kinds are fitted: menus, tool tips and drop-down lists
// place themselves.
bool IsFittedKind(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

qint64 Area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The room the window system's frame takes around the client area; nothing
// while the window has not been shown and its frame is not known yet.
QSize FrameExtra(const QWidget* window)
{
    return (window->frameGeometry().size() - window->geometry().size()).expandedTo(QSize(0, 0));
}

} // namespace

QRect ScreenFit::FitInto(const QRect& window, const QRect& available)
{
    if (available.isEmpty())
        return window;
    QRect fitted(window.topLeft(), window.size().boundedTo(available.size()));
    // Past the right or bottom edge: moved back; then past the left or top
    // edge: moved forward, which wins for a window as large as the area.
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

QRect ScreenFit::AreaFor(const QRect& window, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return {};
    const auto most =
        std::max_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
            return Area(a.intersected(window)) < Area(b.intersected(window));
        });
    return Area(most->intersected(window)) > 0 ? *most : areas.first();
}

QList<QRect> ScreenFit::AvailableAreas()
{
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    }
    return areas;
}

void ScreenFit::FitWindow(QWidget* window)
{
    if (!window || !window->isWindow() || !IsFittedKind(window) ||
        (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect frame = window->frameGeometry();
    const QRect fitted = FitInto(frame, AreaFor(frame, AvailableAreas()));
    if (fitted == frame)
        return;
    if (fitted.size() != frame.size())
        window->resize(fitted.size() - FrameExtra(window));
    // A dialog not placed yet is centred on its parent by QDialog right after
    // its show event, inside the screen; moving it here would mark it placed
    // and lose the centring. Only its size is fitted then.
    if (qobject_cast<QDialog*>(window) && !window->testAttribute(Qt::WA_Moved))
        return;
    window->move(fitted.topLeft());
}

QSize ScreenFit::BoundedToScreen(const QWidget* window, QSize wanted)
{
    const QRect area = AreaFor(window->frameGeometry(), AvailableAreas());
    if (area.isEmpty())
        return wanted;
    return wanted.boundedTo(area.size() - FrameExtra(window));
}
