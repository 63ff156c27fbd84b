#include "format/projectwriter.h"
#include "toolcommands.h"
#include "toolproject.h"

// qxtool roundtrip IN OUT: reads IN (pictures from its folder) and writes OUT
// (pictures into its folder) exactly as the application saves a project: in
// the code page IN was read in, unless --out-codepage names another.
int RunRoundtrip(const ToolCommandContext& context)
{
    std::optional<CodePage> outPage;
    if (!context.outCodePage.isEmpty()) {
        outPage = ToolProject::ResolveCodePage(context.outCodePage, context.err);
        if (!outPage)
            return ToolProject::Unusable;
    }
    ToolProject project;
    const ToolProject::Exit exit =
        project.Open(context, 2, 2, "roundtrip IN OUT [--out-codepage NAME]", true);
    if (exit == ToolProject::Unusable)
        return exit;
    ProjectWriter writer(project.records, context.args.at(1), outPage.value_or(*project.codePage));
    if (!writer.Save()) {
        context.err << "qxtool: " << writer.ErrorString() << '\n';
        return ToolProject::Unusable;
    }
    return exit;
}
