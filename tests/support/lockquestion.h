#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

// The machine's name as a lock file records it (Windows keeps it in capitals).
inline QString LockHost()
{
    QTemporaryDir dir;
    QLockFile lock(dir.filePath(QStringLiteral("probe.lock")));
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.tryLock() || !lock.getLockInfo(&pid, &host, &application))
        return QStringLiteral("(no lock)");
    return host;
}

// The question, as the scripted prompts log it, of a window opening `path`
// while the process `pid` on `host` holds the project's lock.
inline QString LockQuestion(const QString& path, qint64 pid, const QString& host)
{
    return QStringLiteral("choose: \"%1\" is already open in another Athlodex (process %2 on "
                          "%3).\n\nIf both change it, the one saved last replaces the changes of "
                          "the other. Open it read-only (Save As keeps changes under another "
                          "name), or open it anyway? [Open Read-Only | Open Anyway]")
        .arg(QDir::toNativeSeparators(path))
        .arg(pid)
        .arg(host);
}

// The same while this process holds the lock.
inline QString LockQuestion(const QString& path)
{
    return LockQuestion(path, QCoreApplication::applicationPid(), LockHost());
}
