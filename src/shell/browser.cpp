#include "browser.h"

#include "project/prompts.h"
#include "shelltexts.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenInBrowser(const QString& address)
{
    // Strict parsing: a mistyped address is reported rather than guessed at.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url))
        return true;
    Prompts::ShowMessage(LangText("ERROR_START_EXPLORER"));
    return false;
}
