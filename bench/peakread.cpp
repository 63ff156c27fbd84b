// Reads one project (pictures off) and prints the peak resident memory before
// and after, in kilobytes: "BEFORE AFTER". A process of its own, so that the
// peak belongs to the reading alone.
#include "format/projectreader.h"

#include <cstdio>
#include <sys/resource.h>

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_peakread FILE.qx\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const CodePage codePage = CodePage::Utf8();
    ProjectRecords records;
    ProjectReader reader(records, path, codePage);
    reader.SetPictures(ProjectReader::Pictures::Names);
    const long before = PeakKilobytes();
    const ProjectReader::Status status = reader.ReadFile();
    const long after = PeakKilobytes();
    std::printf("%ld %ld\n", before, after);
    return status == ProjectReader::Status::Ok ? 0 : 1;
}
