#pragma once

#include "format/codepage.h"
#include "format/projectrecords.h"
#include "toolcommands.h"

#include <QTextStream>

// A project read for one qxtool command, with the command's exit status so far.
class ToolProject
{
public:
    enum Exit
    {
        Success = 0,
        ReadInPart = 1, // the file was read only up to an error inside it, or a
                        // picture it names cannot be shown
        Unusable = 2,   // the file or the code page could not be used at all
    };

    // Reads `path` in the named code page (or, when the file is not valid UTF-8
    // and a fallback is named, in that one), with or without the pictures
    // (without, each is still looked at), and reports problems on `err`,
    // every picture that cannot be shown among them. Returns the exit status: Unusable means
    // nothing was read and the command should stop.
    Exit Load(const QString& path, const QString& codePageName, const QString& fallbackName,
              bool pictures, QTextStream& err);

    // For a command whose first argument is the project: checks that it has
    // `minArgs` to `maxArgs` arguments (else prints `usage`) and reads the project.
    Exit Open(const ToolCommandContext& context, qsizetype minArgs, qsizetype maxArgs,
              const char* usage, bool pictures);

    // The code page of that name, or nothing after a message on `err`.
    static std::optional<CodePage> ResolveCodePage(const QString& name, QTextStream& err);

    ProjectRecords records;
    // The code page the file was read in, once it was read.
    std::optional<CodePage> codePage;
};
