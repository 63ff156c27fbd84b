#include "projectreader.h"

#include "fileimage.h"
#include "lang/langdictionary.h"
#include "model/localdates.h"
#include "picturefile.h"
#include "projectfolder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// The elements of a project file: the four top-level arrays and the records
// in them. The order of the kinds is that of MarkupWalk's indices.
enum Kind
{
    kPraxisArray,
    kPraxis,
    kComplexArray,
    kComplex,
    kEntry,
    kApproach,
    kProgramArray,
    kProgram,
    kDay,
    kJournalArray,
    kJournal,
    kJournalDay,
    kJournalEntry,
    kJournalSet,
};

constexpr MarkupWalk::Kind kKinds[] = {
    {"PraxisArray", -1},
    {"praxis", kPraxisArray},
    {"ComplexArray", -1},
    {"complex", kComplexArray},
    {"praxel", kComplex},
    {"approach", kEntry},
    {"ProgramArray", -1},
    {"program", kProgramArray},
    {"day", kProgram},
    {"JournalArray", -1},
    {"prog_elem", kJournalArray},
    {"journal_day", kJournal},
    {"journal_prax_el", kJournalDay},
    {"journal_day_appr", kJournalEntry},
};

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
    return std::all_of(bytes.begin(), bytes.end(), MarkupTags::IsWhite);
}

} // namespace

ProjectReader::ProjectReader(ProjectRecords& records, const QString& projectPath,
                             const CodePage& codePage)
    : m_records(records), m_projectPath(projectPath), m_codePage(codePage), m_used(codePage)
{
}

ProjectReader::Status ProjectReader::ReadFile()
{
    return ReadImage(FileImage::Read(FilePath()));
}

ProjectReader::Status ProjectReader::ReadImage(const FileImage& image)
{
    if (image.IsRead())
        return ReadProjectFile(image.Bytes());
    m_error = LangTextOrBuiltIn("FILE_CANNOT_OPEN").arg(FileName(), image.ErrorText());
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
    m_pictureWarnings.clear();
    const bool fallBack = m_fallback && m_codePage.IsUtf8() && !CodePage::IsValidUtf8(image);
    m_used = fallBack ? *m_fallback : m_codePage;
    m_journalsStopped = false;

    MarkupWalk walk(kKinds, *this);
    walk.Run(image);
    // Any other file that holds more than white space is not a project: opening
    // it as an empty one would overwrite it with one at the next save. No
    // record lies outside a top-level element, so none was read.
    if (!walk.FoundTopLevel() && !IsBlank(image)) {
        // A text editor may have saved a project as UTF-16 ("Unicode"): say
        // so, as the file is then no project only by its encoding.
        const char* key =
            CodePage::LooksLikeUtf16(image) ? "FILE_UTF16_NOT_PROJECT" : "FILE_NOT_PROJECT";
        AddError(LangTextOrBuiltIn(key).arg(FileName()));
        return Status::NotAProject;
    }
    if (walk.SkippedCount() > 0) {
        AddError(LangTextOrBuiltIn("FILE_RECORDS_SKIPPED")
                     .arg(FileName(), QString::number(walk.SkippedCount()),
                          QString::number(walk.FirstSkippedLine())));
    }
    if (walk.CutInside() >= 0) {
        const QString name = QString::fromLatin1(kKinds[walk.CutInside()].name);
        AddError(LangTextOrBuiltIn("FILE_CUT_OFF").arg(FileName(), name));
    }
    return m_error.isEmpty() ? Status::Ok : Status::Partial;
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

void ProjectReader::Begin(int kind, const MarkupElement& element)
{
    switch (kind) {
    case kPraxis:
        BeginPraxis(element);
        break;
    case kComplex:
        BeginComplex(element);
        break;
    case kEntry:
        BeginEntry(element);
        break;
    case kApproach:
        m_approach =
            CApproach{element.GetAttrInt("countRepetition"), WeightAttr(element, "weight")};
        break;
    case kProgram:
        BeginProgram(element);
        break;
    case kDay:
        m_day = CProgramDay{element.GetAttrInt("complexID")};
        break;
    case kJournal:
        BeginJournal(element);
        break;
    case kJournalDay:
        m_journalDay = CJournalDay();
        m_journalDay.id = element.GetAttrInt("id");
        break;
    case kJournalEntry:
        BeginJournalEntry(element);
        break;
    case kJournalSet:
        BeginJournalSet(element);
        break;
    default:
        break; // a top-level array
    }
}

// A record is appended to what it lies in, or to its array, once it is
// complete; those with identifier 0 are not (journal days and all sets are).
void ProjectReader::End(int kind)
{
    switch (kind) {
    case kPraxis:
        EndPraxis();
        break;
    case kComplex:
        if (m_complex.id != 0)
            m_records.complexes.append(std::move(m_complex));
        break;
    case kEntry:
        if (m_entry.id != 0)
            m_complex.entries.append(std::move(m_entry));
        break;
    case kApproach:
        m_entry.approaches.append(m_approach);
        break;
    case kProgram:
        if (m_program.id != 0)
            m_records.programs.append(std::move(m_program));
        break;
    case kDay:
        m_program.days.append(m_day);
        break;
    case kJournal:
        if (!m_journalsStopped && m_journal.id != 0)
            m_records.journals.append(std::move(m_journal));
        break;
    case kJournalDay:
        m_journal.days.append(std::move(m_journalDay));
        break;
    case kJournalEntry:
        // A rest day keeps no entries.
        if (!m_journalDay.IsRestDay() && m_journalEntry.id != 0)
            m_journalDay.entries.append(std::move(m_journalEntry));
        break;
    case kJournalSet:
        m_journalEntry.approaches.append(m_journalSet);
        break;
    default:
        break;
    }
}

void ProjectReader::BeginPraxis(const MarkupElement& element)
{
    m_praxis = CPraxis();
    m_praxis.id = element.GetAttrInt("id");
    m_praxis.SetName(Text(element, "name"));
    m_praxis.muscle = Text(element, "muscle");
    m_praxis.descr = Text(element, "descr");
    m_praxisHasPicture = element.GetAttrText("img").has_value();
    m_praxisPicture = m_praxisHasPicture ? Text(element, "img") : QString();
}

void ProjectReader::EndPraxis()
{
    if (m_praxis.id == 0)
        return;
    if (m_praxisHasPicture)
        m_praxis.picture = LoadPicture(m_praxisPicture);
    m_records.praxis.append(std::move(m_praxis));
}

// A picture named by the file, recognised by its content whatever its name.
// Names that leave the project's folder are not followed, and a picture that
// cannot be shown is told; either keeps its name for the next save.
std::shared_ptr<const ExercisePicture> ProjectReader::LoadPicture(const QString& name)
{
    using Problem = ExercisePicture::Problem;
    if (m_pictures == Pictures::Names)
        return ExercisePicture::Make({.reference = name});
    const QString path = FileInProjectFolder(m_projectPath, name);
    std::shared_ptr<const ExercisePicture> picture;
    if (name.isEmpty())
        picture = ExercisePicture::Make({.problem = Problem::Missing});
    else if (path.isEmpty())
        picture = ExercisePicture::Make({.problem = Problem::OutsideFolder, .reference = name});
    else
        picture = PictureFile::Read(path, name,
                                    m_pictures == Pictures::Load ? PictureFile::Use::Show
                                                                 : PictureFile::Use::Check);
    if (picture->GetProblem() != Problem::None)
        m_pictureWarnings.append(PictureFile::CannotShow(path.isEmpty() ? name : path, *picture));
    return picture;
}

void ProjectReader::BeginComplex(const MarkupElement& element)
{
    m_complex = CComplex();
    m_complex.SetName(Text(element, "name"));
    m_complex.muscle = Text(element, "muscle");
    m_complex.id = element.GetAttrInt("id");
}

void ProjectReader::BeginEntry(const MarkupElement& element)
{
    m_entry = CPraxisElement();
    m_entry.SetName(Text(element, "name"));
    m_entry.praxisID = element.GetAttrInt("praxisID");
    m_entry.id = element.GetAttrInt("id");
    m_entry.timeOut = WeightAttr(element, "timeOut");
}

void ProjectReader::BeginProgram(const MarkupElement& element)
{
    m_program = CProgram();
    m_program.id = element.GetAttrInt("id");
    m_program.SetName(Text(element, "name"));
}

void ProjectReader::BeginJournal(const MarkupElement& element)
{
    m_journal = CProgramElement();
    m_records.Link(m_journal);
    m_journal.id = element.GetAttrInt("id");
    m_journal.SetName(Text(element, "name"));
    m_journal.programId = element.GetAttrInt("programId");
    if (!m_journalsStopped && !ReadStartDate(element, m_journal))
        m_journalsStopped = true;
}

// Local midnight of the stored date; a day past the month's end rolls over
// into the next month, as mktime does. The file holds four-digit years from
// 1900 on: a date outside them (a year 0 or 1899 included, which once meant
// "no date") or one whose local midnight does not give the date back could
// only be written again as another date, so it is refused, never changed.
bool ProjectReader::ReadStartDate(const MarkupElement& element, CProgramElement& journal)
{
    const qint32 day = element.GetAttrInt("day");
    const qint32 month = element.GetAttrInt("month");
    const qint32 year = element.GetAttrInt("year");
    const QDate date = month >= 1 && month <= 12 && day >= 1 && day <= 31 && year >= kFirstYear &&
                               year <= kLastYear
                           ? QDate(year, month, 1).addDays(day - 1)
                           : QDate();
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

void ProjectReader::BeginJournalEntry(const MarkupElement& element)
{
    m_journalEntry = CJournalPraxisElem();
    m_journalEntry.id = element.GetAttrInt("id");
    m_journalEntry.SetName(Text(element, "name"));
    m_journalEntry.note = Text(element, "note");
}

void ProjectReader::BeginJournalSet(const MarkupElement& element)
{
    m_journalSet = CJournalApproach();
    m_journalSet.id = element.GetAttrInt("id");
    m_journalSet.countRep = element.GetAttrInt("countRep");
    m_journalSet.timeOut = WeightAttr(element, "timeOut");
    m_journalSet.weightDef = WeightAttr(element, "weightDef");
    m_journalSet.weightComp = WeightAttr(element, "weightComp");
    m_journalSet.CountRepCompl = element.GetAttrInt("CountRepCompl");
    m_journalSet.rpe = WeightAttr(element, "rpe");
}
