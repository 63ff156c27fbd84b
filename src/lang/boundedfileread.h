#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a small file, read whole, and only when it is a regular file
// of at most a given size. A named pipe, a device, a socket or a folder is
// refused before anything is read, and never opened in a way that waits: a
// pipe without a writer would block open() for ever, and a device such as
// /dev/zero never ends. A file that grows past the limit while it is read is
// refused too, so no more than the limit is ever held.
class BoundedFileRead
{
public:
    enum class Refusal
    {
        None,       // read whole
        Missing,    // no such file
        Folder,     // a folder
        NotRegular, // a named pipe, a device or a socket
        TooLarge,   // more bytes than the limit
        Unreadable, // the system refused to open or read it (`reason`)
    };

    struct Outcome
    {
        Refusal refusal = Refusal::None;
        qint64 size = 0; // the file's size as found (the bytes read when whole)
        QString reason;  // the system's words, for Unreadable
    };

    // Reads the file at `path` into `bytes` (emptied when it is refused).
    static Outcome Read(const QString& path, qint64 limit, QByteArray& bytes);
};
