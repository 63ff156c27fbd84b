#pragma once

#include <QObject>
#include <QTimer>

class QSystemTrayIcon;
class QWidget;

// Tells the user that a rest is over: a beep, and a desktop notification
// where the desktop has a system tray. The tray icon is shown only for as
// long as its message is.
class CRestNotifier : public QObject
{
    Q_OBJECT

public:
    explicit CRestNotifier(QWidget* owner);

    void Notify();

private:
    QSystemTrayIcon* TrayIcon();

    QWidget* m_pOwner;
    QSystemTrayIcon* m_pTray = nullptr;
    QTimer m_hideTimer; // takes the icon out of the tray when the last message is gone
};
