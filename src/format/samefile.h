#pragma once

#include <QString>

// One spelling of a file's path: absolute, without "." and ".." steps, and
// through symbolic links. A file that does not exist yet is named in its
// folder's spelling (the folder resolved through links where it exists), so
// that a project about to be saved is recognised under any of its names.
QString CanonicalFilePath(const QString& path);

// An absolute spelling of `path` to show and store: without "." and ".."
// steps where dropping them leads to the same file (they do not where a
// step before ".." is a symbolic link), else the file's one spelling.
QString AbsoluteFilePath(const QString& path);

// Whether both paths name the same file, whatever way each spells it (letter
// case counts only where the file system tells it), or lead to one file
// under two names: hard links, in one folder or two.
bool IsSameFile(const QString& a, const QString& b);
