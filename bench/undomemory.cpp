// Opens a project with the real document, then deletes its largest journal
// and undoes that ten times, and prints the resident memory in kilobytes
// after opening, after the ten rounds, and the peak: "OPENED AFTER PEAK".
// The undo history keeps what a deletion removed; this shows what that
// costs the process.
#include "commands/projectedits.h"
#include "document/athlodexdoc.h"
#include "document/documentview.h"
#include "lang/langdictionary.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <sys/resource.h>

namespace {

class HeadlessView : public DocumentView
{
public:
    bool IsProjectShown() const override { return shown; }
    void SetProjectShown(bool show) override { shown = show; }
    void FillAllTabs() override {}
    void ShowNote(const QString& /*note*/) override {}

    bool shown = false;
};

long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

qint32 LargestJournal(const CProgramElemArray& journals)
{
    qint32 largest = -1;
    qsizetype most = -1;
    for (const CProgramElement& journal : journals) {
        if (journal.days.size() > most) {
            most = journal.days.size();
            largest = journal.id;
        }
    }
    return largest;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_undomemory FILE.qx\n");
        return 2;
    }
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    HeadlessView view;
    CAthlodexDoc doc;
    doc.SetView(&view);
    if (!doc.OnNewDocument() || !doc.OpenProjectFile(QString::fromLocal8Bit(argv[1])))
        return 1;
    const long opened = ResidentKilobytes();
    const qint32 journal = LargestJournal(doc.ProgramElemArray());
    for (int round = 0; round < 10; ++round) {
        if (!ProjectEdits(doc).Delete<CProgramElement>(journal) || !doc.Undo())
            return 1;
    }
    if (!doc.ProgramElemArray().FindById(journal))
        return 1;
    std::printf("%ld %ld %ld\n", opened, ResidentKilobytes(), PeakKilobytes());
    return 0;
}
