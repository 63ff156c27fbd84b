#pragma once

#include "endedprocess.h"
#include "filebytes.h"

#include <QFile>
#include <QString>

// What a window that crashed leaves of its recovery file: the file as the
// window last wrote it, and the file's lock naming a process that has ended.
// Taken while the window runs; put back once it is gone (which, ending as it
// should, removed both).
class CrashLeftovers
{
public:
    explicit CrashLeftovers(const QString& recoveryFile)
        : m_path(recoveryFile), m_bytes(FileBytes(recoveryFile)),
          m_lock(FileBytes(recoveryFile + QStringLiteral(".lock")))
    {
    }

    bool IsTaken() const { return !m_bytes.isEmpty() && m_lock.contains('\n'); }

    bool PutBack() const
    {
        const qint64 ended = EndedProcessId();
        // The lock file's first line is the process id.
        const QByteArray lock = QByteArray::number(ended) + m_lock.mid(m_lock.indexOf('\n'));
        return ended > 0 && Write(m_path, m_bytes) && Write(m_path + QStringLiteral(".lock"), lock);
    }

private:
    static bool Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QString m_path;
    QByteArray m_bytes;
    QByteArray m_lock;
};
