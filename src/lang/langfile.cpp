#include "langfile.h"

#include "langentries.h"
#include "utf16linereader.h"

#include <QBuffer>

namespace {

// How much of a file's start tells its encoding.
constexpr qint64 kStartLooked = 64 * 1024;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

void SkipBlanks(QStringView line, qsizetype& pos)
{
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
}

QChar Unescape(QChar c)
{
    switch (c.unicode()) {
    case u'n':
        return u'\n';
    case u'r':
        return u'\r';
    case u't':
        return u'\t';
    default:
        return c;
    }
}

// Reads a quoted string whose opening quote stands before `pos`; leaves `pos`
// after the closing quote, or at the line end when there is none. A backslash
// as the last character of the line stays a backslash.
QString ReadQuoted(QStringView line, qsizetype& pos)
{
    QString text;
    while (pos < line.size()) {
        const QChar c = line[pos++];
        if (c == u'"')
            break;
        if (c == u'\\' && pos < line.size())
            text.append(Unescape(line[pos++]));
        else
            text.append(c);
    }
    return text;
}

// Keys are upper-cased the same way on every system: ASCII letters only.
QString AsciiUpper(QString key)
{
    for (QChar& c : key) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return key;
}

// A text file saved as UTF-8 or in a code page: read as UTF-16 it would be
// nothing but comments. UTF-16 text has a zero byte in every ASCII
// character, and an entry line is made of ASCII quotes, an equals sign and
// a line end; a file whose start holds no zero byte at all is not UTF-16.
bool IsEightBitText(QByteArrayView start)
{
    if (start.startsWith(QByteArrayView("\xFF\xFE", 2)))
        return false;
    return start.startsWith(QByteArrayView("\xEF\xBB\xBF", 3)) ||
           (start.size() >= 2 && !start.contains('\0'));
}

CLangFile::Damage DamageOf(CUtf16LineReader::Stop stop)
{
    switch (stop) {
    case CUtf16LineReader::Stop::OddLength:
        return CLangFile::Damage::OddLength;
    case CUtf16LineReader::Stop::BrokenSurrogate:
        return CLangFile::Damage::BrokenSurrogate;
    default:
        return CLangFile::Damage::None;
    }
}

} // namespace

QString CLangFile::LanguageKey()
{
    return QStringLiteral("LANGUAGE");
}

bool CLangFile::ParseLine(QStringView line, QString& key, QString& value)
{
    qsizetype pos = 0;
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
    if (pos == line.size() || line[pos] != u'"')
        return false;
    ++pos;
    const QString rawKey = ReadQuoted(line, pos);
    SkipBlanks(line, pos);
    if (pos == line.size() || line[pos] != u'=')
        return false;
    ++pos;
    SkipBlanks(line, pos);
    // The value's opening quote must have something after it.
    if (pos >= line.size() - 1 || line[pos] != u'"')
        return false;
    ++pos;
    const QString rawValue = ReadQuoted(line, pos);
    if (rawKey.isEmpty() || rawValue.isEmpty())
        return false;
    key = AsciiUpper(rawKey);
    value = rawValue;
    return true;
}

bool CLangFile::Visit(const QString& path, const Visitor& visitor, Damage* damage,
                      BoundedFileRead::Outcome* outcome)
{
    QByteArray bytes;
    const BoundedFileRead::Outcome read = BoundedFileRead::Read(path, MaxFileSize, bytes);
    if (outcome)
        *outcome = read;
    if (read.refusal != BoundedFileRead::Refusal::None)
        return false;
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    if (IsEightBitText(bytes.first(qMin(bytes.size(), qsizetype(kStartLooked))))) {
        if (damage)
            *damage = Damage::NotUtf16;
        return false;
    }
    CUtf16LineReader reader(file);
    QString line, key, value;
    while (reader.ReadLine(line)) {
        if (ParseLine(line, key, value) && !visitor(key, value))
            break;
    }
    if (damage)
        *damage = DamageOf(reader.StopReason());
    return reader.StopReason() != CUtf16LineReader::Stop::ReadError;
}

bool CLangFile::ReadEntries(const QString& path, CLangEntries& entries, Damage* damage,
                            BoundedFileRead::Outcome* outcome)
{
    // Collected apart first, so that a failed read changes nothing.
    CLangEntries read;
    const bool ok = Visit(
        path,
        [&read](const QString& key, const QString& value) {
            read.Set(key, value);
            return true;
        },
        damage, outcome);
    if (ok)
        entries.Merge(read);
    return ok;
}

bool CLangFile::ReadLanguageName(const QString& path, QString& name)
{
    const QString languageKey = LanguageKey();
    bool found = false;
    Visit(
        path,
        [&](const QString& key, const QString& value) {
            if (key != languageKey)
                return true;
            name = value;
            found = true;
            return false;
        },
        nullptr, nullptr);
    return found;
}
