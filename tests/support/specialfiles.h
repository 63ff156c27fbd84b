#pragma once

// Files a reader must refuse without waiting for them or reading them for
// ever, made in a test's own temporary folder.

#include "sparsefile.h"

#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// A named pipe nobody writes to: opening it to read waits for a writer.
// False where the system has none (Windows).
inline bool MakeNamedPipe(const QString& path)
{
#ifdef Q_OS_UNIX
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// A device, to be refused as every device is, /dev/zero (which never ends)
// among them: /dev/null, so that a reader that does read devices fails a
// test on an empty file rather than filling the memory.
inline QString DevicePath()
{
    return QStringLiteral("/dev/null");
}
