#pragma once

#include <QFile>
#include <QString>

// A file of `size` bytes that holds no data: QFile::resize leaves a hole,
// so a file of 64 GB costs neither disk space nor time. What a reader
// makes of it is what it would make of a real file that large.
inline bool MakeSparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}
