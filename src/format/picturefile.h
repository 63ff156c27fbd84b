#pragma once

#include "model/exercisepicture.h"

class QImageReader;

// Reads the picture files a project names and tells why one cannot be shown.
// A file is recognised by its content whatever its name; a JPEG keeps its
// bytes, another format is converted to JPEG once. A file that cannot be
// shown is kept all the same: its bytes when they could be read, else its name.
class PictureFile
{
public:
    // A larger file is not read: a picture of kMaxPixels takes far less.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;

    enum class Use
    {
        Show,  // the bytes held and the picture decoded
        Check, // only looked at (nothing held, nothing decoded): the problem and size
    };

    // The picture of the file at `path`, which the project names
    // `reference`; never null.
    static std::shared_ptr<const ExercisePicture>
    Read(const QString& path, const QString& reference = {}, Use use = Use::Show);
    // The picture of a file's bytes held in memory (kept from before a
    // crash), as Read() makes it of the file; never null.
    static std::shared_ptr<const ExercisePicture> FromBytes(QByteArray bytes,
                                                            const QString& reference = {});

    // Why the picture cannot be shown, as a clause in the language in force
    // ("it is not a picture"); empty when it can be.
    static QString Reason(const ExercisePicture& picture);
    // The sentence that the picture of `file` (a path or the name the
    // project gives it) cannot be shown, and why.
    static QString CannotShow(const QString& file, const ExercisePicture& picture);

private:
    using Problem = ExercisePicture::Problem;

    static Problem ReadBytes(const QString& path, QByteArray& bytes, QString& detail);
    // What the bytes hold: the picture's size and problem, and for Show its
    // image (and for another format than JPEG, the JPEG it becomes).
    static void Inspect(const QByteArray& bytes, Use use, ExercisePicture::Parts& parts);
    static QImage Decode(QImageReader& reader, bool jpeg);
};
