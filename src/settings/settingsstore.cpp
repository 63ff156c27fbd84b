/*
 * Opens the settings store and reads values from it strictly: one of the wrong type or size is
 * reported as missing, so callers fall back on their defaults. Each open works out the location
 * anew: a redirected path wins, then Qt's test folder, then the user's own store. Readers take a
 * store the caller has opened, so several values can be read from one; writers open their own for
 * a single value. The redirected path is the only state shared here.
 */
#include "settingsstore.h"

#include <QSettings>
#include <QStandardPaths>
#include <limits>

namespace {

const char kOrganisation[] = "Athlodex";
const char kApplication[] = "Athlodex";

QString& RedirectedPath()
{
    static QString path;
    return path;
}

// While Qt's test mode is on, the configuration folder is a test folder of its own.
QString TestModePath()
{
    if (!QStandardPaths::isTestModeEnabled())
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           kOrganisation + '/' + kApplication + ".ini";
}

QString EffectivePath()
{
    const QString& redirected = RedirectedPath();
    return redirected.isEmpty() ? TestModePath() : redirected;
}

bool IsRegistry(const QSettings& store)
{
#ifdef Q_OS_WIN
    // A redirected or test store is an INI file on Windows too, so the format of the open store
    // decides, not the platform.
    return store.format() == QSettings::NativeFormat;
#else
    Q_UNUSED(store);
    return false;
#endif
}

// Stricter than toLongLong(), which also takes a plus sign and blanks around the digits: "+5" and
// " 5 " are refused here, as are an empty text and a lone "-".
bool IsDecimal(const QString& text)
{
    const qsizetype start = text.startsWith('-') ? 1 : 0;
    if (text.size() == start)
        return false;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// A number in an INI file: the file holds text, while values written during this
// run come back from Qt's cache with the type they were written with.
std::optional<quint32> IniNumber(const QVariant& value)
{
    // The type is tested before the text, because a cached double 5.0 would turn into "5" and pass
    // as a whole number.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
        break;
    default:
        return std::nullopt;
    }
    const QString text = value.toString();
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    if (!ok || !IsDecimal(text))
        return std::nullopt;
    // Accepts -2147483648 to 4294967295, the signed and unsigned 32-bit ranges together. The
    // comparison is made in 64 bits, before anything is cut off.
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<quint32>::max())
        return std::nullopt;
    // The conversion wraps modulo 2^32: -2 becomes 4294967294, and casting that back to qint32
    // gives -2 again.
    return static_cast<quint32>(number);
}

} // namespace

void SettingsStore::SetStorePath(const QString& iniFile)
{
    // Only stores opened after this follow the new path; a QSettings that is already open stays
    // with its file.
    RedirectedPath() = iniFile;
}

QString SettingsStore::StorePath()
{
    return RedirectedPath();
}

std::unique_ptr<QSettings> SettingsStore::Open()
{
    std::unique_ptr<QSettings> store;
    const QString path = EffectivePath();
    if (!path.isEmpty()) {
        store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    } else {
#ifdef Q_OS_WIN
        // The key itself, where the original program keeps its values, so the
        // placement, the project and the language carry over.
        store = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Athlodex"),
                                            QSettings::NativeFormat);
#else
        store = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            kOrganisation, kApplication);
#endif
    }
    // Only the user's own values count, never machine-wide or organisation-wide ones.
    store->setFallbacksEnabled(false);
    return store;
}

std::optional<quint32> SettingsStore::ReadNumber(const QSettings& store, const QString& name)
{
    const QVariant value = store.value(name);
    if (IsRegistry(store)) {
        // Qt returns a DWORD as an Int, so a stored 4294967295 arrives as -1 and the cast below
        // restores it. A missing value has no type and fails this test too.
        if (value.metaType().id() != QMetaType::Int)
            return std::nullopt;
        return static_cast<quint32>(value.toInt());
    }
    return IniNumber(value);
}

std::optional<QString> SettingsStore::ReadText(const QSettings& store, const QString& name)
{
    const QVariant value = store.value(name);
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    QString text = value.toString();
    if (text.size() > kMaxTextLength)
        return std::nullopt;
    return text;
}

std::optional<QStringList> SettingsStore::ReadTextList(const QSettings& store, const QString& name)
{
    // An empty INI list reads back without a type, just like a missing value, so only contains()
    // can tell the two apart.
    if (!store.contains(name))
        return std::nullopt;
    const QVariant value = store.value(name);
    QVariantList entries;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        entries = {value};
        break;
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        entries = value.toList();
        break;
    case QMetaType::UnknownType: // an INI file's empty list
        break;
    default:
        return std::nullopt;
    }
    QStringList list;
    for (const QVariant& entry : entries) {
        // Empty entries are left out as well, so a stored empty text gives an empty list, not a
        // missing one.
        const QString text = entry.toString();
        if (entry.metaType().id() == QMetaType::QString && !text.isEmpty() &&
            text.size() <= kMaxTextLength)
            list << text;
    }
    return list;
}

void SettingsStore::WriteNumber(const QString& name, qint32 number)
{
    // The temporary store lives until the end of the statement, and its destructor writes the
    // value out. Qt stores a qint32 in the registry as a DWORD, the one type ReadNumber accepts
    // there.
    Open()->setValue(name, number);
}

void SettingsStore::WriteText(const QString& name, const QString& text)
{
    Open()->setValue(name, text);
}

void SettingsStore::WriteTextList(const QString& name, const QStringList& list)
{
    Open()->setValue(name, list);
}
