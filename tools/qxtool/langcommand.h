#pragma once

#include <QStringList>
#include <QTextStream>

// qxtool lang FILE: a language file as JSON, for translators.
//   {"language": name or null, "entries": {KEY: text, ...},
//    "unknownKeys": [...], "missingKeys": [...],
//    "placeholderMismatches": [{"key": KEY, "builtIn": "%1 %2", "file": "%2"}, ...]}
// Keys appear upper-cased as the application stores them; unknownKeys are
// keys the application never asks for, missingKeys the built-in keys the file
// leaves at their English text, placeholderMismatches the texts whose %1 to
// %99 are not those of the built-in text (each also told on `err`). `args`
// are the arguments after "lang".
// Exit status: 0 read whole, every placeholder as built in; 1 read only in
// part (damaged text at the end, message on `err`) or placeholders that
// differ; 2 the file is not read (missing, a folder, a named pipe or a
// device, larger than CLangFile::MaxFileSize, unreadable, not UTF-16: the
// reason on `err`) or the arguments are wrong.
int RunLangCommand(const QStringList& args, QTextStream& out, QTextStream& err);
