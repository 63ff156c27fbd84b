#pragma once

#include "codepage.h"
#include "projectrecords.h"

class QIODevice;

// Writes a project in the .qx format: four top-level elements, one line per
// record, texts escaped and converted to the code page, and every exercise
// picture saved beside the project as "<id>.jpg".
class ProjectWriter
{
public:
    // Longest text written, in bytes of the code page.
    static constexpr qsizetype MaxTextBytes = 2047;

    // `projectPath` decides the folder the pictures are saved into.
    ProjectWriter(const ProjectRecords& records, const QString& projectPath,
                  const CodePage& codePage);

    // Writes the whole project to `device` (and the pictures to their files).
    // False when the device failed; the error is then in ErrorString().
    bool WriteProjectFile(QIODevice& device);

    // Writes the project to `projectPath` safely: a temporary file that replaces
    // the old one only once it is complete. On failure the old file is intact.
    bool Save();

    QString ErrorString() const { return m_error; }

    // Every '&' as "&amp;", then '<', '>' and '"' as "&lt;", "&gt;", "&quot;".
    static QString EscapeMarkup(const QString& text);

private:
    QByteArray Text(const QString& text) const;
    bool SavePicture(const CPraxis& praxis, QString& fileName) const;
    void WritePraxisArray();
    void WriteComplexArray();
    void WriteProgramArray();
    void WriteJournalArray();
    void WriteJournal(const CProgramElement& journal);
    void Line(const QByteArray& line);
    bool Flush(QIODevice& device);

    const ProjectRecords& m_records;
    QString m_projectPath;
    CodePage m_codePage;
    QByteArray m_buffer;
    QIODevice* m_device = nullptr;
    bool m_failed = false;
    QString m_error;
};
