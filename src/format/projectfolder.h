#pragma once

#include <QString>

// The folder of a project path: everything up to and including the last '/' or
// '\', so a path written on either system is understood on both; empty when the
// path has no separator (names are then relative to the current directory).
QString ProjectFolder(const QString& path);

// The path of a file named in a project (`img`), or empty when the name would
// leave the project's folder: absolute names and names climbing out with "..".
QString FileInProjectFolder(const QString& projectPath, const QString& name);

// A file name made of a title (a journal and its date, an exercise and a
// figure): the characters no file system takes become '_'; "Athlodex" for an
// empty title.
QString FileNameOf(const QString& title);
