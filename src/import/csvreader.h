#pragma once

#include "format/fileimage.h"
#include "skippedrow.h"

#include <QByteArray>
#include <QStringList>

class QIODevice;

// One row of a CSV file: its fields and the line it starts on (from 1).
struct CsvRow
{
    qint64 line = 0;
    QStringList fields;
};

// Reads CSV files as RFC 4180 writes them and as the training apps export
// them: fields separated by ',' or ';' (whichever the first line has more of
// outside quotes), quoted fields with doubled quotes and line breaks inside,
// rows ending in CR LF, LF or CR, UTF-8 with or without a byte order mark. A
// quote inside a field that is not quoted is taken as it is. Rows whose
// fields are all empty are passed over.
//
// A row that cannot be read is reported with its first line and reading
// goes on: after a broken quoting (a quoted field never closed, text after
// a closing quote) at the line after the row's first line, as no reader can
// tell where such a row was meant to end; after a row that only breaks a
// limit or is not UTF-8, behind the row. The limits keep memory small
// whatever a file holds: a row of more than kMaxRowBytes bytes or kMaxFields
// fields is read to its end without being kept. The file is read in blocks,
// never whole, and going back to a line needs a device that can seek (a file
// or a buffer); on one that cannot, reading ends there. A file larger than
// `limit` is not read (a file that grows past it while it is read ends
// there), as the history read from it is kept in memory.
class CsvReader
{
public:
    static constexpr qsizetype kMaxRowBytes = qsizetype(1) << 20;
    static constexpr qsizetype kMaxFields = 1000;
    static constexpr qsizetype kBlockBytes = qsizetype(64) << 10;

    enum class Result
    {
        Row,
        Skipped,
        End
    };

    // `device` is open for reading, at its start.
    explicit CsvReader(QIODevice& device, qint64 limit = FileImage::kMaxBytes);

    // The next row, or the next row that could not be read (`skipped`), or
    // the end of the file.
    Result Next(CsvRow& row, SkippedRow& skipped);

    char Separator() const { return m_separator; }
    // Why reading ended before the end of the file; empty when it did not.
    QString ErrorString() const { return m_error; }

private:
    // What is known of the row being read.
    struct Scan
    {
        qint64 firstLineEnd = -1; // offset after the row's first line break, once passed
        qsizetype bytes = 0;
        qsizetype fieldCount = 0;
        bool tooLong = false;
        bool tooMany = false;
        bool notUtf8 = false;
        QByteArray field;
        QStringList fields;
    };

    std::optional<SkippedRow::Reason> ReadRow(Scan& scan);
    bool ReadQuoted(Scan& scan);
    void EndField(Scan& scan);
    // Appends bytes of the field being read up to the first one `stop`
    // accepts (or the end of the file), which is left unread.
    template <typename Stop> void TakeUntil(Stop stop, Scan& scan);
    void Keep(Scan& scan, const char* data, qsizetype size);
    // After a line break byte was taken: its LF when it was a CR, and the line count.
    void EndLineBreak(int taken);
    void SkipLine();
    void Resync(const Scan& scan, qint64 startLine);
    char DetectSeparator() const;

    int Peek();
    int Get();
    bool Fill();
    void Seek(qint64 offset);
    qint64 Offset() const { return m_blockStart + m_pos; }

    QIODevice& m_device;
    qint64 m_limit;
    QByteArray m_block;
    qsizetype m_pos = 0;
    qint64 m_blockStart = 0; // offset of m_block's first byte in the file
    bool m_atEnd = false;
    qint64 m_line = 1;
    char m_separator = ',';
    QString m_error;
};
