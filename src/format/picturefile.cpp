#include "picturefile.h"

#include "checkedsavefile.h"
#include "jpegscan.h"
#include "lang/langdictionary.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <iterator>

namespace {

// A picture of another format is decoded whole, to be converted at its own
// size: room for kMaxPixels at 8 bytes each (16 bits a channel), in megabytes.
constexpr int kWholeDecodeMegabytes = int(ExercisePicture::kMaxPixels * 8 / (1 << 20)) + 1;

// The text of each problem, in the order of ExercisePicture::Problem (None has none).
constexpr const char* kReasonKeys[] = {
    nullptr,
    "FILE_NOT_EXIST",
    "PICTURE_OUTSIDE_FOLDER",
    "FILE_IS_FOLDER",
    "FILE_NOT_REGULAR",
    "FILE_NO_PERMISSION",
    "FILE_READ_FAILED",
    "PICTURE_FILE_TOO_LARGE",
    "PICTURE_EMPTY",
    "PICTURE_NOT_A_PICTURE",
    "PICTURE_CUT_OFF",
    "PICTURE_DAMAGED",
    "PICTURE_TOO_LARGE",
};
static_assert(std::size(kReasonKeys) == size_t(ExercisePicture::Problem::TooManyPixels) + 1);

// QImageReader's allocation limit is one for the whole program, not one per
// reader: it is raised only while one picture is decoded, and only when that
// picture needs it, then put back.
class AllocationLimitRaised
{
public:
    explicit AllocationLimitRaised(int megabytes) : m_before(QImageReader::allocationLimit())
    {
        if (m_before > 0 && megabytes > m_before)
            QImageReader::setAllocationLimit(qMin(megabytes, kWholeDecodeMegabytes));
    }
    ~AllocationLimitRaised() { QImageReader::setAllocationLimit(m_before); }
    AllocationLimitRaised(const AllocationLimitRaised&) = delete;
    AllocationLimitRaised& operator=(const AllocationLimitRaised&) = delete;

private:
    int m_before;
};

} // namespace

std::shared_ptr<const ExercisePicture> PictureFile::Read(const QString& path,
                                                         const QString& reference, Use use)
{
    ExercisePicture::Parts parts;
    parts.reference = reference;
    QByteArray bytes;
    parts.problem = ReadBytes(path, bytes, parts.detail);
    if (parts.problem == Problem::None) {
        Inspect(bytes, use, parts);
        if (use == Use::Show && !parts.bytes)
            parts.bytes = std::move(bytes);
    }
    return ExercisePicture::Make(std::move(parts));
}

std::shared_ptr<const ExercisePicture> PictureFile::FromBytes(QByteArray bytes,
                                                              const QString& reference)
{
    ExercisePicture::Parts parts;
    parts.reference = reference;
    Inspect(bytes, Use::Show, parts);
    if (!parts.bytes)
        parts.bytes = std::move(bytes);
    return ExercisePicture::Make(std::move(parts));
}

// Only a regular file is read: a pipe would never end, a device never stop.
ExercisePicture::Problem PictureFile::ReadBytes(const QString& path, QByteArray& bytes,
                                                QString& detail)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Problem::Missing;
    if (info.isDir())
        return Problem::Folder;
    if (!info.isFile())
        return Problem::NotRegular;
    if (!info.isReadable())
        return Problem::NoPermission;
    if (info.size() > kMaxFileBytes)
        return Problem::FileTooLarge;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return Problem::None;
    }
    detail = CheckedSaveFile::Clause(file.errorString());
    return Problem::Unreadable;
}

void PictureFile::Inspect(const QByteArray& bytes, Use use, ExercisePicture::Parts& parts)
{
    if (bytes.isEmpty()) {
        parts.problem = Problem::Empty;
        return;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    const bool jpeg = format == QByteArrayView("jpeg");
    parts.size = reader.size();
    const auto tooManyPixels = [&parts] {
        return qint64(parts.size.width()) * parts.size.height() > ExercisePicture::kMaxPixels;
    };
    if (format.isEmpty())
        parts.problem = Problem::NotAPicture;
    else if (jpeg && !JpegScan::ReachesEnd(bytes))
        parts.problem = Problem::CutOff;
    else if (tooManyPixels())
        parts.problem = Problem::TooManyPixels;
    if (parts.problem != Problem::None || use == Use::Check)
        return;

    const QImage image = Decode(reader, jpeg);
    if (image.isNull()) {
        parts.problem = Problem::Damaged;
        return;
    }
    if (jpeg) {
        parts.image = image;
        return;
    }
    // A format whose reader tells no size before decoding is checked now.
    parts.size = image.size();
    if (tooManyPixels()) {
        parts.problem = Problem::TooManyPixels;
        return;
    }
    if (std::optional<QByteArray> converted = ExercisePicture::EncodeJpeg(image))
        parts.bytes = std::move(converted);
    parts.image = ExercisePicture::Shown(image);
}

// A large JPEG is decoded straight at the size shown, so a phone photo never
// takes its full size in memory; Qt's allocation limit (128 MB) is then never
// reached. Another format is decoded whole, since it is converted at its own
// size, the limit raised for it as far as kMaxPixels needs.
QImage PictureFile::Decode(QImageReader& reader, bool jpeg)
{
    const QSize size = reader.size();
    if (jpeg) {
        if (size.isValid() && ExercisePicture::ShownSize(size) != size)
            reader.setScaledSize(ExercisePicture::ShownSize(size));
        return reader.read();
    }
    const int needed = size.isValid()
                           ? int(qint64(size.width()) * size.height() * 8 / (1 << 20)) + 1
                           : kWholeDecodeMegabytes;
    const AllocationLimitRaised raised(needed);
    return reader.read();
}

QString PictureFile::Reason(const ExercisePicture& picture)
{
    const Problem problem = picture.GetProblem();
    if (problem == Problem::None)
        return {};
    const QString text = LangTextOrBuiltIn(kReasonKeys[int(problem)]);
    switch (problem) {
    case Problem::Unreadable:
        return text.arg(picture.Detail());
    case Problem::FileTooLarge:
        return text.arg(kMaxFileBytes >> 20);
    case Problem::TooManyPixels:
        return text.arg(ExercisePicture::kMaxPixels / 1'000'000)
            .arg(picture.Size().width())
            .arg(picture.Size().height());
    default:
        return text;
    }
}

QString PictureFile::CannotShow(const QString& file, const ExercisePicture& picture)
{
    return LangTextOrBuiltIn("PICTURE_CANNOT_SHOW")
        .arg(CheckedSaveFile::Quoted(file), Reason(picture));
}
