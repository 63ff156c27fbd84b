#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Reads 16-bit little-endian text line by line. A line ends with LF or CR LF
// (neither is part of the line); the last line needs no line end. A byte-order
// mark at the very start is skipped. The text is read only as far as it is
// whole: a dangling last byte is dropped, and an unpaired surrogate ends the
// reading, the line it stands in included. The device is read in chunks, so a
// large file that is not text costs no more memory than its longest line, and
// each character is looked at once: a line of any length is read in linear
// time.
class CUtf16LineReader
{
public:
    enum class Stop
    {
        None,            // still reading
        EndOfFile,       // read to the end, every byte whole
        OddLength,       // read to the end; the last, single byte was dropped
        BrokenSurrogate, // ended at an unpaired surrogate
        ReadError,       // the device reported an error
    };

    explicit CUtf16LineReader(QIODevice& device);

    // The next line; false when no line is left.
    bool ReadLine(QString& line);
    // Why the reading ended; None until ReadLine has returned false.
    Stop StopReason() const { return m_stop; }

private:
    void ReadChunk();
    void Decode(const char* bytes, qsizetype size);
    void End(Stop reason);
    QString TakeLine(qsizetype end);

    QIODevice& m_device;
    QByteArray m_chunk; // raw bytes of the chunk being decoded
    QString m_text;     // decoded text not yet handed out, from m_pos on
    qsizetype m_pos = 0;
    qsizetype m_scanned = 0; // m_text holds no line feed from m_pos up to here
    char16_t m_high = 0;     // a high surrogate waiting for its partner
    bool m_hasOddByte = false;
    char m_oddByte = 0; // first byte of a code unit split between chunks
    bool m_atStart = true;
    Stop m_stop = Stop::None;
};
