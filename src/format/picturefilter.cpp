/*
 * Builds a two-part file dialog filter whose second part lists the image formats Qt can read at
 * run time.
 */
#include "picturefilter.h"

#include "lang/langdictionary.h"

#include <QImageReader>
#include <QStringList>

QString PictureFileFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.sort();
    // Formats that differed only in case are equal once lowercased.
    patterns.removeDuplicates();
    return LangText("FILTER_PICTURE") + QStringLiteral(";;") +
           LangText("FILTER_ALL_PICTURES").arg(patterns.join(u' '));
}
