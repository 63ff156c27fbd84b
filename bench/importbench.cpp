// Times an import of another training log's history: a Strong CSV export of
// 50,000 sets (the generator's), read, planned against an empty catalogue and
// added, as the application and `qxtool import` do; the best of five runs.
// Prints "import strong 50k rows ms N", then the steps: the reading, the
// plan, the adding, and the plan of the same file against the project that
// already holds it (every workout present, nothing to add). Then the same
// whole import of 100,000 workouts that each have a name and an exercise of
// their own (a complex and an exercise made per workout), "import distinct
// 100k workouts ms N".
#include "commands/projectedits.h"
#include "document/athlodexdoc.h"
#include "document/commandname.h"
#include "import/historycsvreader.h"
#include "import/importplan.h"
#include "projectgenerator.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr qsizetype kRows = 50000;
constexpr int kDistinctWorkouts = 100000;

// The best of five runs of `step`, in milliseconds.
double BestOfFive(const std::function<void()>& step)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        step();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

bool ReadHistory(QByteArray& csv, ImportedHistory& history)
{
    QBuffer device(&csv);
    device.open(QIODevice::ReadOnly);
    QString error;
    history = ImportedHistory();
    return HistoryCsvReader::Read(device, std::nullopt, history, error) ==
               HistoryCsvReader::Status::Ok &&
           history.skippedCount == 0;
}

// The records of `plan` added to the empty project of `doc`, as one command.
bool Add(const ImportPlan& plan, CAthlodexDoc& doc)
{
    doc.TakeRecords(ProjectRecords());
    return ProjectEdits(doc).AddRecords(plan.Records(), CommandName("UNDO_IMPORT", {"strong.csv"}));
}

// The whole import into an empty project; false when it did not add `rows` sets.
bool Import(QByteArray& csv, CAthlodexDoc& doc, qsizetype rows)
{
    ImportedHistory history;
    if (!ReadHistory(csv, history))
        return false;
    const ImportPlan plan = ImportPlan::Prepare(ProjectRecords(), history, ImportOptions());
    return Add(plan, doc) && plan.sets == rows;
}

// The whole import of workouts with names and exercises of their own; -1 when
// it did not make a complex and an exercise per workout.
double ImportDistinctWorkouts()
{
    QByteArray csv = ProjectGenerator::DistinctWorkoutsCsv(kDistinctWorkouts);
    CAthlodexDoc project;
    bool imported = true;
    const double ms = BestOfFive([&] {
        imported = imported && Import(csv, project, kDistinctWorkouts) &&
                   project.ComplexArray().size() == kDistinctWorkouts &&
                   project.PraxisArray().size() == kDistinctWorkouts;
    });
    return imported ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QByteArray csv = ProjectGenerator::StrongCsv(kRows);

    CAthlodexDoc project;
    bool imported = true;
    const double wholeMs = BestOfFive([&] { imported = imported && Import(csv, project, kRows); });
    if (!imported) {
        std::fprintf(stderr, "bench_import: the import did not add %lld sets\n",
                     static_cast<long long>(kRows));
        return 1;
    }

    ImportedHistory history;
    const double readMs = BestOfFive([&] { ReadHistory(csv, history); });
    const ProjectRecords empty;
    ImportPlan plan;
    const double planMs =
        BestOfFive([&] { plan = ImportPlan::Prepare(empty, history, ImportOptions()); });
    CAthlodexDoc target;
    const double applyMs = BestOfFive([&] { Add(plan, target); });
    ImportPlan again;
    const double presentMs = BestOfFive(
        [&] { again = ImportPlan::Prepare(target.Records(), history, ImportOptions()); });
    if (!again.IsEmpty())
        return 1;

    std::printf("import: read %.1f ms, plan %.1f ms, add %.1f ms; again (all present) %.1f ms\n",
                readMs, planMs, applyMs, presentMs);
    std::printf("import strong 50k rows ms %.1f\n", wholeMs);

    const double distinctMs = ImportDistinctWorkouts();
    if (distinctMs < 0) {
        std::fprintf(stderr, "bench_import: the distinct workouts did not import one by one\n");
        return 1;
    }
    std::printf("import distinct 100k workouts ms %.1f\n", distinctMs);
    return 0;
}
