#pragma once

#include <QString>

// Opens `address` in the desktop's registered web browser without waiting for
// it. When no browser can be started (or the address is not a valid URL) the
// user is told with the ERROR_START_EXPLORER text. Returns whether the browser
// was started.
bool OpenInBrowser(const QString& address);
