#include "csvreader.h"

#include "format/codepage.h"

#include <QIODevice>

namespace {

constexpr int kEnd = -1;

bool IsLineBreak(int c)
{
    return c == '\n' || c == '\r';
}

// The field as text: ASCII as it is, anything else only when it is UTF-8.
std::optional<QString> Decode(const QByteArray& bytes)
{
    for (char c : bytes) {
        if (quint8(c) >= 0x80)
            return CodePage::IsValidUtf8(bytes) ? std::optional(QString::fromUtf8(bytes))
                                                : std::nullopt;
    }
    return QString::fromLatin1(bytes);
}

} // namespace

CsvReader::CsvReader(QIODevice& device, qint64 limit) : m_device(device), m_limit(limit)
{
    if (!device.isSequential() && device.size() > limit) {
        m_error = FileImage::TooLargeText(device.size(), limit);
        m_atEnd = true;
    }
    Fill();
    if (m_block.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
    m_separator = DetectSeparator();
}

// ';' when the first line (as far as the first block holds it) has more of
// them than ',' outside quotes: a header names its columns once each.
char CsvReader::DetectSeparator() const
{
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    bool quoted = false;
    for (qsizetype i = m_pos; i < m_block.size(); ++i) {
        const char c = m_block.at(i);
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && IsLineBreak(c))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

bool CsvReader::Fill()
{
    m_blockStart += m_block.size();
    m_pos = 0;
    if (m_atEnd) {
        m_block.clear();
        return false;
    }
    m_block.resize(kBlockBytes);
    const qint64 got = m_device.read(m_block.data(), kBlockBytes);
    if (got <= 0) {
        if (got < 0)
            m_error = m_device.errorString();
        m_block.clear();
        m_atEnd = true;
        return false;
    }
    if (m_blockStart + got > m_limit) {
        m_error = FileImage::GrewTooLargeText(m_limit);
        m_block.clear();
        m_atEnd = true;
        return false;
    }
    m_block.resize(qsizetype(got));
    return true;
}

int CsvReader::Peek()
{
    if (m_pos == m_block.size() && !Fill())
        return kEnd;
    return quint8(m_block.at(m_pos));
}

int CsvReader::Get()
{
    const int c = Peek();
    if (c != kEnd)
        ++m_pos;
    return c;
}

void CsvReader::Seek(qint64 offset)
{
    if (offset >= m_blockStart && offset <= m_blockStart + m_block.size()) {
        m_pos = qsizetype(offset - m_blockStart);
        return;
    }
    m_block.clear();
    m_pos = 0;
    m_blockStart = offset;
    m_atEnd = !m_device.seek(offset);
}

CsvReader::Result CsvReader::Next(CsvRow& row, SkippedRow& skipped)
{
    for (;;) {
        if (Peek() == kEnd)
            return Result::End;
        const qint64 line = m_line;
        Scan scan;
        if (const std::optional<SkippedRow::Reason> broken = ReadRow(scan)) {
            Resync(scan, line);
            skipped = {line, *broken, {}};
            return Result::Skipped;
        }
        if (scan.tooLong || scan.tooMany || scan.notUtf8) {
            skipped = {line, SkippedRow::Reason::NotUtf8, {}};
            if (scan.tooLong)
                skipped = {line, SkippedRow::Reason::RowTooLong, QString::number(kMaxRowBytes)};
            else if (scan.tooMany)
                skipped = {line, SkippedRow::Reason::TooManyFields, QString::number(kMaxFields)};
            return Result::Skipped;
        }
        const bool blank = std::all_of(scan.fields.cbegin(), scan.fields.cend(),
                                       [](const QString& field) { return field.isEmpty(); });
        if (!blank) {
            row = {line, std::move(scan.fields)};
            return Result::Row;
        }
    }
}

// Reads one row up to and with its line break. Returns why its quoting is
// broken, or nothing (limits and encoding are in `scan`).
std::optional<SkippedRow::Reason> CsvReader::ReadRow(Scan& scan)
{
    const char separator = m_separator;
    for (;;) {
        scan.field.clear();
        if (Peek() == '"') {
            Get();
            if (!ReadQuoted(scan))
                return SkippedRow::Reason::UnclosedQuote;
            const int next = Peek();
            if (next != separator && !IsLineBreak(next) && next != kEnd)
                return SkippedRow::Reason::TextAfterQuote;
        } else {
            TakeUntil([separator](char c) { return c == separator || IsLineBreak(c); }, scan);
        }
        EndField(scan);
        const int next = Get();
        if (next != separator) {
            if (next != kEnd)
                EndLineBreak(next);
            return std::nullopt;
        }
    }
}

// The inside of a quoted field, after its opening quote, with its closing
// quote. False when the file ends first.
bool CsvReader::ReadQuoted(Scan& scan)
{
    for (;;) {
        TakeUntil([](char c) { return c == '"' || IsLineBreak(c); }, scan);
        const int c = Get();
        if (c == kEnd)
            return false;
        if (c == '"') {
            if (Peek() != '"')
                return true;
            Get();
            Keep(scan, "\"", 1);
            continue;
        }
        // A line break inside the field belongs to it, CR LF as a whole.
        Keep(scan, c == '\r' ? "\r" : "\n", 1);
        if (c == '\r' && Peek() == '\n')
            Keep(scan, "\n", 1);
        EndLineBreak(c);
        if (scan.firstLineEnd < 0)
            scan.firstLineEnd = Offset();
    }
}

template <typename Stop> void CsvReader::TakeUntil(Stop stop, Scan& scan)
{
    for (;;) {
        if (m_pos == m_block.size() && !Fill())
            return;
        const char* begin = m_block.constData() + m_pos;
        const char* end = m_block.constData() + m_block.size();
        const char* p = begin;
        while (p != end && !stop(*p))
            ++p;
        Keep(scan, begin, p - begin);
        m_pos += p - begin;
        if (p != end)
            return;
    }
}

void CsvReader::Keep(Scan& scan, const char* data, qsizetype size)
{
    scan.bytes += size;
    if (scan.tooLong)
        return;
    if (scan.bytes > kMaxRowBytes) {
        // Nothing more of this row is kept: it is reported, not used.
        scan.tooLong = true;
        scan.field = QByteArray();
        scan.fields = QStringList();
        return;
    }
    scan.field.append(data, size);
}

void CsvReader::EndField(Scan& scan)
{
    if (++scan.fieldCount > kMaxFields && !scan.tooMany) {
        scan.tooMany = true;
        scan.fields = QStringList();
    }
    if (scan.tooLong || scan.tooMany || scan.notUtf8)
        return;
    if (std::optional<QString> text = Decode(scan.field))
        scan.fields.append(std::move(*text));
    else
        scan.notUtf8 = true;
}

void CsvReader::EndLineBreak(int taken)
{
    if (taken == '\r' && Peek() == '\n')
        Get();
    ++m_line;
}

void CsvReader::SkipLine()
{
    for (int c = Get(); c != kEnd; c = Get()) {
        if (IsLineBreak(c)) {
            EndLineBreak(c);
            return;
        }
    }
}

// Goes on at the line after the broken row's first line: back to it when
// the row ran past it inside a quoted field, else past the rest of the line.
void CsvReader::Resync(const Scan& scan, qint64 startLine)
{
    if (scan.firstLineEnd >= 0)
        Seek(scan.firstLineEnd);
    else
        SkipLine();
    m_line = startLine + 1;
}
