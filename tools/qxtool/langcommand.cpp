#include "langcommand.h"

#include "lang/defaulttexts.h"
#include "lang/langentries.h"
#include "lang/langfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

QJsonObject EntriesObject(const CLangEntries& entries)
{
    QJsonObject object;
    for (const CLangEntries::Entry& entry : entries.Items())
        object.insert(entry.key, entry.text);
    return object;
}

// Keys of the file that are neither LANGUAGE nor built in, in file order.
QJsonArray UnknownKeys(const CLangEntries& entries, const QStringList& builtIn)
{
    const QSet<QString> known(builtIn.cbegin(), builtIn.cend());
    const QString languageKey = CLangFile::LanguageKey();
    QJsonArray unknown;
    for (const CLangEntries::Entry& entry : entries.Items()) {
        if (entry.key != languageKey && !known.contains(entry.key))
            unknown.append(entry.key);
    }
    return unknown;
}

// Built-in keys the file does not set, in the built-in order.
QJsonArray MissingKeys(const CLangEntries& entries, const QStringList& builtIn)
{
    QJsonArray missing;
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
    if (!CLangFile::ReadEntries(path, entries, &damage)) {
        err << "qxtool lang: cannot read " << path << '\n';
        return 2;
    }

    // The name the language menu shows: the first LANGUAGE entry.
    QString name;
    const QStringList builtIn = DefaultKeys();
    QJsonObject result;
    result.insert(QStringLiteral("language"), CLangFile::ReadLanguageName(path, name)
                                                  ? QJsonValue(name)
                                                  : QJsonValue(QJsonValue::Null));
    result.insert(QStringLiteral("entries"), EntriesObject(entries));
    result.insert(QStringLiteral("unknownKeys"), UnknownKeys(entries, builtIn));
    result.insert(QStringLiteral("missingKeys"), MissingKeys(entries, builtIn));
    out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));

    if (damage == CLangFile::Damage::None)
        return 0;
    err << "qxtool lang: " << path << ": " << DamageMessage(damage) << '\n';
    return 1;
}
