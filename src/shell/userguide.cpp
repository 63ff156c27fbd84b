/*
 * Looks up the help page for a language on disk and hands it to the browser as a file address.
 * Open relies on PagePath returning only a page that exists, or an empty path.
 */
#include "userguide.h"

#include "browser.h"
#include "document/prompts.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "lang/shippedfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString GuidePage(const QString& code)
{
    return QDir(ShippedFolder(QStringLiteral("help"))).filePath(code + QStringLiteral(".html"));
}

} // namespace

QString UserGuide::PagePath(const QString& langFile)
{
    // The order matters: English is tried only after the language's own page was not found.
    for (const QString& code : {LangLocale::Code(langFile), QStringLiteral("en")}) {
        const QString page = GuidePage(code);
        if (QFileInfo(page).isFile())
            return page;
    }
    return {};
}

bool UserGuide::Open()
{
    const QString page = PagePath(g_pDictionary ? g_pDictionary->LangFile() : QString());
    if (page.isEmpty()) {
        // The message names the English page because it is the last one tried.
        Prompts::ShowMessage(LangText("HELP_MISSING")
                                 .arg(QDir::toNativeSeparators(GuidePage(QStringLiteral("en")))));
        return false;
    }
    // Encoded, a folder name with spaces or other letters is a valid address.
    return OpenInBrowser(QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded));
}
