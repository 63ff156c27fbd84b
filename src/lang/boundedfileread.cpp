#include "boundedfileread.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Outcome = BoundedFileRead::Outcome;
using Refusal = BoundedFileRead::Refusal;

// What the path leads to (links followed), before it is opened.
Outcome Look(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {Refusal::Missing, 0, {}};
    if (info.isDir())
        return {Refusal::Folder, 0, {}};
    if (!info.isFile())
        return {Refusal::NotRegular, 0, {}};
    if (info.size() > limit)
        return {Refusal::TooLarge, info.size(), {}};
    return {Refusal::None, info.size(), {}};
}

#ifdef Q_OS_UNIX
// Opens without waiting: the path may have become a pipe since it was looked
// at, and open() of a pipe without a writer waits for one. What was opened
// is looked at again, and only a regular file is read, in blocking mode as
// any file is.
Outcome OpenRegular(const QString& path, qint64 limit, QFile& file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {Refusal::Unreadable, 0, QString::fromLocal8Bit(std::strerror(errno))};
    struct stat status = {};
    Outcome outcome;
    if (::fstat(fd, &status) != 0)
        outcome = {Refusal::Unreadable, 0, QString::fromLocal8Bit(std::strerror(errno))};
    else if (S_ISDIR(status.st_mode))
        outcome = {Refusal::Folder, 0, {}};
    else if (!S_ISREG(status.st_mode))
        outcome = {Refusal::NotRegular, 0, {}};
    else if (status.st_size > limit)
        outcome = {Refusal::TooLarge, qint64(status.st_size), {}};
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        outcome = {Refusal::Unreadable, 0, QString::fromLocal8Bit(std::strerror(errno))};
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        outcome = {Refusal::Unreadable, 0, file.errorString()};
    else
        return {Refusal::None, qint64(status.st_size), {}};
    ::close(fd);
    return outcome;
}
#else
// Windows has no pipes or devices among the files of a folder.
Outcome OpenRegular(const QString& path, qint64 limit, QFile& file)
{
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Refusal::Unreadable, 0, file.errorString()};
    if (file.size() > limit)
        return {Refusal::TooLarge, file.size(), {}};
    return {Refusal::None, file.size(), {}};
}
#endif

} // namespace

BoundedFileRead::Outcome BoundedFileRead::Read(const QString& path, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    Outcome outcome = Look(path, limit);
    if (outcome.refusal != Refusal::None)
        return outcome;
    QFile file;
    outcome = OpenRegular(path, limit, file);
    if (outcome.refusal != Refusal::None)
        return outcome;
    // One byte more than the limit tells a file that grew meanwhile.
    bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        bytes.clear();
        return {Refusal::Unreadable, 0, reason};
    }
    if (bytes.size() > limit) {
        bytes.clear();
        return {Refusal::TooLarge, qMax(file.size(), limit + 1), {}};
    }
    return {Refusal::None, bytes.size(), {}};
}
