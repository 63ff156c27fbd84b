#include "fuzzentries.h"

#include "commands/projectedits.h"
#include "document/athlodexdoc.h"
#include "document/commandname.h"
#include "format/markupreader.h"
#include "format/projectreader.h"
#include "format/projectwriter.h"
#include "import/historycsvreader.h"
#include "import/importplan.h"
#include "import/strongcsvwriter.h"
#include "lang/langentries.h"
#include "lang/langfile.h"
#include "model/idgenerator.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <ctime>

namespace {

// Inputs deeper than this are not walked further: the reader itself needs no
// recursion, only this walk does.
constexpr int kMaxDepth = 200;

void Check(bool condition, const char* what)
{
    if (!condition)
        qFatal("fuzz check failed: %s", what);
}

// Touches every name and value, so a view past the image is noticed by the sanitizer.
size_t Walk(const MarkupReader& reader, MarkupElement& parent, int depth)
{
    size_t sum = 0;
    MarkupElement child;
    while (reader.NextElement(parent, child)) {
        Check(child.ContentStart() <= child.ContentEnd(), "content start after its end");
        Check(child.Name().size() <= MarkupReader::MaxLength, "name longer than the limit");
        for (char c : child.Name())
            sum += quint8(c);
        for (qsizetype i = 0; i < child.AttributeCount(); ++i) {
            Check(child.AttributeValue(i).size() <= MarkupReader::MaxLength,
                  "value longer than the limit");
            for (char c : child.AttributeName(i))
                sum += quint8(c);
            for (char c : child.AttributeValue(i))
                sum += quint8(c);
        }
        if (child.AttributeCount() > 0)
            sum += size_t(child.GetAttrInt(child.AttributeName(0)));
        if (depth < kMaxDepth)
            sum += Walk(reader, child, depth + 1);
    }
    return sum;
}

// The RPEs and notes of the journals' entries, day by day.
QStringList RpeAndNotes(const ProjectRecords& records)
{
    QStringList lines;
    for (const CProgramElement& journal : records.journals) {
        for (const CJournalDay& day : journal.days) {
            for (const CJournalPraxisElem& entry : day.entries) {
                QString line = entry.note;
                for (const CJournalApproach& set : entry.approaches)
                    line += u' ' + QString::fromLatin1(set.rpe.ToText());
                lines << line;
            }
        }
    }
    return lines;
}

QByteArray WriteRecords(const ProjectRecords& records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProjectWriter writer(records, QString(), CodePage::Utf8());
    Check(writer.WriteProjectFile(buffer), "writing to memory failed");
    return buffer.data();
}

ProjectRecords ReadRecords(QByteArrayView image)
{
    ProjectRecords records;
    ProjectReader reader(records, QString(), CodePage::Utf8());
    reader.SetPictures(ProjectReader::Pictures::Names);
    reader.ReadProjectFile(image);
    return records;
}

// A file in memory where the system offers a memory file system, so that each
// input costs no disk work.
QString LangFilePath()
{
    static const QString base = QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/athlodex-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/athlodex-fuzz-XXXXXX");
    static QTemporaryDir dir(base);
    return dir.filePath(QStringLiteral("fuzz.lng"));
}

// The history a CSV file gives, empty when it is of no known format.
ImportedHistory ReadHistory(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ImportedHistory history;
    QString error;
    HistoryCsvReader::Read(buffer, std::nullopt, history, error);
    return history;
}

} // namespace

void FuzzSetUp()
{
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
}

void FuzzMarkupReader(const uint8_t* data, size_t size)
{
    const MarkupReader reader(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    MarkupElement root = reader.OpenMarkup();
    const size_t first = Walk(reader, root, 0);
    root.RewindElement();
    Check(Walk(reader, root, 0) == first, "a second walk differs from the first");
}

void FuzzProjectReader(const uint8_t* data, size_t size)
{
    const QByteArrayView image(reinterpret_cast<const char*>(data), qsizetype(size));
    // What was read is written; reading that back and writing it again must
    // give the same bytes: nothing read from any file is lost on the next save.
    const QByteArray once = WriteRecords(ReadRecords(image));
    const QByteArray twice = WriteRecords(ReadRecords(once));
    Check(once == twice, "a written project does not read back as written");
}

void FuzzLangFile(const uint8_t* data, size_t size)
{
    const QString path = LangFilePath();
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CLangEntries entries;
    CLangFile::Damage damage = CLangFile::Damage::None;
    // A file above the limit is refused before it is read, and nothing is taken.
    if (qint64(size) > CLangFile::MaxFileSize) {
        Check(!CLangFile::ReadEntries(path, entries, &damage), "a file above the limit was read");
        Check(entries.Items().isEmpty(), "a refused file gave entries");
        return;
    }
    // A file of 8-bit text (UTF-8, a code page) is refused, and nothing of it taken.
    const bool read = CLangFile::ReadEntries(path, entries, &damage);
    Check(read || damage == CLangFile::Damage::NotUtf16, "a readable file was not read");
    Check(read || entries.Items().isEmpty(), "a refused file gave entries");
    for (const CLangEntries::Entry& entry : entries.Items())
        Check(!entry.key.isEmpty() && !entry.text.isEmpty(), "an empty key or text was taken");
    QString name;
    if (CLangFile::ReadLanguageName(path, name))
        Check(entries.Text(CLangFile::LanguageKey()).size() > 0, "a name without its entry");
}

void FuzzCsvImport(const uint8_t* data, size_t size)
{
    const ImportedHistory history =
        ReadHistory(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Check(history.skippedCount >= history.skipped.size(), "more rows listed than skipped");
    const CommandName name("UNDO_IMPORT", {QStringLiteral("fuzz.csv")});
    // Into the project of a document, as the application imports; the same
    // input draws the same identifiers on every run.
    CAthlodexDoc doc;
    CAthlodexDoc fresh;
    SeedIdGenerator(1);
    const ImportPlan plan = ImportPlan::Prepare(doc.Records(), history, {});
    Check(ProjectEdits(doc).AddRecords(plan.Records(), name), "the import was not added");
    const ProjectRecords& records = doc.Records();
    Check(records.journals.SetCount() == plan.sets, "the sets added differ from the sets counted");
    // The same file again adds nothing: every workout is present.
    const ImportPlan again = ImportPlan::Prepare(records, history, {});
    Check(again.IsEmpty() && again.alreadyPresent == plan.workouts, "a second import adds");
    // What is written for other apps reads back with every set, RPE and note.
    const ImportPlan back =
        ImportPlan::Prepare(fresh.Records(), ReadHistory(StrongCsvWriter::Bytes(records)), {});
    ProjectEdits(fresh).AddRecords(back.Records(), name);
    Check(fresh.Records().journals.SetCount() == plan.sets,
          "an export does not import with every set");
    Check(RpeAndNotes(fresh.Records()) == RpeAndNotes(records),
          "an export does not import with its RPEs and notes");
    // Undo takes the whole import out again.
    Check(plan.IsEmpty() || (doc.Undo() && doc.Records().IsEmpty()), "undo leaves records");
}
