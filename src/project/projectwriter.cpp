/*
 * Writes the project's records as lines of markup in four arrays: exercises, complexes, programs
 * and journals. Line gathers the text in m_buffer, and Flush hands it to the device whenever a
 * block is full and once more at the end. The array methods do not check for errors: the first
 * failed write sets m_failed, later text is dropped, and WriteProjectFile returns the outcome.
 * Save puts a QSaveFile around this, so the old project stays in place until the commit. Pictures
 * go to files of their own while the exercises are written, thus before that commit.
 */
#include "projectwriter.h"

#include "model/localdates.h"
#include "projectfolder.h"

#include <QSaveFile>

namespace {

// Lines are gathered and handed to the device in large blocks.
constexpr qsizetype FlushThreshold = 1 << 20;

QByteArray Num(qint64 value)
{
    return QByteArray::number(value);
}

} // namespace

ProjectWriter::ProjectWriter(const ProjectRecords& records, const QString& projectPath,
                             const CodePage& codePage)
    : m_records(records), m_projectPath(projectPath), m_codePage(codePage)
{
}

// The ampersand must go first. Replaced last, it would also change the entities made here, and <
// would end up as &amp;lt; instead of &lt;.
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
    // The limit counts bytes after escaping and encoding, so each character is converted alone to
    // learn its size. With 3 bytes left, an & that needs the five of &amp; ends the text, even if
    // a shorter character follows it.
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

// Needs m_device, which is set only while WriteProjectFile runs.
void ProjectWriter::Line(const QByteArray& line)
{
    m_buffer.append(line);
    m_buffer.append('\n');
    if (m_buffer.size() >= FlushThreshold)
        Flush(*m_device);
}

bool ProjectWriter::Flush(QIODevice& device)
{
    // A short write counts as a failure too. Once m_failed is set the device is not written to
    // again, so m_error keeps the first reason.
    if (!m_failed && !m_buffer.isEmpty() && device.write(m_buffer) != m_buffer.size()) {
        m_failed = true;
        m_error = device.errorString();
    }
    // Emptied after a failure as well, or the rest of the project would pile up in memory.
    m_buffer.clear();
    return !m_failed;
}

bool ProjectWriter::WriteProjectFile(QIODevice& device)
{
    // The state is reset here so that one writer can be used again after a failed run.
    m_device = &device;
    m_failed = false;
    m_error.clear();
    m_buffer.clear();
    // Line appends before it checks the threshold, so the extra room lets a usual last line fit
    // without a reallocation.
    m_buffer.reserve(FlushThreshold + 4096);
    WritePraxisArray();
    WriteComplexArray();
    WriteProgramArray();
    WriteJournalArray();
    const bool ok = Flush(device);
    // The device belongs to the caller and may be gone afterwards, as the local file in Save is.
    m_device = nullptr;
    return ok;
}

bool ProjectWriter::Save()
{
    QSaveFile file(m_projectPath);
    // Without the fallback, opening fails where no temporary file can be made, rather than writing
    // straight over the only good project file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    // Flush has already put the reason in m_error.
    if (!WriteProjectFile(file)) {
        file.cancelWriting();
        return false;
    }
    // Only the commit replaces the old file, and it can still fail after every write has
    // succeeded.
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

// Saves the picture as "<id>.jpg" in the project's folder, replacing the file
// only once the new one is complete.
bool ProjectWriter::SavePicture(const CPraxis& praxis, QString& fileName) const
{
    // The name is set even when saving fails, so callers must go by the return value. The picture
    // must not be null.
    fileName = QString::number(praxis.id) + QLatin1String(".jpg");
    QSaveFile file(ProjectFolder(m_projectPath) + fileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!praxis.picture->save(&file, "JPG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ProjectWriter::WritePraxisArray()
{
    Line("<PraxisArray>");
    for (const CPraxis& praxis : m_records.praxis) {
        QByteArray line = "<praxis id=" + Num(praxis.id) + " name=\"" + Text(praxis.GetName()) +
                          "\" muscle=\"" + Text(praxis.muscle) + "\" descr=\"" +
                          Text(praxis.descr) + "\"";
        QString fileName;
        // A picture that cannot be saved does not stop the project: the img attribute is left out,
        // and the exercise is read back without a picture.
        if (praxis.picture && SavePicture(praxis, fileName))
            line += " img=\"" + Text(fileName) + "\"";
        Line(line + "></praxis>");
    }
    Line("</PraxisArray>");
}

void ProjectWriter::WriteComplexArray()
{
    Line("<ComplexArray>");
    for (const CComplex& complex : m_records.complexes) {
        // Numbers stand without quotes and texts within them, which is why EscapeMarkup also
        // replaces the quotation mark.
        Line("<complex id=" + Num(complex.id) + " name=\"" + Text(complex.GetName()) +
             "\" muscle=\"" + Text(complex.muscle) + "\" >");
        for (const CPraxisElement& entry : complex.entries) {
            Line("<praxel id=" + Num(entry.id) + " praxisID=" + Num(entry.praxisID) + " name=\"" +
                 Text(entry.GetName()) + "\" timeOut=" + Num(entry.timeOut) + ">");
            for (const CApproach& set : entry.approaches) {
                Line("<approach countRepetition=" + Num(set.countRepetition) +
                     " weight=" + Num(set.weight) + "></approach>");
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
        Line("<program id=" + Num(program.id) + " name=\"" + Text(program.GetName()) + "\">");
        // No position is stored: the order of the elements is the order of the days.
        for (const CProgramDay& day : program.days)
            Line("<day complexID=" + Num(day.complexID) + "></day>");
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
    // A start date that gives no valid date is written as day, month and year 0. ReadStartDate
    // takes a year before 1900 as no date, so it comes back as 0.
    const QDate date = LocalDates::DateOf(journal.startDate);
    const bool valid = date.isValid();
    Line("<prog_elem id=" + Num(journal.id) + " name=\"" + Text(journal.GetName()) +
         "\" programId=" + Num(journal.programId) + " day=" + Num(valid ? date.day() : 0) +
         " month=" + Num(valid ? date.month() : 0) + " year=" + Num(valid ? date.year() : 0) + ">");
    // A day without entries still gets its element. The reader keeps each one, so the days after
    // it do not move up.
    for (const CJournalDay& day : journal.days) {
        Line("<journal_day id=" + Num(day.id) + ">");
        for (const CJournalPraxisElem& entry : day.entries) {
            Line("<journal_prax_el id=" + Num(entry.id) + " name=\"" + Text(entry.GetName()) +
                 "\">");
            for (const CJournalApproach& set : entry.approaches) {
                Line("<journal_day_appr id=" + Num(set.id) + " countRep=" + Num(set.countRep) +
                     " timeOut=" + Num(set.timeOut) + " weightDef=" + Num(set.weightDef) +
                     " weightComp=" + Num(set.weightComp) +
                     " CountRepCompl=" + Num(set.CountRepCompl) + "></journal_day_appr>");
            }
            Line("</journal_prax_el>");
        }
        Line("</journal_day>");
    }
    Line("</prog_elem>");
}
