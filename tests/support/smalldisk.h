#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

// A file system of a few kilobytes (tmpfs) mounted on a fresh folder while it
// lives, to run into a full disk or a read-only one for real. Mounting needs
// the right to (root, in a container that allows it): Available() says
// whether it worked, and a test skips without it.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes)
    {
#ifdef Q_OS_LINUX
        m_options = "size=" + QByteArray::number(bytes);
        m_mounted = m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(),
                                               "tmpfs", 0, m_options.constData()) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~SmallDisk()
    {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Available() const
    {
        return m_mounted;
    }
    QString FilePath(const QString& name) const
    {
        return m_dir.filePath(name);
    }

    // Fills what is left of the disk with a file, so the next write fails
    // with "No space left on device".
    bool Fill()
    {
        QFile filler(FilePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        return true;
    }

    // Makes the disk read-only, as a mount of a write-protected medium.
    bool MakeReadOnly()
    {
#ifdef Q_OS_LINUX
        return m_mounted && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                                    MS_REMOUNT | MS_RDONLY, m_options.constData()) == 0;
#else
        return false;
#endif
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_options;
    bool m_mounted = false;
};
