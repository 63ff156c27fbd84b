// Google Benchmark cases for reading and writing generated projects, with the
// baselines measured in the same run on the same bytes: reading the file and
// one pass over its bytes (the floor), pugixml on the same content as XML, and
// writing the same bytes at once. Every reading case makes its result inside
// the timing and frees it outside (or, with --free-timed, inside), the same
// for our reader, pugixml and the floor. Then what a user waits for, in the
// real main view on the offscreen platform: opening a project until every tab
// is filled, and a click in the journal's calendar until the day pane is
// filled. Ends with the ratios of the medians and the peak memory of a process
// that only reads the largest project. Then the history of every exercise,
// the calendar marks of a month and what the day pane computes for a date
// whose histories it does not keep yet, on the records.
#include "format/projectreader.h"
#include "format/projectwriter.h"
#include "history/dayglance.h"
#include "history/historycache.h"
#include "history/lastsessions.h"
#include "history/projecthistory.h"
#include "history/trainingmarks.h"
#include "model/localdates.h"
#include "projectgenerator.h"
#include "settings/appsettings.h"
#include "wellformedxml.h"
#include "windowbench.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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
    // What the application reads a file that is not UTF-8 in, by default.
    CodePage fallback =
        CodePage::FromName(CAppSettings().EffectiveLegacyCodePage()).value_or(CodePage::Utf8());
};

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
    project->sets = project->records.journals.SetCount();

    // What is measured must be right: the file reads back into the same records.
    ProjectRecords back;
    ProjectReader reader(back, project->path, CodePage::Utf8());
    reader.SetPictures(ProjectReader::Pictures::Names);
    if (reader.ReadProjectFile(project->bytes) != ProjectReader::Status::Ok ||
        WriteToMemory(back) != project->bytes)
        qFatal("%s does not read back as written", qPrintable(project->path));
    return project;
}

// Whether what a reading case made is freed inside the timing (--free-timed)
// or outside it (the default): the same for every case, so that no side is
// spared the cost of freeing, which on this kind of machine can exceed that
// of parsing.
bool g_freeTimed = false;

// Where freed memory goes (glibc). By default the process keeps it, so every
// case after its first iteration works in memory already touched, and what is
// timed is the work itself; left to its defaults, the allocator keeps or
// returns memory depending on the largest block freed so far, which changes
// with the order of the cases (interleaved at random) and on this machine
// costs more than parsing. --fresh-memory returns it all instead, so every
// iteration of every case touches fresh memory, as the first read of a
// project in a new process does.
void SetMemoryMode(bool fresh)
{
#ifdef __GLIBC__
    constexpr int kKeepAll = 1 << 30;
    constexpr int kLargestHeapBlock = 32 << 20; // the allocator's upper limit
    mallopt(M_TRIM_THRESHOLD, fresh ? 0 : kKeepAll);
    mallopt(M_MMAP_THRESHOLD, fresh ? 128 << 10 : kLargestHeapBlock);
    mallopt(M_ARENA_MAX, 1);
#else
    Q_UNUSED(fresh);
#endif
}

// Frees what the case made, timed or not as chosen.
template <typename Made> void Free(benchmark::State& state, Made& made)
{
    if (g_freeTimed) {
        made.reset();
        return;
    }
    state.PauseTiming();
    made.reset();
    state.ResumeTiming();
}

// The reader on the file image in memory, into fresh records.
void Read(benchmark::State& state, const Project* project)
{
    for (auto _ : state) {
        auto records = std::make_unique<ProjectRecords>();
        ProjectReader reader(*records, project->path, CodePage::Utf8());
        reader.SetPictures(ProjectReader::Pictures::Names);
        benchmark::DoNotOptimize(reader.ReadProjectFile(project->bytes));
        Free(state, records);
    }
}

// The application's path: the file read from disk, checked for UTF-8 (the
// application sets a fallback code page), then read into fresh records.
void ReadWithFile(benchmark::State& state, const Project* project)
{
    for (auto _ : state) {
        auto records = std::make_unique<ProjectRecords>();
        ProjectReader reader(*records, project->path, CodePage::Utf8());
        reader.SetFallbackCodePage(project->fallback);
        reader.SetPictures(ProjectReader::Pictures::Names);
        benchmark::DoNotOptimize(reader.ReadFile());
        Free(state, records);
    }
}

void ReadFloor(benchmark::State& state, const Project* project)
{
    for (auto _ : state) {
        QFile file(project->path);
        file.open(QIODevice::ReadOnly);
        auto bytes = std::make_unique<QByteArray>(file.readAll());
        quint64 sum = 0;
        for (char c : std::as_const(*bytes))
            sum += quint8(c);
        benchmark::DoNotOptimize(sum);
        Free(state, bytes);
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

// pugixml in its fastest form: parsing in place, in a buffer that gets a
// fresh copy of the XML outside the timing (parsing changes it). The buffer
// is the same every time, so its memory is not fresh, as the file image the
// reader parses is not.
void ReadPugixml(benchmark::State& state, const Project* project)
{
    const size_t size = size_t(project->xml.size());
    std::vector<char> buffer(size);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(buffer.data(), project->xml.constData(), size);
        state.ResumeTiming();
        auto document = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result result = document->load_buffer_inplace(buffer.data(), size);
        if (!result)
            state.SkipWithError(result.description());
        benchmark::DoNotOptimize(WalkXml(*document));
        Free(state, document);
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

// The main view, made once the application object exists.
WindowBench* g_window = nullptr;

// Opening the project as at start-up, with the exercises tab in front,
// until every tab is filled and the shown one is drawn. What was shown
// before is closed (freed) as chosen by --free-timed.
void Open(benchmark::State& state, const Project* project)
{
    g_window->CloseProject();
    g_window->ShowTab(CAthlodexView::PraxisTab);
    for (auto _ : state) {
        g_window->OpenProject(project->path);
        if (!g_freeTimed)
            state.PauseTiming();
        g_window->CloseProject();
        if (!g_freeTimed)
            state.ResumeTiming();
    }
}

// The day of the middle journal that follows its start by `offset` days.
QDate MiddleJournalDay(const Project* project, int offset)
{
    const CProgramElemArray& journals = project->records.journals;
    return LocalDates::DateOf(journals.at(journals.size() / 2).startDate).addDays(offset);
}

// What the day pane computes for a date beyond its rows, when it keeps no
// history of the date's exercises yet (the first click after opening, or
// after a result of those exercises changed): the last session of each
// exercise before the date, their histories and the day at a glance. The
// same two dates as the calendar click.
void DayCoachingCold(benchmark::State& state, const Project* project)
{
    const CProgramElemArray& journals = project->records.journals;
    QList<const CJournalDay*> days[2];
    for (int i = 0; i < 2; ++i) {
        const qint64 midnight = LocalDates::Midnight(MiddleJournalDay(project, i + 1));
        for (const CProgramElement& journal : journals) {
            if (const qsizetype k = journal.DayIndexOn(midnight); k >= 0)
                days[i].append(&journal.days.at(k));
        }
    }
    int click = 0;
    for (auto _ : state) {
        const int i = click++ % 2;
        const QDate date = MiddleJournalDay(project, i + 1);
        const QList<qint32> exercises = DayGlance::ExercisesOf(days[i]);
        benchmark::DoNotOptimize(LastSessions::Before(journals, date, exercises));
        HistoryCache histories;
        histories.Prepare(journals, exercises);
        benchmark::DoNotOptimize(DayGlance::Of(days[i], date, histories));
    }
}

// A click in the journal tab's calendar until the day pane is filled and
// drawn: two training days of the middle journal in turn, each with the
// days of both journals that run side by side in the decade.
void CalendarClick(benchmark::State& state, const Project* project)
{
    if (g_window->ShownPath() != project->path)
        g_window->OpenProject(project->path);
    g_window->ShowTab(CAthlodexView::JournalTab);
    const QDate dates[] = {MiddleJournalDay(project, 1), MiddleJournalDay(project, 2)};
    // Every click changes the date: one on the date already selected does nothing.
    g_window->ClickDate(dates[1]);
    int click = 0;
    for (auto _ : state)
        g_window->ClickDate(dates[click++ % 2]);
}

// What is measured must be right: opening fills every tab, and a click
// fills the day pane with the rows of the date's sets.
void CheckWindow(const Project* project)
{
    g_window->OpenProject(project->path);
    g_window->CheckTabsFilled();
    g_window->ShowTab(CAthlodexView::JournalTab);
    g_window->ClickDate(MiddleJournalDay(project, 1));
    g_window->CheckTabsFilled();
    if (g_window->DayPaneRows() == 0)
        qFatal("a click on a training day shows no sets");
    // Halfway through the years every exercise has been trained before.
    if (g_window->DayPaneRowsWithLastTime() == 0)
        qFatal("a click on a training day shows nothing of last time");
    g_window->CloseProject();
}

// Keeps the median (or, without repetitions, the one result) of every case,
// in wall-clock time and in the CPU time of all the process's threads (which
// other work on a shared machine inflates less).
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so that a log stays plain text.
    MedianReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if ((run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") ||
                (run.run_type == Run::RT_Iteration && !medians.count(name))) {
                medians[name] = run.GetAdjustedRealTime();
                cpuMedians[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Median(const QString& name) const { return Find(medians, name); }
    double CpuMedian(const QString& name) const { return Find(cpuMedians, name); }

private:
    static double Find(const std::map<std::string, double>& figures, const QString& name)
    {
        const auto found = figures.find(name.toStdString());
        return found == figures.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> medians; // milliseconds
    std::map<std::string, double> cpuMedians;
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

// Removes the argument starting with `prefix` from `args`; what follows the
// prefix, or nothing when it is not there.
std::optional<QString> TakeArgument(std::vector<char*>& args, QStringView prefix)
{
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        const QString arg = QString::fromLocal8Bit(*it);
        if (arg.startsWith(prefix)) {
            args.erase(it);
            return arg.mid(prefix.size());
        }
    }
    return std::nullopt;
}

void Register(const char* kind, void (*function)(benchmark::State&, const Project*),
              const Project* project)
{
    const std::string name = std::string(kind) + "/" + project->size.name.toStdString();
    benchmark::RegisterBenchmark(name.c_str(), function, project)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The offscreen platform warns at every window shown that it cannot pass
// size hints on; that says nothing about what is measured.
QtMessageHandler g_standardHandler = nullptr;

void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(u"does not support propagateSizeHints"))
        g_standardHandler(type, context, message);
}

// The waits and ratios again in CPU time, for a run on a busy machine.
void PrintCpuTable(const MedianReporter& reporter,
                   const std::vector<std::unique_ptr<Project>>& projects)
{
    std::printf("\nCPU time (all threads), medians:\n%-7s %7s %8s %7s %7s %8s %9s %9s %9s "
                "%9s\n",
                "size", "read ms", "r+file ms", "floor ms", "pugi ms", "open ms", "click ms",
                "read/pugi", "r+f/floor", "open/r+f");
    for (const auto& project : projects) {
        const QString n = project->size.name;
        const double read = reporter.CpuMedian("read/" + n);
        const double readFile = reporter.CpuMedian("read_file/" + n);
        const double floor = reporter.CpuMedian("floor_read/" + n);
        const double pugi = reporter.CpuMedian("pugixml/" + n);
        const double open = reporter.CpuMedian("open/" + n);
        std::printf("%-7s %7.1f %8.1f %7.1f %7.1f %8.1f %9.2f %9.2f %9.2f %9.2f\n", qPrintable(n),
                    read, readFile, floor, pugi, open, reporter.CpuMedian("calendar_click/" + n),
                    read / pugi, readFile / floor, open / readFile);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The windows are real but drawn off the screen, wherever this runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_standardHandler = qInstallMessageHandler(DropPlatformNotes);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    // Medians need repetitions; given ones on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions, aggregatesOnly, interleave});
    const QStringList sizeNames = TakeArgument(args, u"--sizes=")
                                      .value_or(ProjectGenerator::SizeNames().join(u','))
                                      .split(u',', Qt::SkipEmptyParts);
    g_freeTimed = TakeArgument(args, u"--free-timed").has_value();
    const bool freshMemory = TakeArgument(args, u"--fresh-memory").has_value();
    SetMemoryMode(freshMemory);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());

    QTemporaryDir dir;
    std::vector<std::unique_ptr<Project>> projects;
    for (const QString& name : sizeNames) {
        const std::optional<ProjectSize> size = ProjectGenerator::SizeNamed(name);
        if (!size)
            qFatal("unknown size %s", qPrintable(name));
        projects.push_back(MakeProject(*size, dir));
    }
    WindowBench window;
    g_window = &window;
    for (const auto& owned : projects) {
        const Project* project = owned.get();
        CheckWindow(project);
        std::printf("%s: %lld journal sets, %.1f MB\n", qPrintable(project->size.name),
                    static_cast<long long>(project->sets), project->bytes.size() / 1e6);
        Register("read", Read, project);
        Register("read_file", ReadWithFile, project);
        Register("floor_read", ReadFloor, project);
        Register("pugixml", ReadPugixml, project);
        Register("write", Write, project);
        Register("floor_write", WriteFloor, project);
        Register("write_memory", WriteToBuffer, project);
        Register("history_all", HistoryOfAllExercises, project);
        Register("month_marks", MonthMarks, project);
        Register("open", Open, project);
        Register("calendar_click", CalendarClick, project);
        Register("day_coaching_cold", DayCoachingCold, project);
    }
    std::printf("freeing what a reading case made: %s the timing; freed memory %s\n",
                g_freeTimed ? "inside" : "outside",
                freshMemory ? "returned (fresh memory)" : "kept by the process");

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-7s %7s %7s %8s %7s %7s %8s %8s %9s %9s %9s %9s %9s %9s\n", "size", "file MB",
                "read ms", "r+file ms", "floor ms", "pugi ms", "write ms", "wfloor ms", "open ms",
                "click ms", "read/pugi", "r+f/floor", "open/r+f", "peak/file");
    std::map<QString, double> figures;
    for (const auto& project : projects) {
        const QString n = project->size.name;
        const double mb = project->bytes.size() / 1e6;
        const double read = reporter.Median("read/" + n);
        const double readFile = reporter.Median("read_file/" + n);
        const double readFloor = reporter.Median("floor_read/" + n);
        const double pugi = reporter.Median("pugixml/" + n);
        const double write = reporter.Median("write/" + n);
        const double writeFloor = reporter.Median("floor_write/" + n);
        const double open = reporter.Median("open/" + n);
        const double click = reporter.Median("calendar_click/" + n);
        const double peak = PeakReadBytes(project->path) / double(project->bytes.size());
        std::printf("%-7s %7.1f %7.1f %8.1f %7.1f %7.1f %8.1f %8.1f %9.1f %9.2f %9.2f %9.2f %9.2f "
                    "%9.2f\n",
                    qPrintable(n), mb, read, readFile, readFloor, pugi, write, writeFloor, open,
                    click, read / pugi, readFile / readFloor, open / readFile, peak);
        figures["read/floor"] = read / readFloor;
        figures["read+file/floor"] = readFile / readFloor;
        figures["read/pugixml"] = read / pugi;
        figures["write/floor"] = write / writeFloor;
        figures["read ms"] = read;
        figures["peak"] = peak;
        figures["history"] = reporter.Median("history_all/" + n);
        figures["marks"] = reporter.Median("month_marks/" + n);
        figures["open"] = open / readFile;
        figures["click"] = click;
        figures["coaching"] = reporter.Median("day_coaching_cold/" + n);
    }
    PrintCpuTable(reporter, projects);
    // The last lines: the figures for the largest size measured (the decade).
    const QString largest = projects.empty() ? QString() : projects.back()->size.name;
    std::printf("\nread/floor %.2f\n", figures["read/floor"]);
    std::printf("read+file/floor %.2f\n", figures["read+file/floor"]);
    std::printf("read/pugixml %.2f\n", figures["read/pugixml"]);
    std::printf("write/floor %.2f\n", figures["write/floor"]);
    std::printf("read %s ms %.1f\n", qPrintable(largest), figures["read ms"]);
    std::printf("peak MB per file MB %.2f\n", figures["peak"]);
    std::printf("history all exercises ms %.2f\n", figures["history"]);
    std::printf("calendar month marks ms %.3f\n", figures["marks"]);
    std::printf("open to tabs filled / read %.2f\n", figures["open"]);
    std::printf("calendar click ms %.2f\n", figures["click"]);
    std::printf("day coaching, histories not kept ms %.2f\n", figures["coaching"]);
    return 0;
}
