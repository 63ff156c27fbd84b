/*
 * Asks the operating system which file a path leads to and turns the answer into a pair of numbers
 * that can be compared or written as text. A path that is empty or cannot be looked up gives no
 * identity.
 */
#include "fileidentity.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <sys/stat.h>
#endif

std::optional<FileIdentity> FileIdentity::Of(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
#ifdef Q_OS_WIN
    // Only the file's attributes are asked for, and every sharing allowed, so
    // neither a project open elsewhere nor a folder stands in the way.
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(handle, &information);
    // Closed before the result is tested, so a failed query leaves no handle open.
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    // The index comes in two 32-bit halves: high 1 and low 2 make 0x100000002.
    return FileIdentity(information.dwVolumeSerialNumber,
                        (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow);
#else
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity(quint64(status.st_dev), quint64(status.st_ino));
#endif
}

QString FileIdentity::Key() const
{
    // Volume 255 and index 16 give "ff-10"; the dash keeps 1 and 23 apart from 12 and 3.
    return QString::number(m_volume, 16) + u'-' + QString::number(m_index, 16);
}
