#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

// An exercise's picture as the project stores it: the bytes of its file and
// the image they decode to. The bytes are kept as they were read or made, so
// every save writes exactly them: encoding the image again on each save would
// lose a little quality every time. A file that cannot be shown (no picture,
// damaged, too large) is kept all the same, its bytes held when they could be
// read and its name as the project gave it otherwise, so that a save never
// drops what the project named. A picture never changes; records share it.
class ExercisePicture
{
public:
    // Quality of the one conversion of a picture of another format to JPEG.
    static constexpr int kJpegQuality = 95;
    // Pictures of up to this many pixels are shown: those of phone cameras,
    // up to 200 megapixels.
    static constexpr qint64 kMaxPixels = 200'000'000;
    // The image held for showing is at most this long on its longer side, so
    // that a catalogue of phone photos does not hold hundreds of megabytes
    // of pixels: 16 MB at most per picture, ample for the viewer on a screen.
    static constexpr int kShownSide = 2048;

    // Why a picture cannot be shown.
    enum class Problem
    {
        None,
        Missing,       // no such file (also a link that leads nowhere)
        OutsideFolder, // its name leads out of the project's folder
        Folder,        // the name is a folder's
        NotRegular,    // a device or a pipe, never read
        NoPermission,  // the file may not be read
        Unreadable,    // reading it failed (Detail() says why)
        FileTooLarge,  // the file is too large to be read at all
        Empty,         // the file holds no byte
        NotAPicture,   // no format Qt reads
        CutOff,        // a JPEG that ends before its picture does
        Damaged,       // the format is known, the picture does not decode
        TooManyPixels, // more than kMaxPixels
    };

    // What a picture is made of; only the bytes are written back.
    struct Parts
    {
        std::optional<QByteArray> bytes = {}; // the file's bytes, when they were read
        QImage image = {};                    // what is shown (null: nothing)
        QSize size = {};                      // the picture's own size, when known
        Problem problem = Problem::None;
        QString reference = {}; // the file's name in the project
        QString detail = {};    // the system's reason when reading failed
    };

    static std::shared_ptr<const ExercisePicture> Make(Parts parts);
    // `image` converted to JPEG. Null for a null image or a failed conversion.
    static std::shared_ptr<const ExercisePicture> FromImage(const QImage& image);
    // The JPEG file of `image` at kJpegQuality; nothing when it fails.
    static std::optional<QByteArray> EncodeJpeg(const QImage& image);

    // Whether the file's bytes were read; a picture without them is kept by
    // its name only and its file is never written.
    bool HasBytes() const { return m_parts.bytes.has_value(); }
    // The bytes of the picture's file (a JPEG, unless it cannot be shown).
    const QByteArray& FileBytes() const;
    // The picture to show: as it was read or chosen (for a converted
    // picture, the image before its conversion), reduced to kShownSide where
    // it is larger. Null when the picture cannot be shown.
    const QImage& Image() const { return m_parts.image; }
    bool CanShow() const { return !m_parts.image.isNull(); }
    // The picture's own size in pixels (invalid when it is not known).
    QSize Size() const { return m_parts.size; }
    Problem GetProblem() const { return m_parts.problem; }
    // The name the project gave the file (empty for a picture just made).
    const QString& Reference() const { return m_parts.reference; }
    const QString& Detail() const { return m_parts.detail; }

    // The size of the image held for showing a picture of `size`: the size
    // itself up to kShownSide, else halved up to three times (a JPEG decodes
    // at a half, a quarter or an eighth of its size almost for free), and
    // only past that scaled to kShownSide, proportions kept.
    static QSize ShownSize(QSize size);
    // `image` reduced to ShownSize where it is larger.
    static QImage Shown(const QImage& image);

private:
    explicit ExercisePicture(Parts parts) : m_parts(std::move(parts)) {}

    Parts m_parts;
};
