#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// While it lives, no file of this process can grow beyond `bytes`: a write past
// that fails as on a full disk, whatever the user's rights (root too).
// Available() says whether the system can do it.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(quint64 bytes)
    {
#ifdef Q_OS_UNIX
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_active = Impose(bytes);
#else
        Q_UNUSED(bytes);
#endif
    }
    ~FileSizeLimit()
    {
#ifdef Q_OS_UNIX
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_saved);
#endif
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Available() const
    {
        return m_active;
    }

    // Limits this process for good, as `ulimit -f` does a shell: for a child
    // process about to start a program (QProcess::setChildProcessModifier).
    // The signal a write past the limit raises is ignored, so the write
    // fails with "File too large" instead of ending the program.
    static bool Impose(quint64 bytes)
    {
#ifdef Q_OS_UNIX
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited{};
        getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = bytes;
        return setrlimit(RLIMIT_FSIZE, &limited) == 0;
#else
        Q_UNUSED(bytes);
        return false;
#endif
    }

private:
    bool m_active = false;
#ifdef Q_OS_UNIX
    rlimit m_saved{};
#endif
};
