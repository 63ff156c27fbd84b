#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Keeps windows on the screen: a window is never larger than the part of its
// screen that windows may use (the screen without its panels) and never
// outside it. The rectangles are frames, in the desktop's coordinates.
class ScreenFit
{
public:
    // `window` made no larger than `available` and moved the least way that
    // puts it wholly inside. An empty `available` leaves `window` as it is.
    static QRect FitInto(const QRect& window, const QRect& available);

    // The one of `areas` that `window` overlaps most; the first (the primary
    // screen's) when it overlaps none, as a placement stored on a screen
    // that is gone does. Empty when there are no areas.
    static QRect AreaFor(const QRect& window, const QList<QRect>& areas);

    // The available areas of the screens, the primary screen's first.
    static QList<QRect> AvailableAreas();

    // Fits a top-level widget's frame into the available area of the screen
    // it overlaps most. A maximised or full-screen window is left to the
    // window system.
    static void FitWindow(QWidget* window);

    // `wanted` made no larger than the client area a window can have on the
    // screen of `window` (its frame, where known, taken off).
    static QSize BoundedToScreen(const QWidget* window, QSize wanted);
};
