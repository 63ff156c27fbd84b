#pragma once

#include <QString>

// A name for files kept about a project in the per-user data folder:
// "<file name>-<16 hex digits of a hash of `path`>", readable in a file
// manager and apart for every folder. The caller decides the spelling of
// `path` that counts (absolute, or through links).
QString PathKey(const QString& path);
