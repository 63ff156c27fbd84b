// qxgenerate SIZE OUT.qx: writes a generated project of that size ("year",
// "decade") through the project writer, for trying the application on it.
#include "project/projectwriter.h"
#include "projectgenerator.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const std::optional<ProjectSize> size =
        argc == 3 ? ProjectGenerator::SizeNamed(QString::fromLocal8Bit(argv[1])) : std::nullopt;
    if (!size) {
        std::fprintf(stderr, "usage: qxgenerate year|decade OUT.qx\n");
        return 2;
    }
    const ProjectRecords records = ProjectGenerator::Generate(*size);
    ProjectWriter writer(records, QString::fromLocal8Bit(argv[2]), CodePage::Utf8());
    if (!writer.Save()) {
        std::fprintf(stderr, "qxgenerate: %s\n", qPrintable(writer.ErrorString()));
        return 1;
    }
    return 0;
}
