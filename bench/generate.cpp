// qxgenerate SIZE OUT.qx: writes a generated project of that size ("year",
// "decade") through the project writer, for trying the application on it.
// qxgenerate strong50k OUT.csv: writes a Strong CSV export of 50,000 sets,
// for trying an import on it.
// qxgenerate exercises N OUT.qx: a catalogue of N exercises and nothing else.
// qxgenerate workouts N OUT.csv: a Strong CSV export of N workouts, each with
// a name and an exercise of its own.
#include "format/checkedsavefile.h"
#include "format/projectwriter.h"
#include "projectgenerator.h"

#include <cstdio>

namespace {

const char* const kUsage = "usage: qxgenerate year|decade OUT.qx | qxgenerate strong50k OUT.csv\n"
                           "       qxgenerate exercises N OUT.qx | qxgenerate workouts N OUT.csv\n";

int WriteBytes(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (!CheckedSaveFile::Replace(path, bytes, reason)) {
        std::fprintf(stderr, "qxgenerate: %s: %s\n", qPrintable(path), qPrintable(reason));
        return 1;
    }
    return 0;
}

int WriteProject(const ProjectRecords& records, const QString& path)
{
    ProjectWriter writer(records, path, CodePage::Utf8());
    if (!writer.Save()) {
        std::fprintf(stderr, "qxgenerate: %s\n", qPrintable(writer.ErrorString()));
        return 1;
    }
    return 0;
}

// The generators that take a count: "exercises N OUT.qx", "workouts N OUT.csv".
int WriteCounted(const QString& what, const QString& count, const QString& out)
{
    bool ok = false;
    const int n = count.toInt(&ok);
    if (!ok || n < 1) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    if (what == u"exercises")
        return WriteProject(ProjectGenerator::Catalogue(n), out);
    return WriteBytes(out, ProjectGenerator::DistinctWorkoutsCsv(n));
}

} // namespace

int main(int argc, char** argv)
{
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc == 4 && (what == u"exercises" || what == u"workouts"))
        return WriteCounted(what, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 3) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (what == QStringLiteral("strong50k"))
        return WriteBytes(out, ProjectGenerator::StrongCsv(50000));
    const std::optional<ProjectSize> size = ProjectGenerator::SizeNamed(what);
    if (!size) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    return WriteProject(ProjectGenerator::Generate(*size), out);
}
