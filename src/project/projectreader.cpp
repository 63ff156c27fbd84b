#include "projectreader.h"

#include "lang/langdictionary.h"
#include "model/localdates.h"
#include "projectfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// The four top-level elements, in the order of the passes that read them.
constexpr QByteArrayView kTopNames[] = {"PraxisArray", "ComplexArray", "ProgramArray",
                                        "JournalArray"};

// A weight: the whole part as every number of the file is read (up to the
// first byte that is no digit), then, after a point, up to two decimals;
// further decimals are dropped (112.505 is 112.5) and anything else ends it
// (12a is 12, 1.2.3 is 1.2). A reader that takes only the whole part sees
// the whole kilograms.
Weight ParseWeight(QByteArrayView text)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const qint64 whole = MarkupElement::ParseInt(text);
    // Past what the whole part was read from: white space, a sign, digits.
    qsizetype p = 0;
    while (p < text.size() && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r')))
        ++p;
    const bool negative = p < text.size() && text[p] == '-';
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        ++p;
    while (p < text.size() && digit(text[p]))
        ++p;
    qint64 fraction = 0;
    if (p < text.size() && text[p] == '.') {
        qint64 scale = 10;
        for (++p; p < text.size() && digit(text[p]) && scale > 0; ++p, scale /= 10)
            fraction += (text[p] - '0') * scale;
    }
    return Weight::FromHundredths(whole * 100 + (negative ? -fraction : fraction));
}

Weight WeightAttr(const MarkupElement& element, QByteArrayView name)
{
    const std::optional<QByteArrayView> value = element.GetAttrText(name);
    return value ? ParseWeight(*value) : Weight();
}

bool IsBlank(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

} // namespace

ProjectReader::ProjectReader(ProjectRecords& records, const QString& projectPath,
                             const CodePage& codePage)
    : m_records(records), m_projectPath(projectPath), m_codePage(codePage), m_used(codePage)
{
}

ProjectReader::Status ProjectReader::ReadFile()
{
    m_error.clear();
    // Only a regular file is read: a folder or a device is no project.
    const QFileInfo info(FilePath());
    QString reason;
    if (!info.exists())
        reason = LangTextOrBuiltIn("FILE_NOT_EXIST");
    else if (info.isDir())
        reason = LangTextOrBuiltIn("FILE_IS_FOLDER");
    else if (!info.isFile())
        reason = LangTextOrBuiltIn("FILE_NOT_REGULAR");
    else if (!info.isReadable())
        reason = LangTextOrBuiltIn("FILE_NO_PERMISSION");
    if (reason.isEmpty()) {
        QFile file(FilePath());
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray image = file.readAll();
            if (file.error() == QFileDevice::NoError)
                return ReadProjectFile(image);
        }
        reason = LangTextOrBuiltIn("FILE_READ_FAILED").arg(file.errorString());
    }
    m_error = LangTextOrBuiltIn("FILE_CANNOT_OPEN").arg(FileName(), reason);
    return Status::CannotOpen;
}

QString ProjectReader::FileName() const
{
    if (FilePath().isEmpty())
        return LangTextOrBuiltIn("FILE_THE_FILE");
    return u'"' + QDir::toNativeSeparators(FilePath()) + u'"';
}

ProjectReader::Status ProjectReader::ReadProjectFile(QByteArrayView image)
{
    m_error.clear();
    const bool fallBack = m_fallback && m_codePage.IsUtf8() && !CodePage::IsValidUtf8(image);
    m_used = fallBack ? *m_fallback : m_codePage;

    using Read = bool (ProjectReader::*)(MarkupElement&);
    static constexpr Read passes[] = {
        &ProjectReader::ReadPraxisArray, &ProjectReader::ReadComplexArray,
        &ProjectReader::ReadProgramArray, &ProjectReader::ReadJournalArray};
    static_assert(std::size(passes) == std::size(kTopNames));

    const MarkupReader reader(image);
    QByteArrayView unclosed;
    QList<TopElement> tops = FindTopElements(reader, unclosed);
    // Any other file that holds more than white space is not a project: opening
    // it as an empty one would overwrite it with one at the next save.
    if (tops.isEmpty() && !IsBlank(image)) {
        AddError(LangTextOrBuiltIn("FILE_NOT_PROJECT").arg(FileName()));
        return Status::NotAProject;
    }

    bool complete = true;
    m_reader = &reader;
    for (qsizetype pass = 0; pass < qsizetype(std::size(passes)) && complete; ++pass) {
        for (TopElement& top : tops) {
            if (top.pass != pass)
                continue;
            complete = (this->*passes[pass])(top.element);
            if (!complete)
                break;
        }
    }
    m_reader = nullptr;
    if (!unclosed.isEmpty()) {
        const QString name = QString::fromLatin1(unclosed);
        AddError(LangTextOrBuiltIn("FILE_CUT_OFF").arg(FileName(), name));
    }
    return complete && unclosed.isEmpty() ? Status::Ok : Status::Partial;
}

// The top-level elements are found once; each pass then walks the children
// of those of its name, in file order.
QList<ProjectReader::TopElement> ProjectReader::FindTopElements(const MarkupReader& reader,
                                                                QByteArrayView& unclosed)
{
    QList<TopElement> tops;
    const auto take = [&](const MarkupElement& top) {
        const auto* name = std::find(std::begin(kTopNames), std::end(kTopNames), top.Name());
        if (name == std::end(kTopNames))
            return false;
        tops.append({name - std::begin(kTopNames), top});
        return true;
    };
    MarkupElement root = reader.OpenMarkup();
    MarkupElement top;
    while (reader.NextElement(root, top))
        take(top);
    // The walk stops at the end, or at an element that never closes: when that
    // is a top-level one, the file was cut off inside it.
    if (reader.UnclosedElement(root, top) && take(top))
        unclosed = top.Name();
    return tops;
}

void ProjectReader::AddError(const QString& sentence)
{
    m_error += (m_error.isEmpty() ? QString() : QStringLiteral("\n")) + sentence;
}

QString ProjectReader::Text(const MarkupElement& element, QByteArrayView attribute) const
{
    const std::optional<QByteArrayView> value = element.GetAttrText(attribute);
    return value ? m_used.Decode(*value) : QString();
}

bool ProjectReader::ReadPraxisArray(MarkupElement& array)
{
    MarkupElement element;
    while (m_reader->NextElement(array, element)) {
        if (element.Name() == QByteArrayView("praxis"))
            ReadPraxis(element);
    }
    return true;
}

void ProjectReader::ReadPraxis(const MarkupElement& element)
{
    const qint32 id = element.GetAttrInt("id");
    if (id == 0)
        return;
    CPraxis praxis;
    praxis.id = id;
    praxis.SetName(Text(element, "name"));
    praxis.muscle = Text(element, "muscle");
    praxis.descr = Text(element, "descr");
    if (m_loadPictures && element.GetAttrText("img"))
        praxis.picture = LoadPicture(Text(element, "img"));
    m_records.praxis.append(std::move(praxis));
}

// A picture named by the file, recognised by its content whatever its name.
// Names that leave the project's folder and paths that are not regular files are
// not loaded; the exercise then simply has no picture.
std::shared_ptr<const ExercisePicture> ProjectReader::LoadPicture(const QString& name) const
{
    const QString path = FileInProjectFolder(m_projectPath, name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    return ExercisePicture::FromFile(path);
}

bool ProjectReader::ReadComplexArray(MarkupElement& array)
{
    MarkupElement element;
    MarkupElement child;
    while (m_reader->NextElement(array, element)) {
        if (element.Name() != QByteArrayView("complex"))
            continue;
        CComplex complex;
        complex.SetName(Text(element, "name"));
        complex.muscle = Text(element, "muscle");
        complex.id = element.GetAttrInt("id");
        while (m_reader->NextElement(element, child)) {
            if (child.Name() == QByteArrayView("praxel"))
                ReadEntry(child, complex.entries);
        }
        if (complex.id != 0)
            m_records.complexes.append(std::move(complex));
    }
    return true;
}

void ProjectReader::ReadEntry(MarkupElement& element, CPraxisElemArray& entries)
{
    CPraxisElement entry;
    entry.SetName(Text(element, "name"));
    entry.praxisID = element.GetAttrInt("praxisID");
    entry.id = element.GetAttrInt("id");
    entry.timeOut = element.GetAttrInt("timeOut");
    MarkupElement child;
    while (m_reader->NextElement(element, child)) {
        if (child.Name() == QByteArrayView("approach")) {
            entry.approaches.append(
                CApproach{child.GetAttrInt("countRepetition"), WeightAttr(child, "weight")});
        }
    }
    if (entry.id != 0)
        entries.append(std::move(entry));
}

bool ProjectReader::ReadProgramArray(MarkupElement& array)
{
    MarkupElement element;
    MarkupElement child;
    while (m_reader->NextElement(array, element)) {
        if (element.Name() != QByteArrayView("program"))
            continue;
        CProgram program;
        program.id = element.GetAttrInt("id");
        program.SetName(Text(element, "name"));
        while (m_reader->NextElement(element, child)) {
            if (child.Name() == QByteArrayView("day"))
                program.days.append(CProgramDay{child.GetAttrInt("complexID")});
        }
        if (program.id != 0)
            m_records.programs.append(std::move(program));
    }
    return true;
}

bool ProjectReader::ReadJournalArray(MarkupElement& array)
{
    MarkupElement element;
    MarkupElement child;
    while (m_reader->NextElement(array, element)) {
        if (element.Name() != QByteArrayView("prog_elem"))
            continue;
        CProgramElement journal;
        journal.programs = &m_records.programs;
        journal.id = element.GetAttrInt("id");
        journal.SetName(Text(element, "name"));
        journal.programId = element.GetAttrInt("programId");
        if (!ReadStartDate(element, journal))
            return false;
        while (m_reader->NextElement(element, child)) {
            if (child.Name() == QByteArrayView("journal_day"))
                ReadJournalDay(child, journal.days);
        }
        if (journal.id != 0)
            m_records.journals.append(std::move(journal));
    }
    return true;
}

// Local midnight of the stored date. A year before 1900 means "no date" (0); a
// day past the month's end rolls over into the next month, as mktime does.
bool ProjectReader::ReadStartDate(const MarkupElement& element, CProgramElement& journal)
{
    const qint32 day = element.GetAttrInt("day");
    const qint32 month = element.GetAttrInt("month");
    const qint32 year = element.GetAttrInt("year");
    if (year < 1900) {
        journal.startDate = 0;
        return true;
    }
    const QDate date = month >= 1 && month <= 12 && day >= 1 && day <= 31
                           ? QDate(year, month, 1).addDays(day - 1)
                           : QDate();
    // A date whose local midnight cannot be converted back to it (far beyond
    // the years local time covers) could not be written again: refuse it too.
    const qint64 midnight = LocalDates::Midnight(date);
    if (!date.isValid() || LocalDates::DateOf(midnight) != date) {
        AddError(LangTextOrBuiltIn("FILE_BAD_START_DATE")
                     .arg(FileName(), journal.GetName(), QString::number(day),
                          QString::number(month), QString::number(year)));
        return false;
    }
    journal.startDate = midnight;
    return true;
}

void ProjectReader::ReadJournalDay(MarkupElement& element, CJournalDayArray& days)
{
    CJournalDay day;
    day.id = element.GetAttrInt("id");
    if (!day.IsRestDay()) {
        MarkupElement child;
        while (m_reader->NextElement(element, child)) {
            if (child.Name() == QByteArrayView("journal_prax_el"))
                ReadJournalEntry(child, day.entries);
        }
    }
    days.append(std::move(day));
}

void ProjectReader::ReadJournalEntry(MarkupElement& element, CJournalPraxisElemArray& entries)
{
    CJournalPraxisElem entry;
    entry.id = element.GetAttrInt("id");
    entry.SetName(Text(element, "name"));
    MarkupElement child;
    while (m_reader->NextElement(element, child)) {
        if (child.Name() != QByteArrayView("journal_day_appr"))
            continue;
        CJournalApproach set;
        set.id = child.GetAttrInt("id");
        set.countRep = child.GetAttrInt("countRep");
        set.timeOut = child.GetAttrInt("timeOut");
        set.weightDef = WeightAttr(child, "weightDef");
        set.weightComp = WeightAttr(child, "weightComp");
        set.CountRepCompl = child.GetAttrInt("CountRepCompl");
        entry.approaches.append(std::move(set));
    }
    if (entry.id != 0)
        entries.append(std::move(entry));
}
