#include "langcommand.h"

#include "jsonwriter.h"
#include "lang/defaulttexts.h"
#include "lang/langentries.h"
#include "lang/langfile.h"

#include <QSet>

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

QString DamageMessage(CLangFile::Damage damage)
{
    switch (damage) {
    case CLangFile::Damage::OddLength:
        return QStringLiteral("the file has an odd number of bytes; its last byte was ignored");
    case CLangFile::Damage::BrokenSurrogate:
        return QStringLiteral("the text breaks off at an unpaired surrogate; the rest of the file "
                              "was not read");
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
    json.EndObject();

    if (damage == CLangFile::Damage::None)
        return 0;
    err << "qxtool lang: " << path << ": " << DamageMessage(damage) << '\n';
    return 1;
}
