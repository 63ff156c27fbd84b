#pragma once

// Fixtures of tests/data are opened only as copies in a temporary folder of
// the test's own: a program that opens a project writes beside it (a lock, a
// backup, a save), which must never land in the source tree, and two test
// programs running side by side must never meet on one file.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#ifndef ATHLODEX_TEST_DATA
#error "fixturecopy.h is for test programs, which are given ATHLODEX_TEST_DATA"
#endif

// Copies the fixture `relative` (below tests/data) to `path`, replacing what
// is there, writable by the test as a file of the user's would be.
inline bool CopyFixtureFile(const QString& relative, const QString& path)
{
    QFile::remove(path);
    return QFile::copy(QStringLiteral(ATHLODEX_TEST_DATA "/") + relative, path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// A folder of tests/data (a project with its pictures, say) copied into a
// temporary folder that goes with this object.
class FixtureCopy
{
public:
    explicit FixtureCopy(const QString& folder) : m_bCopied(m_dir.isValid() && CopyAll(folder)) {}

    bool IsValid() const { return m_bCopied; }
    // The copy of the fixture's file `name`.
    QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
    bool CopyAll(const QString& folder)
    {
        const QDir source(QStringLiteral(ATHLODEX_TEST_DATA "/") + folder);
        const QStringList names = source.entryList(QDir::Files);
        for (const QString& name : names)
            if (!CopyFixtureFile(folder + QLatin1Char('/') + name, Path(name)))
                return false;
        return !names.isEmpty();
    }

    QTemporaryDir m_dir;
    bool m_bCopied;
};
