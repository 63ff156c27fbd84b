#pragma once

#include "codepage.h"
#include "markupwalk.h"
#include "projectrecords.h"

class FileImage;

// Reads a .qx project into the four record arrays, appending to them, in one
// walk over the file (MarkupWalk): the top-level arrays may come in any order
// and number, and the records of each kind are appended in file order.
// Records with identifier 0 are skipped (journal days and sets are kept
// whatever their identifier). Nothing is lost in silence: a record that
// cannot be read (its tag damaged, its closing tag missing, a name not
// expected there) is skipped and counted, the records around it are read, and
// the read is partial; so is a file cut off inside a top-level element (its
// complete records are read: a record counts only with its own closing tag)
// and one with a journal date it cannot hold (the journals after it are not
// read).
class ProjectReader : private MarkupWalk::Handler
{
public:
    // ErrorText() names the file and says what happened, in a sentence the
    // user can be shown, for every status but Ok.
    enum class Status
    {
        Ok,          // read in full (an empty or blank file is an empty project)
        Partial,     // records were skipped, the file was cut off inside a top-level
                     // element, or an invalid journal date stopped the journals
        CannotOpen,  // the file could not be read at all; nothing was changed
        NotAProject, // no top-level element of a project in it; nothing was changed
    };

    // `projectPath` decides the folder pictures are loaded from.
    ProjectReader(ProjectRecords& records, const QString& projectPath, const CodePage& codePage);

    // What is done with the picture files the project names; whichever,
    // every `img` is kept for the next save.
    enum class Pictures
    {
        Load,  // read and decoded for showing (the default)
        Check, // only looked at, so that what cannot be shown is still told
               // (PictureWarnings), for tools that show none
        Names, // not looked at at all: only their names kept (readers of
               // texts in memory, benchmarks)
    };
    void SetPictures(Pictures pictures) { m_pictures = pictures; }

    // When the code page is UTF-8 and a file is not valid UTF-8, the file is
    // read in this code page instead: files of the original program are in the
    // ANSI code page of the Windows system they were written on.
    void SetFallbackCodePage(const CodePage& codePage) { m_fallback = codePage; }
    // The code page the last file was read in: the reader's own or the fallback.
    // Saving in it writes every text back as it was.
    CodePage UsedCodePage() const { return m_used; }

    // Reads `file` instead of the project's own file (a backup of it):
    // pictures still come from the project's folder; messages name `file`.
    void SetFileToRead(const QString& file) { m_fileToRead = file; }

    // Reads the file at the project path (or the one set to be read): a
    // regular file of at most FileImage::kMaxBytes.
    Status ReadFile();
    // Reads a file read into memory, or says why it could not be read.
    Status ReadImage(const FileImage& image);
    // Reads a file image already in memory.
    Status ReadProjectFile(QByteArrayView image);

    QString ErrorText() const { return m_error; }
    // One sentence for each picture of the last file read that cannot be
    // shown, naming its file and why. Such a picture is kept (its bytes, or
    // its name) and does not make the read partial.
    const QStringList& PictureWarnings() const { return m_pictureWarnings; }

    // The years a journal's start date may have in the file.
    static constexpr qint32 kFirstYear = 1900;
    static constexpr qint32 kLastYear = 9999;

private:
    // The file read, and the file as messages name it.
    QString FilePath() const { return m_fileToRead.isEmpty() ? m_projectPath : m_fileToRead; }
    QString FileName() const;
    // Adds a sentence to ErrorText().
    void AddError(const QString& sentence);
    QString Text(const MarkupElement& element, QByteArrayView attribute) const;

    void Begin(int kind, const MarkupElement& element) override;
    void End(int kind) override;
    void BeginPraxis(const MarkupElement& element);
    void EndPraxis();
    std::shared_ptr<const ExercisePicture> LoadPicture(const QString& name);
    void BeginComplex(const MarkupElement& element);
    void BeginEntry(const MarkupElement& element);
    void BeginProgram(const MarkupElement& element);
    void BeginJournal(const MarkupElement& element);
    bool ReadStartDate(const MarkupElement& element, CProgramElement& journal);
    void BeginJournalEntry(const MarkupElement& element);
    void BeginJournalSet(const MarkupElement& element);

    ProjectRecords& m_records;
    QString m_projectPath;
    QString m_fileToRead;
    CodePage m_codePage;
    std::optional<CodePage> m_fallback;
    CodePage m_used;
    Pictures m_pictures = Pictures::Load;
    QString m_error;
    QStringList m_pictureWarnings;

    // The records being read, one of each kind: each is appended to what it
    // lies in when its closing tag is read.
    CPraxis m_praxis;
    QString m_praxisPicture; // the picture's file name, when it has one
    bool m_praxisHasPicture = false;
    CComplex m_complex;
    CPraxisElement m_entry;
    CApproach m_approach;
    CProgram m_program;
    CProgramDay m_day;
    CProgramElement m_journal;
    CJournalDay m_journalDay;
    CJournalPraxisElem m_journalEntry;
    CJournalApproach m_journalSet;
    // An invalid start date was met: no journal from there on is read.
    bool m_journalsStopped = false;
};
