#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

// An exercise's picture as the project stores it: the bytes of its JPEG file
// and the image they decode to. The bytes are kept as they were read or made,
// so every save writes exactly them: encoding the image again on each save
// would lose a little quality every time. A picture never changes; records
// share it.
class ExercisePicture
{
public:
    // Quality of the one conversion of a picture of another format to JPEG.
    static constexpr int kJpegQuality = 95;

    // The picture of the file at `path`, any format Qt decodes, recognised by
    // its content whatever its name. A JPEG file keeps its bytes; another
    // format is converted to JPEG once. Null when the file cannot be read or
    // decoded.
    static std::shared_ptr<const ExercisePicture> FromFile(const QString& path);
    // The picture of a file's bytes held in memory, as FromFile() reads them.
    static std::shared_ptr<const ExercisePicture> FromBytes(const QByteArray& bytes);
    // `image` converted to JPEG. Null for a null image or a failed conversion.
    static std::shared_ptr<const ExercisePicture> FromImage(const QImage& image);

    // The bytes of the picture's JPEG file.
    const QByteArray& JpegBytes() const { return m_jpeg; }
    // The picture as it was read or chosen (for a converted picture, the
    // image before its conversion, which differs from the JPEG only in the
    // slight loss of quality 95).
    const QImage& Image() const { return m_image; }

private:
    ExercisePicture(QByteArray jpeg, QImage image);
    // A JPEG file keeps its bytes; a picture of another format is converted.
    static std::shared_ptr<const ExercisePicture> Decoded(QByteArray bytes, QImage image,
                                                          bool jpeg);

    QByteArray m_jpeg;
    QImage m_image;
};
