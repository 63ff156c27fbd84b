/*
 * Reduces paths to one spelling that can be compared, and asks for the files' identity where the
 * spellings differ. AbsoluteFilePath keeps the cleaned path only once IsSameFile confirms that it
 * still leads to the same file.
 */
#include "samefile.h"

#include "fileidentity.h"

#include <QDir>
#include <QFileInfo>

QString CanonicalFilePath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const QString folder = QFileInfo(QFileInfo(absolute).path()).canonicalFilePath();
    if (folder.isEmpty())
        return absolute;
    return QDir(folder).filePath(QFileInfo(absolute).fileName());
}

QString AbsoluteFilePath(const QString& path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return IsSameFile(cleaned, path) ? cleaned : CanonicalFilePath(path);
}

bool IsSameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    if (CanonicalFilePath(a).compare(CanonicalFilePath(b), kCase) == 0)
        return true;
    const std::optional<FileIdentity> first = FileIdentity::Of(a);
    // The check of `first` matters: two empty optionals compare equal, which would make two files
    // without an identity the same.
    return first && first == FileIdentity::Of(b);
}
