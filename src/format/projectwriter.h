#pragma once

#include "codepage.h"
#include "projectrecords.h"

#include <cstring>
#include <memory>

class QIODevice;

// Writes a project in the .qx format: four top-level elements, one line per
// record, texts escaped and converted to the code page, and every exercise
// picture beside the project as "<id>.jpg", holding the picture's bytes. A
// picture whose file could not be read keeps the name the project gave it,
// and its file is left as it is.
class ProjectWriter
{
public:
    // Longest text written, in bytes of the code page.
    static constexpr qsizetype MaxTextBytes = 2047;

    // `projectPath` decides the folder the pictures are saved into.
    ProjectWriter(const ProjectRecords& records, const QString& projectPath,
                  const CodePage& codePage);

    // Writes the project file's text to `device` (not the pictures). False
    // when the device failed; the error is then in ErrorString().
    bool WriteProjectFile(QIODevice& device);

    // Writes the pictures, then the project file, each through a temporary
    // file that replaces the old one only once every byte is in it. A picture
    // file that already holds the picture's bytes is left alone; a link in
    // a picture's place is replaced by the file, never written through. On failure
    // the project file is intact and ErrorString() names the file and the
    // reason; a failed picture stops the save before the project file.
    bool Save();

    QString ErrorString() const { return m_error; }

    // The name of an exercise's picture file in the project's folder.
    static QString PictureFileName(const CPraxis& praxis);

    // Every '&' as "&amp;", then '<', '>' and '"' as "&lt;", "&gt;", "&quot;".
    static QString EscapeMarkup(const QString& text);

private:
    // Lines are gathered and handed to the device in large blocks. A block
    // stays below the size from which allocators map fresh pages for every
    // request, so saving again reuses memory instead of faulting pages in.
    static constexpr qsizetype BufferSize = 120 * 1024;

    // A text as it goes into the file: escaped, converted and cut.
    struct Escaped
    {
        const QString& text;
    };

    QByteArray Text(const QString& text) const;
    bool SavePictures();
    void WritePraxisArray();
    void WritePraxis(const CPraxis& praxis);
    void WriteComplexArray();
    void WriteProgramArray();
    void WriteJournalArray();
    void WriteJournal(const CProgramElement& journal);
    void WriteJournalSet(const CJournalApproach& set);

    // Lines are composed straight into the output buffer, piece by piece.
    template <typename... Pieces> void Line(const Pieces&... pieces)
    {
        (Put(pieces), ...);
        Put('\n');
    }
    template <size_t N> void Put(const char (&literal)[N])
    {
        // The length is known here, so the copy becomes a few moves.
        std::memcpy(Room(N - 1), literal, N - 1);
        m_used += N - 1;
    }
    void Put(QByteArrayView bytes);
    void Put(char byte) { *Room(1) = byte, ++m_used; }
    void Put(qint32 number);
    void Put(Weight weight);
    void Put(const Escaped& text);
    bool PutUtf8Escaped(QStringView text);
    // Where the next `size` bytes go; flushes first when they would not fit.
    char* Room(qsizetype size)
    {
        if (size > BufferSize - m_used)
            Flush();
        return m_buffer.get() + m_used;
    }
    void Flush();

    const ProjectRecords& m_records;
    QString m_projectPath;
    CodePage m_codePage;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_used = 0;
    QIODevice* m_device = nullptr;
    bool m_failed = false;
    QString m_error;
};
