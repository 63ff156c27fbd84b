// qxgenerate SIZE OUT.qx: writes a generated project of that size ("year",
// "decade") through the project writer, for trying the application on it.
// qxgenerate strong50k OUT.csv: writes a Strong CSV export of 50,000 sets,
// for trying an import on it.
#include "format/checkedsavefile.h"
#include "format/projectwriter.h"
#include "projectgenerator.h"

#include <cstdio>

namespace {

const char* const kUsage = "usage: qxgenerate year|decade OUT.qx | qxgenerate strong50k OUT.csv\n";

int WriteStrongCsv(const QString& path)
{
    QString reason;
    if (!CheckedSaveFile::Replace(path, ProjectGenerator::StrongCsv(50000), reason)) {
        std::fprintf(stderr, "qxgenerate: %s: %s\n", qPrintable(path), qPrintable(reason));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (what == QStringLiteral("strong50k"))
        return WriteStrongCsv(out);
    const std::optional<ProjectSize> size = ProjectGenerator::SizeNamed(what);
    if (!size) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const ProjectRecords records = ProjectGenerator::Generate(*size);
    ProjectWriter writer(records, out, CodePage::Utf8());
    if (!writer.Save()) {
        std::fprintf(stderr, "qxgenerate: %s\n", qPrintable(writer.ErrorString()));
        return 1;
    }
    return 0;
}
