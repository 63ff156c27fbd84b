// Google Benchmark cases for reading and writing generated projects, with the
// baselines measured in the same run on the same bytes: reading the file and
// one pass over its bytes (the floor), pugixml on the same content as XML, and
// writing the same bytes at once. Ends with the ratios of the medians and the
// peak memory of a process that only reads the largest project. Then the
// history of every exercise and the calendar marks of a month, on the records.
#include "history/projecthistory.h"
#include "history/trainingmarks.h"
#include "model/localdates.h"
#include "project/projectreader.h"
#include "project/projectwriter.h"
#include "projectgenerator.h"
#include "wellformedxml.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <unistd.h>

namespace {

struct Project
{
    ProjectSize size;
    ProjectRecords records;
    QByteArray bytes; // the file as the writer wrote it
    QByteArray xml;   // the same as well-formed XML
    QString path;     // the file on disk
    QString writePath;
    qint64 sets = 0;
};

qint64 CountSets(const ProjectRecords& records)
{
    qint64 sets = 0;
    for (const CProgramElement& journal : records.journals) {
        for (const CJournalDay& day : journal.days) {
            for (const CJournalPraxisElem& entry : day.entries)
                sets += entry.approaches.size();
        }
    }
    return sets;
}

QByteArray WriteToMemory(const ProjectRecords& records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProjectWriter(records, QString(), CodePage::Utf8()).WriteProjectFile(buffer);
    return buffer.data();
}

std::unique_ptr<Project> MakeProject(const ProjectSize& size, const QTemporaryDir& dir)
{
    auto project = std::make_unique<Project>();
    project->size = size;
    project->records = ProjectGenerator::Generate(size);
    project->path = dir.filePath(size.name + QStringLiteral(".qx"));
    project->writePath = dir.filePath(size.name + QStringLiteral("-written.qx"));
    ProjectWriter writer(project->records, project->path, CodePage::Utf8());
    if (!writer.Save())
        qFatal("cannot write %s", qPrintable(project->path));
    QFile file(project->path);
    file.open(QIODevice::ReadOnly);
    project->bytes = file.readAll();
    project->xml = ToWellFormedXml(project->bytes);
    project->sets = CountSets(project->records);

    // What is measured must be right: the file reads back into the same records.
    ProjectRecords back;
    ProjectReader reader(back, project->path, CodePage::Utf8());
    reader.SetLoadPictures(false);
    if (reader.ReadProjectFile(project->bytes) != ProjectReader::Status::Ok ||
        WriteToMemory(back) != project->bytes)
        qFatal("%s does not read back as written", qPrintable(project->path));
    return project;
}

void Read(benchmark::State& state, const Project* project)
{
    for (auto _ : state) {
        auto records = std::make_unique<ProjectRecords>();
        ProjectReader reader(*records, project->path, CodePage::Utf8());
        reader.SetLoadPictures(false);
        benchmark::DoNotOptimize(reader.ReadProjectFile(project->bytes));
        state.PauseTiming();
        records.reset();
        state.ResumeTiming();
    }
}

void ReadFloor(benchmark::State& state, const Project* project)
{
    for (auto _ : state) {
        QFile file(project->path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        quint64 sum = 0;
        for (char c : bytes)
            sum += quint8(c);
        benchmark::DoNotOptimize(sum);
    }
}

size_t WalkXml(const pugi::xml_node& node)
{
    size_t sum = 0;
    for (const pugi::xml_node& child : node.children()) {
        sum += quint8(child.name()[0]);
        for (const pugi::xml_attribute& attribute : child.attributes())
            sum += quint8(attribute.name()[0]) + quint8(attribute.value()[0]);
        sum += WalkXml(child);
    }
    return sum;
}

void ReadPugixml(benchmark::State& state, const Project* project)
{
    for (auto _ : state) {
        pugi::xml_document document;
        const pugi::xml_parse_result result =
            document.load_buffer(project->xml.constData(), size_t(project->xml.size()));
        if (!result)
            state.SkipWithError(result.description());
        benchmark::DoNotOptimize(WalkXml(document));
    }
}

void Write(benchmark::State& state, const Project* project)
{
    for (auto _ : state) {
        QFile file(project->writePath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ProjectWriter writer(project->records, project->writePath, CodePage::Utf8());
        benchmark::DoNotOptimize(writer.WriteProjectFile(file));
        file.close();
    }
}

void WriteFloor(benchmark::State& state, const Project* project)
{
    for (auto _ : state) {
        QFile file(project->writePath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(project->bytes));
        file.close();
    }
}

void WriteToBuffer(benchmark::State& state, const Project* project)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteToMemory(project->records));
}

void HistoryOfAllExercises(benchmark::State& state, const Project* project)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectHistory::Compute(project->records));
}

// The month in the middle of the project's journals, as the calendar asks for
// it: every journal is looked at, those reaching into the month day by day.
void MonthMarks(benchmark::State& state, const Project* project)
{
    const CProgramElemArray& journals = project->records.journals;
    const QDate middle = LocalDates::DateOf(journals.at(journals.size() / 2).startDate);
    for (auto _ : state)
        benchmark::DoNotOptimize(TrainingMarks::ForMonth(journals, middle.year(), middle.month()));
}

// Keeps the median (or, without repetitions, the one result) of every case.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so that a log stays plain text.
    MedianReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !medians.count(name))
                medians[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Median(const QString& name) const
    {
        const auto found = medians.find(name.toStdString());
        return found == medians.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> medians; // milliseconds
};

// Peak resident memory of a process that only reads the project, less what it
// held before reading, in bytes; the median of three runs.
double PeakReadBytes(const QString& path)
{
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command =
        (self.parent_path() / "bench_peakread").string() + " '" + path.toStdString() + "'";
    std::vector<double> peaks;
    for (int run = 0; run < 3; ++run) {
        FILE* pipe = popen(command.c_str(), "r");
        long before = 0, after = 0;
        if (!pipe || std::fscanf(pipe, "%ld %ld", &before, &after) != 2)
            qFatal("bench_peakread failed");
        pclose(pipe);
        peaks.push_back(double(after - before) * 1024.0);
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks[1];
}

QStringList TakeSizes(std::vector<char*>& args)
{
    QStringList sizes = ProjectGenerator::SizeNames();
    for (auto it = args.begin(); it != args.end(); ++it) {
        const QString arg = QString::fromLocal8Bit(*it);
        if (arg.startsWith(u"--sizes=")) {
            sizes = arg.mid(8).split(u',', Qt::SkipEmptyParts);
            args.erase(it);
            break;
        }
    }
    return sizes;
}

void Register(const char* kind, void (*function)(benchmark::State&, const Project*),
              const Project* project)
{
    const std::string name = std::string(kind) + "/" + project->size.name.toStdString();
    benchmark::RegisterBenchmark(name.c_str(), function, project)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    // Medians need repetitions; given ones on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions, aggregatesOnly, interleave});
    const QStringList sizeNames = TakeSizes(args);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());

    QTemporaryDir dir;
    std::vector<std::unique_ptr<Project>> projects;
    for (const QString& name : sizeNames) {
        const std::optional<ProjectSize> size = ProjectGenerator::SizeNamed(name);
        if (!size)
            qFatal("unknown size %s", qPrintable(name));
        projects.push_back(MakeProject(*size, dir));
        const Project* project = projects.back().get();
        std::printf("%s: %lld journal sets, %.1f MB\n", qPrintable(name),
                    static_cast<long long>(project->sets), project->bytes.size() / 1e6);
        Register("read", Read, project);
        Register("floor_read", ReadFloor, project);
        Register("pugixml", ReadPugixml, project);
        Register("write", Write, project);
        Register("floor_write", WriteFloor, project);
        Register("write_memory", WriteToBuffer, project);
        Register("history_all", HistoryOfAllExercises, project);
        Register("month_marks", MonthMarks, project);
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-7s %8s %8s %9s %8s %8s %9s %10s %9s %9s %10s\n", "size", "file MB", "read ms",
                "floor ms", "pugi ms", "write ms", "wfloor ms", "read MB/s", "read/pugi",
                "write/fl", "peak/file");
    std::map<QString, double> figures;
    for (const auto& project : projects) {
        const QString n = project->size.name;
        const double mb = project->bytes.size() / 1e6;
        const double read = reporter.Median("read/" + n);
        const double readFloor = reporter.Median("floor_read/" + n);
        const double pugi = reporter.Median("pugixml/" + n);
        const double write = reporter.Median("write/" + n);
        const double writeFloor = reporter.Median("floor_write/" + n);
        const double peak = PeakReadBytes(project->path) / double(project->bytes.size());
        std::printf("%-7s %8.1f %8.1f %9.1f %8.1f %8.1f %9.1f %10.1f %9.2f %9.2f %10.2f\n",
                    qPrintable(n), mb, read, readFloor, pugi, write, writeFloor,
                    mb / (read / 1000.0), read / pugi, write / writeFloor, peak);
        figures["read/floor"] = read / readFloor;
        figures["read/pugixml"] = read / pugi;
        figures["write/floor"] = write / writeFloor;
        figures["read ms"] = read;
        figures["peak"] = peak;
        figures["history"] = reporter.Median("history_all/" + n);
        figures["marks"] = reporter.Median("month_marks/" + n);
    }
    // The last lines: the figures for the largest size measured (the decade).
    const QString largest = projects.empty() ? QString() : projects.back()->size.name;
    std::printf("\nread/floor %.2f\n", figures["read/floor"]);
    std::printf("read/pugixml %.2f\n", figures["read/pugixml"]);
    std::printf("write/floor %.2f\n", figures["write/floor"]);
    std::printf("read %s ms %.1f\n", qPrintable(largest), figures["read ms"]);
    std::printf("peak MB per file MB %.2f\n", figures["peak"]);
    std::printf("history all exercises ms %.2f\n", figures["history"]);
    std::printf("calendar month marks ms %.3f\n", figures["marks"]);
    return 0;
}
