/*
 * Builds a file dialog's filter string for pictures, with lower-cased, sorted patterns for the
 * formats Qt's image reader reports and no duplicates.
 */
#include "picturefilter.h"

#include <QImageReader>
#include <QStringList>

QString PictureFileFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.sort();
    patterns.removeDuplicates();
    return QStringLiteral("JPEG Files (*.jpg *.bmp *.gif);;All pictures (%1)")
        .arg(patterns.join(u' '));
}
