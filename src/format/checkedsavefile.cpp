#include "checkedsavefile.h"

#include "lang/langdictionary.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

CheckedSaveFile::CheckedSaveFile(const QString& path, Links links)
    : m_path(path), m_links(links), m_file(path)
{
    m_file.setDirectWriteFallback(false);
}

CheckedSaveFile::~CheckedSaveFile()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

// QSaveFile writes the file a link leads to. To replace the link itself, the
// new file is written under a name of its own first and then renamed over
// the link, which a rename replaces and never follows.
bool CheckedSaveFile::Open()
{
    if (m_links == Links::Replace && QFileInfo(m_path).isSymLink()) {
        m_stage = StagePath(m_path);
        m_file.setFileName(m_stage);
    }
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Fail(OpenFailureReason());
        return false;
    }
    m_written = 0;
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// QSaveFile says only that an existing file "is not writable", or names no
// reason at all; asking the system for the file (or its folder) gives the
// reason: permission denied, a read-only file system.
QString CheckedSaveFile::OpenFailureReason() const
{
#ifdef Q_OS_UNIX
    const QByteArray file = QFile::encodeName(m_path);
    if (::access(file.constData(), W_OK) != 0 && errno != ENOENT)
        return SystemReason(errno, m_file.errorString());
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return SystemReason(errno, m_file.errorString());
#endif
    return m_file.errorString();
}

qint64 CheckedSaveFile::readData(char*, qint64)
{
    return -1;
}

// A short count is not yet a failure: the rest is written again, and a disk
// that is full then fails that write with its reason.
qint64 CheckedSaveFile::writeData(const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        const qint64 written = m_file.write(data + done, size - done);
        const int code = errno;
        if (written <= 0) {
            Fail(SystemReason(code, m_file.errorString()));
            return -1;
        }
        done += written;
    }
    m_written += done;
    return done;
}

bool CheckedSaveFile::Commit()
{
    QIODevice::close();
    if (!m_file.isOpen() || !m_reason.isEmpty())
        return Discard();
    errno = 0;
    const bool flushed = m_file.flush(); // nothing is buffered; checked all the same
    const int code = errno;
    if (!flushed) {
        Fail(SystemReason(code, m_file.errorString()));
        return Discard();
    }
    const qint64 onDisk = m_file.size();
    if (onDisk != m_written) {
        Fail(LangTextOrBuiltIn("FILE_INCOMPLETE").arg(onDisk).arg(m_written));
        return Discard();
    }
    // Here Qt keeps the reason of a failed rename itself.
    if (!m_file.commit()) {
        Fail(m_file.errorString());
        return false;
    }
    return m_stage.isEmpty() || RenameStageOverLink();
}

QString CheckedSaveFile::StagePath(const QString& path)
{
    const QFileInfo info(path);
    for (;;) {
        const QString stage = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.' +
                              QString::number(QRandomGenerator::global()->generate(), 16) +
                              QStringLiteral(".new");
        const QFileInfo taken(stage);
        if (!taken.exists() && !taken.isSymLink())
            return stage;
    }
}

bool CheckedSaveFile::RenameStageOverLink()
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(m_stage.toStdU16String()),
                            std::filesystem::path(m_path.toStdU16String()), error);
    if (!error)
        return true;
    Fail(QString::fromLocal8Bit(error.message()));
    QFile::remove(m_stage);
    return false;
}

// Removes the temporary file; the target stays as it was.
bool CheckedSaveFile::Discard()
{
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit(); // refuses after the cancel, and removes the temporary file
    }
    return false;
}

void CheckedSaveFile::Fail(const QString& reason)
{
    if (m_reason.isEmpty())
        m_reason = Clause(reason);
    setErrorString(m_reason);
}

QString CheckedSaveFile::ErrorText() const
{
    return LangTextOrBuiltIn("FILE_CANNOT_WRITE").arg(Quoted(m_path), m_reason);
}

bool CheckedSaveFile::Replace(const QString& path, QByteArrayView bytes, QString& reason,
                              Links links)
{
    CheckedSaveFile file(path, links);
    const bool written =
        file.Open() && file.write(bytes.data(), bytes.size()) == bytes.size() && file.Commit();
    reason = file.Reason();
    return written;
}

QString CheckedSaveFile::SystemReason(int code, const QString& fallback)
{
    return Clause(code != 0 ? qt_error_string(code) : fallback);
}

QString CheckedSaveFile::Clause(const QString& reason)
{
    return reason.endsWith(u'.') ? reason.chopped(1) : reason;
}

QString CheckedSaveFile::Quoted(const QString& path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}
