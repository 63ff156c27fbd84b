#pragma once

#include <QString>
#include <optional>

// What a file is, whichever path leads to it: its device and inode on Unix,
// its volume's serial number and its file index on Windows. Every hard link
// of a file, in any folder, has the file's identity. A save that puts a new
// file in the old one's place (a temporary file renamed over it) makes a
// file of another identity: the other links keep the old one.
class FileIdentity
{
public:
    // The identity of the file `path` leads to, through symbolic links;
    // none when nothing is there or the system does not say.
    static std::optional<FileIdentity> Of(const QString& path);

    // "<volume>-<index>" in hexadecimal: fit for a file name.
    QString Key() const;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

private:
    FileIdentity(quint64 volume, quint64 index) : m_volume(volume), m_index(index) {}

    quint64 m_volume = 0;
    quint64 m_index = 0;
};
