#pragma once

#include <QString>
#include <functional>

class QUrl;

// Opens `address` in the desktop's registered web browser without waiting
// for it. An address that is not a valid URL is told with the
// ERROR_START_EXPLORER text; when no browser can be started the user is told
// so plainly and shown the address to copy into one. Returns whether the
// browser was started.
bool OpenInBrowser(const QString& address);

// How an address reaches the desktop: QDesktopServices::openUrl, unless
// tests put another opener in its place (an empty one restores it).
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);
