#pragma once

#include <QObject>

// Watches the application's windows: each one that is shown (the main
// window, a dialog, a message box, a file or print dialog, a picture viewer)
// is fitted into the available area of its screen first, so none opens
// larger than the screen or off it, whatever placement it was given.
class CWindowFitter : public QObject
{
    Q_OBJECT

public:
    // Starts watching every window of the application.
    explicit CWindowFitter(QObject* parent = nullptr);
    ~CWindowFitter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
