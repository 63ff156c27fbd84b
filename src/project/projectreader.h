#pragma once

#include "codepage.h"
#include "markupreader.h"
#include "projectrecords.h"

// Reads a .qx project into the four record arrays, appending to them. Four
// passes over the top-level elements take every PraxisArray, then every
// ComplexArray, ProgramArray and JournalArray, so their order in the file does
// not matter. Records with identifier 0 are skipped (journal days and sets are
// kept whatever their identifier). Damaged markup ends the affected walk early
// and keeps what was read; an invalid journal date stops the reading. In a file
// cut off inside a top-level element the complete records are read (a record
// counts only with its own closing tag) and the read is partial.
class ProjectReader
{
public:
    // ErrorText() names the file and says what happened, in a sentence the
    // user can be shown, for every status but Ok.
    enum class Status
    {
        Ok,          // read in full (an empty or blank file is an empty project)
        Partial,     // cut off inside a top-level element, or stopped at an invalid
                     // journal date: the complete records before that point were read
        CannotOpen,  // the file could not be read at all; nothing was changed
        NotAProject, // no top-level element of a project in it; nothing was changed
    };

    // `projectPath` decides the folder pictures are loaded from.
    ProjectReader(ProjectRecords& records, const QString& projectPath, const CodePage& codePage);

    // Pictures are loaded unless this is switched off (for tools that need none).
    void SetLoadPictures(bool load) { m_loadPictures = load; }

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

    // Reads the file at the project path (or the one set to be read).
    Status ReadFile();
    // Reads a file image already in memory.
    Status ReadProjectFile(QByteArrayView image);

    QString ErrorText() const { return m_error; }

private:
    struct TopElement
    {
        qsizetype pass; // which of the four top-level names it has, in the order read
        MarkupElement element;
    };

    // The top-level elements of the image that the passes read, in file order.
    // One whose closing tag is missing (a file cut off inside it) runs to the
    // end of the image; its name is put in `unclosed`.
    static QList<TopElement> FindTopElements(const MarkupReader& reader, QByteArrayView& unclosed);
    // The file read, and the file as messages name it.
    QString FilePath() const { return m_fileToRead.isEmpty() ? m_projectPath : m_fileToRead; }
    QString FileName() const;
    // Adds a sentence to ErrorText().
    void AddError(const QString& sentence);
    QString Text(const MarkupElement& element, QByteArrayView attribute) const;
    // The four passes; false stops the reading.
    bool ReadPraxisArray(MarkupElement& array);
    void ReadPraxis(const MarkupElement& element);
    std::shared_ptr<const ExercisePicture> LoadPicture(const QString& name) const;
    bool ReadComplexArray(MarkupElement& array);
    void ReadEntry(MarkupElement& element, CPraxisElemArray& entries);
    bool ReadProgramArray(MarkupElement& array);
    bool ReadJournalArray(MarkupElement& array);
    bool ReadStartDate(const MarkupElement& element, CProgramElement& journal);
    void ReadJournalDay(MarkupElement& element, CJournalDayArray& days);
    void ReadJournalEntry(MarkupElement& element, CJournalPraxisElemArray& entries);

    ProjectRecords& m_records;
    QString m_projectPath;
    QString m_fileToRead;
    CodePage m_codePage;
    std::optional<CodePage> m_fallback;
    CodePage m_used;
    bool m_loadPictures = true;
    const MarkupReader* m_reader = nullptr;
    QString m_error;
};
