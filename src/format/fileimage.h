#pragma once

#include <QByteArray>
#include <QString>

// A whole file read into memory, as the project reader needs it, never
// more than a limit: a file larger than the programs can hold is refused by
// its size before a byte is read, and one that grows while it is read is
// cut off at the limit and refused too, so no file makes either program run
// out of memory. Only a regular file is read: a folder, a device or a pipe
// could never end.
class FileImage
{
public:
    // The most a project file may hold: far above any real project, well
    // below what would exhaust a desktop's memory once read.
    static constexpr qint64 kMaxBytes = qint64(2) << 30; // 2 GB

    // The file at `path` (at most `limit` bytes).
    static FileImage Read(const QString& path, qint64 limit = kMaxBytes);

    bool IsRead() const { return m_error.isEmpty(); }
    const QByteArray& Bytes() const { return m_bytes; }
    // Why the file was not read, as the end of a sentence that names it:
    // "it is 64.0 GB, larger than the 2 GB Athlodex can read".
    QString ErrorText() const { return m_error; }

    // The reason given for a file of `size` bytes past `limit`, and for one
    // that grew past it while it was read.
    static QString TooLargeText(qint64 size, qint64 limit = kMaxBytes);
    static QString GrewTooLargeText(qint64 limit = kMaxBytes);

private:
    explicit FileImage(QString error) : m_error(std::move(error)) {}
    explicit FileImage(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    static QString ReasonNotReadable(const QString& path);

    QByteArray m_bytes;
    QString m_error;
};
