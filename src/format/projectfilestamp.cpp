#include "projectfilestamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

// The file is hashed in blocks of this size, read one at a time, so that a
// large project needs no more memory for it than one block.
constexpr qsizetype kBlock = 256 * 1024;
constexpr size_t kSeed = 0x5EED;
// The coarsest time resolution of the file systems a project may be kept
// on (FAT stores modification times in steps of two seconds).
constexpr qint64 kTimeResolutionMs = 2000;

size_t HashBlock(QByteArrayView block, size_t hash)
{
    return qHashBits(block.data(), size_t(block.size()), hash);
}

size_t HashOfBytes(QByteArrayView bytes)
{
    size_t hash = kSeed;
    for (qsizetype at = 0; at < bytes.size(); at += kBlock)
        hash = HashBlock(bytes.sliced(at, qMin(kBlock, bytes.size() - at)), hash);
    return hash;
}

// The same hash as HashOfBytes() of the file's bytes; none when the file
// cannot be read to its end.
std::optional<size_t> HashOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray block(kBlock, Qt::Uninitialized);
    size_t hash = kSeed;
    for (;;) {
        // A full block unless the file ends, as HashOfBytes() cuts them.
        qsizetype filled = 0;
        while (filled < kBlock) {
            const qint64 read = file.read(block.data() + filled, kBlock - filled);
            if (read < 0)
                return std::nullopt;
            if (read == 0)
                break;
            filled += read;
        }
        if (filled == 0)
            return hash;
        hash = HashBlock(QByteArrayView(block.constData(), filled), hash);
        if (filled < kBlock)
            return hash;
    }
}

// Windows keeps no status-change time that Qt reads (it gives the
// modification time for it): a write that set the modification time back
// shows only in the bytes, so there they are compared whenever they can be.
#ifdef Q_OS_WIN
constexpr bool kStatusChangeTimeKept = false;
#else
constexpr bool kStatusChangeTimeKept = true;
#endif

} // namespace

ProjectFileStamp ProjectFileStamp::WithBytes(QByteArrayView bytes) const
{
    ProjectFileStamp stamp = *this;
    // The size of what was read, which is what the hash describes: a file
    // that grew or shrank while it was read compares as changed.
    stamp.m_nSize = bytes.size();
    stamp.m_hash = HashOfBytes(bytes);
    return stamp;
}

ProjectFileStamp ProjectFileStamp::OfFile(const QString& path)
{
    ProjectFileStamp stamp = TimesOf(path);
    if (!stamp.IsKnown())
        return stamp;
    stamp.m_hash = HashOfFile(path);
    // Changed while it was read: the hash may mix two versions, so only the
    // times before stay known.
    if (!stamp.SameTimesAs(TimesOf(path)))
        stamp.m_hash.reset();
    return stamp;
}

ProjectFileStamp ProjectFileStamp::TimesOf(const QString& path)
{
    const QDateTime taken = QDateTime::currentDateTimeUtc();
    ProjectFileStamp stamp;
    const QFileInfo info(path);
    if (info.isFile())
        stamp.TakeTimes(info, taken);
    return stamp;
}

void ProjectFileStamp::TakeTimes(const QFileInfo& info, const QDateTime& taken)
{
    m_nSize = info.size();
    m_modified = info.lastModified();
    m_statusChanged = info.metadataChangeTime();
    m_taken = taken;
}

bool ProjectFileStamp::SameTimesAs(const ProjectFileStamp& other) const
{
    return m_nSize == other.m_nSize && m_modified == other.m_modified &&
           m_statusChanged == other.m_statusChanged;
}

bool ProjectFileStamp::IsRacy() const
{
    // The status-change time counts too: a write that set the modification
    // time back (as a copy keeping times does) shows only in it.
    for (const QDateTime& time : {m_modified, m_statusChanged})
        if (!time.isValid() || time.msecsTo(m_taken) < kTimeResolutionMs)
            return true;
    return false;
}

ProjectFileStamp::State ProjectFileStamp::Compare(const QString& path)
{
    const QDateTime taken = QDateTime::currentDateTimeUtc();
    const QFileInfo info(path);
    if (!info.exists())
        return State::Gone;
    ProjectFileStamp now;
    if (info.isFile())
        now.TakeTimes(info, taken);
    if (now.m_nSize != m_nSize)
        return State::Changed;
    const bool sameTimes = SameTimesAs(now);
    if (sameTimes && !IsRacy() && kStatusChangeTimeKept)
        return State::Same;
    if (!m_hash)
        return sameTimes ? State::Same : State::Changed;
    if (HashOfFile(path) != m_hash)
        return State::Changed;
    TakeTimes(info, taken);
    return State::Same;
}
