#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

class QFileInfo;

// What a project file held when this window last read or wrote it: its size,
// its modification and status-change times, and a hash of its bytes. Compare()
// tells whether the file on disk still holds those bytes. The times answer
// without reading the file as long as they are the stamped ones and were
// old enough when stamped; otherwise (a different time, or a file written
// within the file system's time resolution of the stamp, where a second
// write could leave the times as they were) the bytes are read in blocks and
// their hash decides, so a file only touched is not taken for a changed one.
class ProjectFileStamp
{
public:
    enum class State
    {
        Same,    // the file holds the bytes stamped
        Changed, // the file holds other bytes
        Gone     // there is no file at the path any more
    };

    // Knows nothing: IsKnown() is false.
    ProjectFileStamp() = default;

    // The file at `path` as it is now (read in blocks for the hash).
    static ProjectFileStamp OfFile(const QString& path);

    bool IsKnown() const { return m_nSize >= 0; }
    // The size (-1 when nothing is known) and modification time stamped.
    qint64 Size() const { return m_nSize; }
    QDateTime Modified() const { return m_modified; }

    // Whether the file at `path` still holds the stamped bytes. When the
    // bytes had to be compared and were the same, the stamp takes the file's
    // present times, so the next comparison needs no reading while they stay.
    State Compare(const QString& path);

    // The same size and times as `other`: the same state of a file, as far
    // as the file system tells without reading it.
    bool SameTimesAs(const ProjectFileStamp& other) const;
    // The size and times of the file at `path`, without a hash; nothing
    // known when it is no regular file.
    static ProjectFileStamp TimesOf(const QString& path);
    // These times (taken just before the file was read) with the bytes read:
    // their size and hash.
    ProjectFileStamp WithBytes(QByteArrayView bytes) const;

private:
    void TakeTimes(const QFileInfo& info, const QDateTime& taken);
    // Stamped so soon after the file was written (or its times set) that a
    // write in the same tick of the file system's clock would not show in
    // the times.
    bool IsRacy() const;

    qint64 m_nSize = -1;
    QDateTime m_modified;
    QDateTime m_statusChanged;
    QDateTime m_taken;
    std::optional<size_t> m_hash;
};
