/*
 * Signals the end of a rest by sound, by a window alert and, where a tray exists, by a message
 * from a tray icon that is created on first use. One constant sets both how long the message is
 * asked to stay and when the icon is hidden.
 */
#include "restnotifier.h"

#include "lang/langdictionary.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

constexpr int kMessageMilliseconds = 10000;

} // namespace

CRestNotifier::CRestNotifier(QWidget* owner) : QObject(owner), m_pOwner(owner)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kMessageMilliseconds);
}

void CRestNotifier::Notify()
{
    QApplication::beep();
    // The taskbar entry asks for attention while the lifter looks elsewhere.
    QApplication::alert(m_pOwner->window());
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    QSystemTrayIcon* tray = TrayIcon();
    tray->show();
    tray->showMessage(LangText("REST_TIMER_OVER"), LangText("REST_TIMER_OVER_TEXT"),
                      QSystemTrayIcon::Information, kMessageMilliseconds);
    // Starting a running timer restarts it: a second notice 4 seconds after the first hides the
    // icon at 14 seconds, not at 10.
    m_hideTimer.start();
}

QSystemTrayIcon* CRestNotifier::TrayIcon()
{
    if (!m_pTray) {
        const QIcon icon = QApplication::windowIcon().isNull()
                               ? m_pOwner->style()->standardIcon(QStyle::SP_MessageBoxInformation)
                               : QApplication::windowIcon();
        m_pTray = new QSystemTrayIcon(icon, this);
        connect(&m_hideTimer, &QTimer::timeout, m_pTray, &QSystemTrayIcon::hide);
    }
    return m_pTray;
}
