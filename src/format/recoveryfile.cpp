/*
 * Turns one window's unsaved state into a marked, versioned byte stream and takes it back all or
 * nothing. Write builds the whole file in memory before handing it over in one call. Read takes
 * the same fields in the same order and with the same types, so the two must change together.
 */
#include "recoveryfile.h"

#include "checkedsavefile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

namespace {

constexpr QByteArrayView kMagic = "ATHLODEX RECOVERY\n";
constexpr quint32 kVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

} // namespace

bool RecoveryFile::Write(const QString& path, QString& reason) const
{
    QByteArray bytes(kMagic.data(), kMagic.size());
    {
        // Append keeps the marker already in the array; without it the stream would start at
        // offset 0, over the marker.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly | QIODevice::Append);
        QDataStream out(&buffer);
        out.setVersion(kStreamVersion);
        out << kVersion << projectPath << picturePath << codePage << readInFallback << baseSize
            << baseModified << projectText << quint32(pictures.size());
        for (const Picture& picture : pictures)
            out << picture.praxisId << picture.jpeg;
    }
    return CheckedSaveFile::Replace(path, bytes, reason);
}

std::optional<RecoveryFile> RecoveryFile::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(kMagic.size()) != kMagic)
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    quint32 version = 0;
    in >> version;
    if (version != kVersion)
        return std::nullopt;
    RecoveryFile recovery;
    quint32 count = 0;
    in >> recovery.projectPath >> recovery.picturePath >> recovery.codePage >>
        recovery.readInFallback >> recovery.baseSize >> recovery.baseModified >>
        recovery.projectText >> count;
    // A damaged count ends where the file does: nothing is reserved for it.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
        Picture picture;
        in >> picture.praxisId >> picture.jpeg;
        recovery.pictures.append(std::move(picture));
    }
    // With a count of 3 and two whole pictures, the loop stops at the end with the status still
    // Ok, and 2 != 3 rejects the file. Bytes left over after the last picture are rejected too.
    if (in.status() != QDataStream::Ok || recovery.pictures.size() != qsizetype(count) ||
        !in.atEnd())
        return std::nullopt;
    return recovery;
}
