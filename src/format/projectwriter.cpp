#include "projectwriter.h"

#include "checkedsavefile.h"
#include "filecomparison.h"
#include "lang/langdictionary.h"
#include "model/localdates.h"
#include "projectfolder.h"

#include <QFileInfo>
#include <charconv>
#include <cstring>
#include <limits>

namespace {

// Texts this short cannot reach the length limit even when every character
// becomes "&quot;" (6 bytes), so they never need cutting.
constexpr qsizetype ShortText = ProjectWriter::MaxTextBytes / 6;

// What EscapeMarkup puts for a character: its entity, or nothing for any
// character that stays itself.
QByteArrayView Entity(char16_t c)
{
    static constexpr QByteArrayView entities[] = {"&amp;", "&lt;", "&gt;", "&quot;"};
    static constexpr char16_t markup[] = {u'&', u'<', u'>', u'"'};
    for (int i = 0; i < 4; ++i) {
        if (c == markup[i])
            return entities[i];
    }
    return {};
}

} // namespace

ProjectWriter::ProjectWriter(const ProjectRecords& records, const QString& projectPath,
                             const CodePage& codePage)
    : m_records(records), m_projectPath(projectPath), m_codePage(codePage)
{
}

QString ProjectWriter::EscapeMarkup(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'&', QLatin1String("&amp;"));
    escaped.replace(u'<', QLatin1String("&lt;"));
    escaped.replace(u'>', QLatin1String("&gt;"));
    escaped.replace(u'"', QLatin1String("&quot;"));
    return escaped;
}

// The escaped, converted text, cut to MaxTextBytes on a character boundary: a
// multi-byte character or an entity is kept whole or left out whole.
QByteArray ProjectWriter::Text(const QString& text) const
{
    QByteArray bytes = m_codePage.Encode(EscapeMarkup(text));
    if (bytes.size() <= MaxTextBytes)
        return bytes;
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = CodePage::CharacterLength(text, i);
        const QByteArray piece = m_codePage.Encode(EscapeMarkup(text.sliced(i, width)));
        if (bytes.size() + piece.size() > MaxTextBytes)
            break;
        bytes.append(piece);
        i += width;
    }
    return bytes;
}

void ProjectWriter::Put(QByteArrayView bytes)
{
    // Every piece is far smaller than the buffer: texts are cut to MaxTextBytes.
    std::memcpy(Room(bytes.size()), bytes.data(), size_t(bytes.size()));
    m_used += bytes.size();
}

// A whole weight exactly as a number always was; one with decimals as
// "112.5", which a reader of whole numbers still reads as 112.
void ProjectWriter::Put(Weight weight)
{
    if (weight.IsWhole() && weight.Hundredths() / 100 >= std::numeric_limits<qint32>::min() &&
        weight.Hundredths() / 100 <= std::numeric_limits<qint32>::max()) {
        Put(qint32(weight.Hundredths() / 100));
        return;
    }
    Put(QByteArrayView(weight.ToText()));
}

void ProjectWriter::Put(qint32 number)
{
    constexpr qsizetype longest = 11; // "-2147483648"
    char* out = Room(longest);
    m_used = std::to_chars(out, out + longest, number).ptr - m_buffer.get();
}

void ProjectWriter::Put(const Escaped& text)
{
    if (m_codePage.IsUtf8() && text.text.size() <= ShortText && PutUtf8Escaped(text.text))
        return;
    Put(QByteArrayView(Text(text.text)));
}

// The common case done in one pass: a short text in UTF-8, escaped as
// EscapeMarkup does and encoded as the code page does (a NUL as '?'). A surrogate (a
// character beyond the first 65,536) leaves the text to the general path;
// nothing is written then and false is returned.
bool ProjectWriter::PutUtf8Escaped(QStringView text)
{
    char* const begin = Room(text.size() * 6);
    char* out = begin;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            const QByteArrayView entity = Entity(u);
            if (entity.isEmpty())
                *out++ = u == 0 ? '?' : char(u); // a NUL would end the value
            else
                out = std::copy(entity.begin(), entity.end(), out);
        } else if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (c.isSurrogate()) {
            return false;
        } else {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        }
    }
    m_used += out - begin;
    return true;
}

void ProjectWriter::Flush()
{
    if (!m_failed && m_used > 0 && m_device->write(m_buffer.get(), m_used) != m_used) {
        m_failed = true;
        m_error = m_device->errorString();
    }
    m_used = 0;
}

bool ProjectWriter::WriteProjectFile(QIODevice& device)
{
    m_device = &device;
    m_failed = false;
    m_error.clear();
    m_buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
    m_used = 0;
    WritePraxisArray();
    WriteComplexArray();
    WriteProgramArray();
    WriteJournalArray();
    Flush();
    m_buffer.reset();
    m_device = nullptr;
    return !m_failed;
}

bool ProjectWriter::Save()
{
    if (!SavePictures())
        return false;
    CheckedSaveFile file(m_projectPath);
    if (!file.Open() || !WriteProjectFile(file) || !file.Commit()) {
        m_error = file.ErrorText();
        return false;
    }
    return true;
}

QString ProjectWriter::PictureFileName(const CPraxis& praxis)
{
    return QString::number(praxis.id) + QLatin1String(".jpg");
}

// Every picture is written before the project file, so a project file never
// names a picture that could not be written. A file that holds the picture's
// bytes already (unchanged since it was read or saved) is not written again;
// a link is never taken for that file, and is replaced, never written
// through. A picture known only by its name has no bytes to write.
bool ProjectWriter::SavePictures()
{
    const QString folder = ProjectFolder(m_projectPath);
    for (const CPraxis& praxis : m_records.praxis) {
        if (!praxis.picture || !praxis.picture->HasBytes())
            continue;
        const QString path = folder + PictureFileName(praxis);
        const QByteArray& bytes = praxis.picture->FileBytes();
        if (!QFileInfo(path).isSymLink() && FileComparison::FileHolds(path, bytes))
            continue;
        QString reason;
        if (!CheckedSaveFile::Replace(path, bytes, reason, CheckedSaveFile::Links::Replace)) {
            m_error = LangTextOrBuiltIn("PICTURE_CANNOT_WRITE")
                          .arg(CheckedSaveFile::Quoted(path), reason);
            return false;
        }
    }
    return true;
}

void ProjectWriter::WritePraxisArray()
{
    Line("<PraxisArray>");
    for (const CPraxis& praxis : m_records.praxis)
        WritePraxis(praxis);
    Line("</PraxisArray>");
}

void ProjectWriter::WritePraxis(const CPraxis& praxis)
{
    const QString name = praxis.GetName();
    Put("<praxis id=");
    Put(praxis.id);
    Put(" name=\"");
    Put(Escaped{name});
    Put("\" muscle=\"");
    Put(Escaped{praxis.muscle});
    Put("\" descr=\"");
    Put(Escaped{praxis.descr});
    Put('"');
    if (praxis.picture) {
        const QString fileName =
            praxis.picture->HasBytes() ? PictureFileName(praxis) : praxis.picture->Reference();
        Put(" img=\"");
        Put(Escaped{fileName});
        Put('"');
    }
    Line("></praxis>");
}

void ProjectWriter::WriteComplexArray()
{
    Line("<ComplexArray>");
    for (const CComplex& complex : m_records.complexes) {
        const QString complexName = complex.GetName();
        Line("<complex id=", complex.id, " name=\"", Escaped{complexName}, "\" muscle=\"",
             Escaped{complex.muscle}, "\" >");
        for (const CPraxisElement& entry : complex.entries) {
            const QString entryName = entry.GetName();
            Line("<praxel id=", entry.id, " praxisID=", entry.praxisID, " name=\"",
                 Escaped{entryName}, "\" timeOut=", entry.timeOut, ">");
            for (const CApproach& set : entry.approaches) {
                Line("<approach countRepetition=", set.countRepetition, " weight=", set.weight,
                     "></approach>");
            }
            Line("</praxel>");
        }
        Line("</complex>");
    }
    Line("</ComplexArray>");
}

void ProjectWriter::WriteProgramArray()
{
    Line("<ProgramArray>");
    for (const CProgram& program : m_records.programs) {
        const QString programName = program.GetName();
        Line("<program id=", program.id, " name=\"", Escaped{programName}, "\">");
        for (const CProgramDay& day : program.days)
            Line("<day complexID=", day.complexID, "></day>");
        Line("</program>");
    }
    Line("</ProgramArray>");
}

void ProjectWriter::WriteJournalArray()
{
    Line("<JournalArray>");
    for (const CProgramElement& journal : m_records.journals)
        WriteJournal(journal);
    Line("</JournalArray>");
}

void ProjectWriter::WriteJournal(const CProgramElement& journal)
{
    const QDate date = LocalDates::DateOf(journal.startDate);
    const bool valid = date.isValid();
    const QString journalName = journal.GetName();
    Line("<prog_elem id=", journal.id, " name=\"", Escaped{journalName},
         "\" programId=", journal.programId, " day=", qint32(valid ? date.day() : 0),
         " month=", qint32(valid ? date.month() : 0), " year=", qint32(valid ? date.year() : 0),
         ">");
    for (const CJournalDay& day : journal.days) {
        Line("<journal_day id=", day.id, ">");
        for (const CJournalPraxisElem& entry : day.entries) {
            const QString entryName = entry.GetName();
            Put("<journal_prax_el id=");
            Put(entry.id);
            Put(" name=\"");
            Put(Escaped{entryName});
            Put('"');
            if (!entry.note.isEmpty()) {
                Put(" note=\"");
                Put(Escaped{entry.note});
                Put('"');
            }
            Line(">");
            for (const CJournalApproach& set : entry.approaches)
                WriteJournalSet(set);
            Line("</journal_prax_el>");
        }
        Line("</journal_day>");
    }
    Line("</prog_elem>");
}

// The attributes after the ones every reader knows are written only when set,
// so a project without them is written as it always was.
void ProjectWriter::WriteJournalSet(const CJournalApproach& set)
{
    Put("<journal_day_appr id=");
    Put(set.id);
    Put(" countRep=");
    Put(set.countRep);
    Put(" timeOut=");
    Put(set.timeOut);
    Put(" weightDef=");
    Put(set.weightDef);
    Put(" weightComp=");
    Put(set.weightComp);
    Put(" CountRepCompl=");
    Put(set.CountRepCompl);
    if (set.rpe != 0) {
        Put(" rpe=");
        Put(set.rpe);
    }
    Line("></journal_day_appr>");
}
