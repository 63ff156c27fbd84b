#include "windowfitter.h"

#include "screenfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

CWindowFitter::CWindowFitter(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

CWindowFitter::~CWindowFitter()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

// The show event comes before the window system maps the window, so the
// window appears where it fits rather than jumping there.
bool CWindowFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            ScreenFit::FitWindow(widget);
    }
    return QObject::eventFilter(watched, event);
}
