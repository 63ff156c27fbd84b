#include "utf16linereader.h"

#include <QIODevice>

namespace {

constexpr qint64 kChunkSize = 64 * 1024;
constexpr char16_t kByteOrderMark = 0xFEFF;

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char16_t UnitAt(const char* bytes)
{
    // The casts prevent sign extension: bytes E9 00 give 0x00E9, whereas a signed char E9 would
    // set the upper byte as well.
    return char16_t(quint8(bytes[0]) | (quint8(bytes[1]) << 8));
}

} // namespace

CUtf16LineReader::CUtf16LineReader(QIODevice& device) : m_device(device) {}

bool CUtf16LineReader::ReadLine(QString& line)
{
    for (;;) {
        // Only the text decoded since the last look can hold the line feed:
        // a long line is scanned once, not again with every chunk.
        const qsizetype lineFeed = m_text.indexOf(u'\n', qMax(m_pos, m_scanned));
        if (lineFeed >= 0) {
            line = TakeLine(lineFeed);
            m_pos = m_scanned = lineFeed + 1;
            return true;
        }
        m_scanned = m_text.size();
        if (m_stop == Stop::None) {
            ReadChunk();
            continue;
        }
        // No line end is left. A whole last line is handed out; the line in
        // which the text broke off is not whole and is dropped.
        const bool whole = m_stop == Stop::EndOfFile || m_stop == Stop::OddLength;
        if (!whole || m_pos >= m_text.size()) {
            m_text.clear();
            m_pos = m_scanned = 0;
            return false;
        }
        line = TakeLine(m_text.size());
        m_text.clear();
        m_pos = m_scanned = 0;
        return true;
    }
}

QString CUtf16LineReader::TakeLine(qsizetype end)
{
    // The guard keeps an empty line from looking at the character before it. A carriage return
    // ending an unterminated last line is removed too.
    if (end > m_pos && m_text.at(end - 1) == u'\r')
        --end;
    return m_text.mid(m_pos, end - m_pos);
}

void CUtf16LineReader::ReadChunk()
{
    // Drop what has been handed out before the buffer grows again.
    m_text.remove(0, m_pos);
    m_scanned -= m_pos;
    m_pos = 0;

    m_chunk.resize(kChunkSize + 1);
    char* chunk = m_chunk.data();
    qsizetype size = 0;
    if (m_hasOddByte) {
        chunk[size++] = m_oddByte;
        m_hasOddByte = false;
    }
    const qint64 count = m_device.read(chunk + size, kChunkSize);
    if (count < 0) {
        End(Stop::ReadError);
        return;
    }
    if (count == 0) {
        if (m_high != 0)
            End(Stop::BrokenSurrogate);
        else
            End(size > 0 ? Stop::OddLength : Stop::EndOfFile);
        return;
    }
    size += count;
    if (size % 2 != 0) {
        m_oddByte = chunk[--size];
        m_hasOddByte = true;
    }
    Decode(chunk, size);
}

void CUtf16LineReader::Decode(const char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; i += 2) {
        const char16_t unit = UnitAt(bytes + i);
        if (m_atStart) {
            m_atStart = false;
            if (unit == kByteOrderMark)
                continue;
        }
        // Both halves are appended together, so the decoded text never ends in half a pair, even
        // when the pair spans two chunks.
        if (m_high != 0) {
            if (!IsLowSurrogate(unit)) {
                End(Stop::BrokenSurrogate);
                return;
            }
            m_text.append(QChar(m_high));
            m_text.append(QChar(unit));
            m_high = 0;
        } else if (IsHighSurrogate(unit)) {
            m_high = unit;
        } else if (IsLowSurrogate(unit)) {
            End(Stop::BrokenSurrogate);
            return;
        } else {
            m_text.append(QChar(unit));
        }
    }
}

void CUtf16LineReader::End(Stop reason)
{
    m_stop = reason;
    m_high = 0;
    m_hasOddByte = false;
}
