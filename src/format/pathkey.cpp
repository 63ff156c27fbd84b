/*
 * Tells equal file names apart by a shortened SHA-1 of the path's UTF-8 spelling.
 */
#include "pathkey.h"

#include <QCryptographicHash>
#include <QFileInfo>

QString PathKey(const QString& path)
{
    const QByteArray hash =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QFileInfo(path).fileName() + u'-' + QString::fromLatin1(hash);
}
