#include "fileimage.h"

#include "checkedsavefile.h"
#include "lang/langdictionary.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <new>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Growth of the image past the size the file had when it was opened.
constexpr qint64 kGrowth = qint64(64) << 10;

QString DataSize(qint64 bytes, int precision)
{
    return QLocale().formattedDataSize(bytes, precision, QLocale::DataSizeTraditionalFormat);
}

// Why nothing is found at `path`. QFileInfo tells only that there is no
// file; the system knows when the path itself cannot be followed: links
// that lead round in a circle, a folder on the way that may not be searched.
QString MissingReason(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int code = errno;
        if (code == ELOOP)
            return LangTextOrBuiltIn("FILE_LINK_LOOP");
        if (code != ENOENT && code != ENOTDIR)
            return CheckedSaveFile::SystemReason(code, QString());
    }
#else
    Q_UNUSED(path);
#endif
    return LangTextOrBuiltIn("FILE_NOT_EXIST");
}

} // namespace

QString FileImage::TooLargeText(qint64 size, qint64 limit)
{
    QString shown = DataSize(size, 1);
    // Just past the limit the rounded size would read as the limit itself.
    if (shown == DataSize(limit, 1))
        shown = LangTextOrBuiltIn("FILE_SIZE_BYTES").arg(QLocale().toString(size));
    return LangTextOrBuiltIn("FILE_TOO_LARGE").arg(shown, DataSize(limit, 0));
}

QString FileImage::GrewTooLargeText(qint64 limit)
{
    return LangTextOrBuiltIn("FILE_GREW_TOO_LARGE").arg(DataSize(limit, 0));
}

// Why the file at `path` is not even opened; empty when it may be.
QString FileImage::ReasonNotReadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return MissingReason(path);
    if (info.isDir())
        return LangTextOrBuiltIn("FILE_IS_FOLDER");
    if (!info.isFile())
        return LangTextOrBuiltIn("FILE_NOT_REGULAR");
    if (!info.isReadable())
        return LangTextOrBuiltIn("FILE_NO_PERMISSION");
    return {};
}

FileImage FileImage::Read(const QString& path, qint64 limit)
{
    if (const QString reason = ReasonNotReadable(path); !reason.isEmpty())
        return FileImage(reason);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return FileImage(LangTextOrBuiltIn("FILE_READ_FAILED").arg(file.errorString()));
    const qint64 size = file.size();
    if (size > limit)
        return FileImage(TooLargeText(size, limit));
    try {
        // One byte more than the file holds, so that its end is seen without
        // growing the image; a file that grows is read up to one byte past
        // the limit, which tells that it is too large.
        QByteArray bytes(qsizetype(size + 1), Qt::Uninitialized);
        qsizetype filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                if (filled > limit)
                    return FileImage(GrewTooLargeText(limit));
                bytes.resize(
                    qsizetype(std::min(limit + 1, filled + std::max(qint64(filled), kGrowth))));
            }
            const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
            if (got < 0)
                return FileImage(LangTextOrBuiltIn("FILE_READ_FAILED").arg(file.errorString()));
            if (got == 0)
                break;
            filled += qsizetype(got);
        }
        bytes.truncate(filled);
        return FileImage(std::move(bytes));
    } catch (const std::bad_alloc&) {
        return FileImage(LangTextOrBuiltIn("FILE_NO_MEMORY").arg(DataSize(size, 1)));
    }
}
