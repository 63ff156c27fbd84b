/*
 * Gets a project from a path and code page names into memory and turns the outcome into an exit
 * status. Open checks the argument count and calls Load, which resolves the names, sets up a
 * ProjectReader and lets it fill `records`. Load reports problems on the error stream.
 */
#include "toolproject.h"

#include "format/projectreader.h"

std::optional<CodePage> ToolProject::ResolveCodePage(const QString& name, QTextStream& err)
{
    switch (CodePage::Classify(name)) {
    case CodePage::Check::Usable:
        return CodePage::FromName(name);
    case CodePage::Check::Unknown:
        err << "qxtool: unknown code page '" << name << "'\n";
        break;
    case CodePage::Check::Refused:
        err << "qxtool: code page '" << name
            << "' cannot be used for project files: only UTF-8 and code pages of one byte "
               "per character that write ASCII as ASCII keep the markup readable\n";
        break;
    }
    return std::nullopt;
}

ToolProject::Exit ToolProject::Load(const QString& path, const QString& codePageName,
                                    const QString& fallbackName, bool pictures, QTextStream& err)
{
    const std::optional<CodePage> page = ResolveCodePage(codePageName, err);
    if (!page)
        return Unusable;
    ProjectReader reader(records, path, *page);
    if (!fallbackName.isEmpty()) {
        // Resolved before reading, so an unusable fallback name stops the command even if the file
        // would not need it.
        const std::optional<CodePage> fallback = ResolveCodePage(fallbackName, err);
        if (!fallback)
            return Unusable;
        reader.SetFallbackCodePage(*fallback);
    }
    reader.SetPictures(pictures ? ProjectReader::Pictures::Load : ProjectReader::Pictures::Check);
    const ProjectReader::Status status = reader.ReadFile();
    // Asked after ReadFile, since reading may have switched to the fallback.
    codePage = reader.UsedCodePage();
    if (status != ProjectReader::Status::Ok)
        err << "qxtool: " << reader.ErrorText() << '\n';
    for (const QString& warning : reader.PictureWarnings())
        err << "qxtool: " << warning << '\n';
    // A file read in part is still used; one not opened or not a project is not.
    if (status == ProjectReader::Status::Ok)
        return reader.PictureWarnings().isEmpty() ? Success : ReadInPart;
    // An Ok read with one picture warning gave 1 above; here Partial gives 1 and any other status
    // 2.
    return status == ProjectReader::Status::Partial ? ReadInPart : Unusable;
}

ToolProject::Exit ToolProject::Open(const ToolCommandContext& context, qsizetype minArgs,
                                    qsizetype maxArgs, const char* usage, bool pictures)
{
    // Load uses argument 0, so minArgs must be at least 1.
    if (context.args.size() < minArgs || context.args.size() > maxArgs) {
        context.err << "usage: qxtool " << usage << '\n';
        return Unusable;
    }
    return Load(context.args.at(0), context.codePage, context.fallbackCodePage, pictures,
                context.err);
}
