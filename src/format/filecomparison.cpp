#include "filecomparison.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <memory>

namespace {

// Reads up to `size` bytes, fewer only at the end; -1 on a read error.
qint64 ReadBlock(QIODevice& device, char* block, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 read = device.read(block + done, size - done);
        if (read < 0)
            return -1;
        if (read == 0)
            break;
        done += read;
    }
    return done;
}

} // namespace

bool FileComparison::SameFiles(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (!a.isFile() || !b.isFile() || a.size() != b.size())
        return false;
    QFile fileA(first);
    QFile fileB(second);
    return fileA.open(QIODevice::ReadOnly | QIODevice::Unbuffered) &&
           fileB.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && SameContents(fileA, fileB);
}

bool FileComparison::FileHolds(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != bytes.size())
        return false;
    QFile file(path);
    QBuffer buffer;
    buffer.setData(bytes); // shares the bytes, copies nothing
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) &&
           buffer.open(QIODevice::ReadOnly) && SameContents(file, buffer);
}

// Reads both devices block by block up to the end of the first; a read error
// or a second device that ends sooner or later counts as a difference.
bool FileComparison::SameContents(QIODevice& first, QIODevice& second)
{
    const auto blockA = std::make_unique_for_overwrite<char[]>(kBlock);
    const auto blockB = std::make_unique_for_overwrite<char[]>(kBlock);
    for (;;) {
        const qint64 readA = ReadBlock(first, blockA.get(), kBlock);
        const qint64 readB = ReadBlock(second, blockB.get(), readA > 0 ? readA : kBlock);
        if (readA < 0 || readB != readA)
            return false;
        if (readA == 0)
            return true;
        if (std::memcmp(blockA.get(), blockB.get(), size_t(readA)) != 0)
            return false;
    }
}
