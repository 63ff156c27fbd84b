#include "exercisepicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

ExercisePicture::ExercisePicture(QByteArray jpeg, QImage image)
    : m_jpeg(std::move(jpeg)), m_image(std::move(image))
{
}

std::shared_ptr<const ExercisePicture> ExercisePicture::FromFile(const QString& path)
{
    // The file is decoded where it is first, so a file that is no picture is
    // refused by its header and never read whole.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const bool jpeg = reader.format() == QByteArrayView("jpeg"); // unknown once read
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    if (!jpeg)
        return FromImage(image);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return nullptr;
    return Decoded(std::move(bytes), std::move(image), jpeg);
}

std::shared_ptr<const ExercisePicture> ExercisePicture::FromBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const bool jpeg = reader.format() == QByteArrayView("jpeg");
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return Decoded(bytes, std::move(image), jpeg);
}

std::shared_ptr<const ExercisePicture> ExercisePicture::Decoded(QByteArray bytes, QImage image,
                                                                bool jpeg)
{
    if (!jpeg)
        return FromImage(image);
    return std::shared_ptr<const ExercisePicture>(
        new ExercisePicture(std::move(bytes), std::move(image)));
}

std::shared_ptr<const ExercisePicture> ExercisePicture::FromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", kJpegQuality))
        return nullptr;
    return std::shared_ptr<const ExercisePicture>(new ExercisePicture(std::move(jpeg), image));
}
