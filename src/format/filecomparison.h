#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Tells whether files hold the same bytes without reading any of them whole:
// the sizes first, then block by block, so comparing a project of hundreds of
// megabytes costs two blocks of memory.
class FileComparison
{
public:
    static constexpr qint64 kBlock = 64 * 1024;

    // True when both files can be read and hold the same bytes.
    static bool SameFiles(const QString& first, const QString& second);
    // True when the file at `path` can be read and holds exactly `bytes`.
    static bool FileHolds(const QString& path, const QByteArray& bytes);

private:
    static bool SameContents(QIODevice& first, QIODevice& second);
};
