/*
 * Makes pictures from images and works out how large a copy is held for showing. A new picture
 * gets its JPEG bytes from the full image, while the copy held for showing may be smaller.
 */
#include "exercisepicture.h"

#include <QBuffer>

std::shared_ptr<const ExercisePicture> ExercisePicture::Make(Parts parts)
{
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const ExercisePicture>(new ExercisePicture(std::move(parts)));
}

std::shared_ptr<const ExercisePicture> ExercisePicture::FromImage(const QImage& image)
{
    std::optional<QByteArray> jpeg = EncodeJpeg(image);
    if (!jpeg)
        return nullptr;
    return Make({.bytes = std::move(jpeg), .image = Shown(image), .size = image.size()});
}

std::optional<QByteArray> ExercisePicture::EncodeJpeg(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", kJpegQuality))
        return std::nullopt;
    return jpeg;
}

const QByteArray& ExercisePicture::FileBytes() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const QByteArray kNone;
    return m_parts.bytes ? *m_parts.bytes : kNone;
}

QSize ExercisePicture::ShownSize(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    const int longer = qMax(w, h);
    if (longer <= kShownSide)
        return size;
    // For 8000 x 6000, one halving leaves 4000, still too long; the second gives 2000 x 1500.
    for (int shift = 1; shift <= 3; ++shift) {
        if ((longer >> shift) <= kShownSide)
            return QSize(qMax(1, w >> shift), qMax(1, h >> shift));
    }
    const QSize fitted = size.scaled(kShownSide, kShownSide, Qt::KeepAspectRatio);
    // A very thin picture would round to a side of 0: 20000 x 5 becomes 2048 x 1.
    return QSize(qMax(1, fitted.width()), qMax(1, fitted.height()));
}

QImage ExercisePicture::Shown(const QImage& image)
{
    const QSize shown = ShownSize(image.size());
    if (shown == image.size())
        return image;
    return image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
