#include "langfolder.h"

#include "langfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

QString& FolderOverride()
{
    static QString folder;
    return folder;
}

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
    const QString& folder = FolderOverride();
    if (!folder.isEmpty())
        return folder;
    return LangFolderOf(QCoreApplication::applicationDirPath());
}

QString LangFolderOf(const QString& executableFolder)
{
    const QString beside = executableFolder + QStringLiteral("/lang");
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/" ATHLODEX_LANG_FROM_BIN));
    return QFileInfo(installed).isDir() ? installed : beside;
}

void SetLangFolder(const QString& folder)
{
    FolderOverride() = folder;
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
    QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    std::sort(names.begin(), names.end(), FileNameLess);
    for (const QString& name : names) {
        QString displayName;
        if (!CLangFile::ReadLanguageName(folder.filePath(name), displayName))
            continue;
        list.append(CLangInfo{name, displayName});
        if (name == storedFile)
            position = int(list.size());
    }
}
