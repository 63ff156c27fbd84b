#include "projectjson.h"
#include "toolcommands.h"
#include "toolproject.h"

// qxtool export-json FILE: the code page the file was read in and the whole
// project as JSON, arrays in file order.
int RunExportJson(const ToolCommandContext& context)
{
    ToolProject project;
    const ToolProject::Exit exit = project.Open(context, 1, 1, "export-json FILE", true);
    if (exit == ToolProject::Unusable)
        return exit;
    JsonWriter json(context.out);
    ProjectJson::WriteProject(json, project.records, project.codePage->Name());
    return exit;
}
