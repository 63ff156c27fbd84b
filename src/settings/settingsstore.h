#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSettings;

// Where the stored settings live and how a stored value is recognised as a
// number or a text.
//
// The user's store is the registry key HKEY_CURRENT_USER\Software\Athlodex itself on
// Windows (where the original program keeps its values) and an INI file elsewhere
// (~/.config/Athlodex/Athlodex.ini: organisation and application "Athlodex" in the
// user's configuration folder).
//
// Isolating tests. Nothing a test runs may read or write the user's own settings.
// A test executable that reads or writes settings, directly or through the main frame
// and the tab controllers, redirects the store to an INI file of its own before
// anything touches it, usually in initTestCase():
//
//     QTemporaryDir m_dir;                                   // a member of the test class
//     SettingsStore::SetStorePath(m_dir.filePath("settings.ini"));
//
// A fresh file name per test function gives every case an empty store. As a second
// line of defence, while QStandardPaths::setTestModeEnabled(true) is on and no path is
// set, the store is an INI file in Qt's test configuration folder, never the user's.
class SettingsStore
{
public:
    // Longest text read back: the text and its terminating zero fit in 2048 characters.
    static constexpr qsizetype kMaxTextLength = 2047;

    // Redirects every later read and write to this INI file; an empty path
    // returns to the user's store.
    static void SetStorePath(const QString& iniFile);
    static QString StorePath();

    // The store as it is now configured, opened afresh.
    static std::unique_ptr<QSettings> Open();

    // The stored value as the registry's 32-bit number holds it, or nothing when the
    // value is missing or is not a 32-bit number. In the registry only a DWORD counts.
    // An INI file keeps no types, so there a decimal integer that fits in 32 bits,
    // signed or unsigned, counts: "4294967295" and "-1" are the same number.
    static std::optional<quint32> ReadNumber(const QSettings& store, const QString& name);

    // The stored text, or nothing when the value is missing, is not a text, or is
    // longer than kMaxTextLength. An INI file cannot tell a number from a text, so
    // there every single value is a text ("123" is a valid file name).
    static std::optional<QString> ReadText(const QSettings& store, const QString& name);

    // The stored list of texts, or nothing when the value is missing or is
    // neither a text nor a list of texts. A text is a list of one (an INI
    // file writes a list of one as a plain text); entries that are not
    // texts or are longer than kMaxTextLength are left out.
    static std::optional<QStringList> ReadTextList(const QSettings& store, const QString& name);

    // Each write opens the store, writes the one value and closes it again.
    // A failed write is passed over: nobody could act on it.
    static void WriteNumber(const QString& name, qint32 number);
    static void WriteText(const QString& name, const QString& text);
    static void WriteTextList(const QString& name, const QStringList& list);
};
