/*
 * Hands an address to the desktop or to an installed replacement, and tells the user when that
 * fails.
 */
#include "browser.h"

#include "document/prompts.h"
#include "shelltexts.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

UrlOpener& InstalledOpener()
{
    // Built empty on first use; OpenUrl takes empty to mean the desktop's own opener.
    static UrlOpener opener;
    return opener;
}

bool OpenUrl(const QUrl& url)
{
    const UrlOpener& opener = InstalledOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

} // namespace

bool OpenInBrowser(const QString& address)
{
    // Strict parsing: a mistyped address is reported rather than guessed at.
    const QUrl url(address, QUrl::StrictMode);
    // A relative address such as "guide/page" is valid even in strict mode, so the scheme is
    // tested too.
    if (!url.isValid() || url.scheme().isEmpty()) {
        Prompts::ShowMessage(LangText("ERROR_START_EXPLORER"));
        return false;
    }
    if (OpenUrl(url))
        return true;
    Prompts::ShowMessage(LangText("NO_BROWSER").arg(address));
    return false;
}

void SetUrlOpener(UrlOpener opener)
{
    InstalledOpener() = std::move(opener);
}
