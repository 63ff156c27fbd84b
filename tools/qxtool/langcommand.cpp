#include "langcommand.h"

#include "jsonwriter.h"
#include "lang/defaulttexts.h"
#include "lang/langdictionary.h"
#include "lang/langentries.h"
#include "lang/langfile.h"

#include <QSet>
#include <set>

namespace {

void WriteStrings(JsonWriter& json, const QString& key, const QStringList& strings)
{
    json.Key(key);
    json.BeginArray();
    for (const QString& text : strings)
        json.Value(text);
    json.EndArray();
}

// The entries in file order (a key set twice stands where it first appeared).
void WriteEntries(JsonWriter& json, const CLangEntries& entries)
{
    json.Key(QStringLiteral("entries"));
    json.BeginObject();
    for (const CLangEntries::Entry& entry : entries.Items())
        json.Field(entry.key, entry.text);
    json.EndObject();
}

// Keys of the file that are neither LANGUAGE nor built in, in file order.
QStringList UnknownKeys(const CLangEntries& entries, const QStringList& builtIn)
{
    const QSet<QString> known(builtIn.cbegin(), builtIn.cend());
    const QString languageKey = CLangFile::LanguageKey();
    QStringList unknown;
    for (const CLangEntries::Entry& entry : entries.Items()) {
        if (entry.key != languageKey && !known.contains(entry.key))
            unknown.append(entry.key);
    }
    return unknown;
}

// Built-in keys the file does not set, in the built-in order.
QStringList MissingKeys(const CLangEntries& entries, const QStringList& builtIn)
{
    QStringList missing;
    for (const QString& key : builtIn) {
        if (!entries.Contains(key))
            missing.append(key);
    }
    return missing;
}

// The placeholders %1 to %99 of a text, as QString::arg fills them ("%L1"
// too): each number once, in order.
std::set<int> Placeholders(const QString& text)
{
    std::set<int> numbers;
    const auto digit = [&text](qsizetype i) { return i < text.size() && text[i].isDigit(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        qsizetype p = i + 1;
        if (p < text.size() && text[p] == u'L')
            ++p;
        if (!digit(p))
            continue;
        int number = text[p].digitValue();
        if (digit(p + 1))
            number = number * 10 + text[p + 1].digitValue();
        if (number > 0)
            numbers.insert(number);
    }
    return numbers;
}

QString PlaceholderList(const std::set<int>& numbers)
{
    QStringList list;
    for (int number : numbers)
        list.append(u'%' + QString::number(number));
    return list.join(u' ');
}

// A text of the file whose placeholders are not those of the built-in text.
// The program fills a text's placeholders with what its message needs (a
// file's name, a number): a translation that lacks one drops it from the
// message, one with a placeholder more shows it as it is.
struct PlaceholderMismatch
{
    QString key;
    QString builtIn; // "%1 %2"
    QString file;
};

// The texts of the file, in file order, whose placeholders differ from
// their built-in texts'. Keys the program does not know are left out.
QList<PlaceholderMismatch> PlaceholderMismatches(const CLangEntries& entries)
{
    QList<PlaceholderMismatch> mismatches;
    for (const CLangEntries::Entry& entry : entries.Items()) {
        const QString builtIn = BuiltInText(entry.key.toLatin1().constData());
        if (builtIn.isEmpty())
            continue;
        const std::set<int> expected = Placeholders(builtIn);
        const std::set<int> found = Placeholders(entry.text);
        if (found != expected)
            mismatches.append({entry.key, PlaceholderList(expected), PlaceholderList(found)});
    }
    return mismatches;
}

void WriteMismatches(JsonWriter& json, const QList<PlaceholderMismatch>& mismatches)
{
    json.Key(QStringLiteral("placeholderMismatches"));
    json.BeginArray();
    for (const PlaceholderMismatch& mismatch : mismatches) {
        json.BeginObject();
        json.Field(QStringLiteral("key"), mismatch.key);
        json.Field(QStringLiteral("builtIn"), mismatch.builtIn);
        json.Field(QStringLiteral("file"), mismatch.file);
        json.EndObject();
    }
    json.EndArray();
}

QString DamageMessage(CLangFile::Damage damage)
{
    switch (damage) {
    case CLangFile::Damage::OddLength:
        return QStringLiteral("the file has an odd number of bytes; its last byte was ignored");
    case CLangFile::Damage::BrokenSurrogate:
        return QStringLiteral("the text breaks off at an unpaired surrogate; the rest of the file "
                              "was not read");
    case CLangFile::Damage::NotUtf16:
    case CLangFile::Damage::None:
        break;
    }
    return QString();
}

// Why a file was not read, as the message after its name says it.
QString RefusalMessage(const BoundedFileRead::Outcome& outcome)
{
    using Refusal = BoundedFileRead::Refusal;
    switch (outcome.refusal) {
    case Refusal::Missing:
        return QStringLiteral("the file does not exist");
    case Refusal::Folder:
        return QStringLiteral("it is a folder; a language file must be a regular file");
    case Refusal::NotRegular:
        return QStringLiteral("it is not a regular file (a named pipe, a device or a socket); "
                              "a language file must be one");
    case Refusal::TooLarge:
        return QStringLiteral("it has %1 bytes, more than a language file may have (%2 bytes, "
                              "%3 MB)")
            .arg(outcome.size)
            .arg(CLangFile::MaxFileSize)
            .arg(CLangFile::MaxFileSize >> 20);
    case Refusal::Unreadable:
        return outcome.reason;
    case Refusal::None:
        break;
    }
    return QString();
}

} // namespace

int RunLangCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "usage: qxtool lang FILE\n";
        return 2;
    }
    const QString& path = args.first();

    // A map of its own: the command must not disturb the application's dictionary.
    CLangEntries entries;
    CLangFile::Damage damage = CLangFile::Damage::None;
    BoundedFileRead::Outcome outcome;
    if (!CLangFile::ReadEntries(path, entries, &damage, &outcome)) {
        if (damage == CLangFile::Damage::NotUtf16)
            err << "qxtool lang: " << path << ": " << LangTextOrBuiltIn("LANG_FILE_NOT_UTF16")
                << '\n';
        else
            err << "qxtool lang: cannot read " << path << ": " << RefusalMessage(outcome) << '\n';
        return 2;
    }

    const QStringList builtIn = DefaultKeys();
    JsonWriter json(out);
    json.BeginObject();
    // The name the language menu shows: the first LANGUAGE entry.
    QString name;
    json.Key(QStringLiteral("language"));
    if (CLangFile::ReadLanguageName(path, name))
        json.Value(name);
    else
        json.Null();
    WriteEntries(json, entries);
    WriteStrings(json, QStringLiteral("unknownKeys"), UnknownKeys(entries, builtIn));
    WriteStrings(json, QStringLiteral("missingKeys"), MissingKeys(entries, builtIn));
    const QList<PlaceholderMismatch> mismatches = PlaceholderMismatches(entries);
    WriteMismatches(json, mismatches);
    json.EndObject();

    for (const PlaceholderMismatch& mismatch : mismatches)
        err << "qxtool lang: " << path << ": " << mismatch.key << " has the placeholders "
            << (mismatch.file.isEmpty() ? QStringLiteral("(none)") : mismatch.file)
            << ", the built-in text "
            << (mismatch.builtIn.isEmpty() ? QStringLiteral("(none)") : mismatch.builtIn) << '\n';
    if (damage != CLangFile::Damage::None)
        err << "qxtool lang: " << path << ": " << DamageMessage(damage) << '\n';
    return damage == CLangFile::Damage::None && mismatches.isEmpty() ? 0 : 1;
}
