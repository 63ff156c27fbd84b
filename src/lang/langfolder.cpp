/*
 * Finds the language files and lists them for a menu. The folder questions are passed to the
 * shipped-folder functions under the name "lang", so an override set here also steers
 * EnumLanguages and MakeLangPath.
 */
#include "langfolder.h"

#include "langfile.h"
#include "shippedfolder.h"

#include <QDir>
#include <algorithm>

namespace {

// Case-insensitive first, so "german.lng" and "Russian.lng" sort as a reader
// expects; names that differ only in case still get a fixed order.
bool FileNameLess(const QString& a, const QString& b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.compare(b, Qt::CaseSensitive) < 0;
}

} // namespace

QString LangFolder()
{
    return ShippedFolder(QStringLiteral("lang"));
}

QString LangFolderOf(const QString& executableFolder)
{
    return ShippedFolderOf(executableFolder, QStringLiteral("lang"));
}

void SetLangFolder(const QString& folder)
{
    SetShippedFolder(QStringLiteral("lang"), folder);
}

QString MakeLangPath(const QString& fileName)
{
    return LangFolder() + u'/' + fileName;
}

void EnumLanguages(QList<CLangInfo>& list, const QString& storedFile, int& position)
{
    list.clear();
    position = 0;
    const QDir folder(LangFolder());
    // Hidden files are listed too. Qt's own sorting is switched off because the order comes from
    // FileNameLess.
    QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    std::sort(names.begin(), names.end(), FileNameLess);
    for (const QString& name : names) {
        QString displayName;
        if (!CLangFile::ReadLanguageName(folder.filePath(name), displayName))
            continue;
        list.append(CLangInfo{name, displayName});
        // The size after the append is the 1-based place among listed files: if the second of
        // three names is skipped, the third gets position 2.
        if (name == storedFile)
            position = int(list.size());
    }
}
