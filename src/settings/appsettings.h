#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <span>
#include <variant>

// The settings the application keeps between runs. The main frame owns one block,
// filled by ReadSettings() when it is constructed; the tab controllers read their
// splitter sizes from it. Values are written back one at a time with WriteSetting()
// while the windows close. Where the values are stored, and how tests keep away from
// the user's own store, is described in settingsstore.h.
//
// Every setting is one row of Table(): its stored name, the field it fills (whose
// type says how the value is stored and read) and its default. Reading, writing and
// the defaults all go through that one table.
class CAppSettings
{
public:
    // Kinds of field. A flag is set by any non-zero stored number; a counter keeps
    // only the low 16 bits of the stored number.
    struct Flag
    {
        bool CAppSettings::*field;
        bool byDefault;
    };
    struct Number
    {
        qint32 CAppSettings::*field;
        qint32 byDefault;
    };
    struct Counter
    {
        quint32 CAppSettings::*field;
        quint32 byDefault;
    };
    struct Text
    {
        QString CAppSettings::*field;
        const char* byDefault; // UTF-8
        // When set, the default depends on the system and comes from here instead.
        QString (*systemDefault)() = nullptr;
    };
    // A list of texts; each entry follows the rules of a text.
    struct TextList
    {
        QStringList CAppSettings::*field;
        std::span<const char* const> byDefault = {}; // UTF-8; none: empty
    };
    struct Setting
    {
        const char* name;
        std::variant<Flag, Number, Counter, Text, TextList> kind;
    };

    // Splitter sizes: what a reader puts in place of -1 ("not stored"), and the
    // smallest size it allows.
    static constexpr int kDefaultListWidth = 700; // exercises, complexes, programs
    static constexpr int kDefaultJournalListWidth = 400;
    static constexpr int kDefaultCalendarHeight = 150;
    static constexpr int kSmallestPaneSize = 50;

    // Every field at its default.
    CAppSettings();

    static std::span<const Setting> Table();

    // Fills every field from the store. Each value is read on its own; one that is
    // missing, of the wrong type or out of range leaves its field at the default.
    void ReadSettings();

    // Stores one value. Only the names of the table are written, numbers only
    // under flag, number and counter names, texts only under text names; anything
    // else is a mistake of the caller and is not stored. Failures are passed over.
    static void WriteSetting(const QString& name, qint32 number);
    static void WriteSetting(const QString& name, const QString& text);
    static void WriteSetting(const QString& name, const QStringList& list);

    // The field with this stored name (bool, qint32, quint32, QString or QStringList);
    // invalid for an unknown name.
    QVariant Value(const QString& name) const;

    // The update reminder is due at the first start (no stored counter) and
    // then at every fourth start.
    bool ShowsUpdateReminder() const;
    // The counter stored at exit: runs + 1 while below 3, else 0.
    qint32 NextRuns() const;

    // The stored window rectangle is used only when all four values are stored.
    bool HasStoredPlacement() const;

    // A stored splitter size as its reader uses it: the default for -1, else at
    // least kSmallestPaneSize.
    static int PaneSize(qint32 stored, int defaultSize);

    // The code page of project files on this system: on Windows the system's ANSI
    // code page (under the converter's name for it), elsewhere codePage; UTF-8
    // when that is unknown or cannot be used for project files (CodePage::Classify).
    QString EffectiveCodePage() const;

    // The code page a project file that is not valid UTF-8 is read in (and
    // saved in again) while the code page is UTF-8: legacyCodePage, or the
    // default for the system's language when that is unknown or cannot be used.
    QString EffectiveLegacyCodePage() const;
    // The code page files of the original program were most likely written in
    // by a user of this locale: windows-1251 for Russian, Ukrainian, Belarusian,
    // Bulgarian and Serbian, windows-1252 for every other language.
    static QString LegacyCodePageFor(const QLocale& locale);

    bool FrameMaximaze;
    qint32 FrameX;
    qint32 FrameY;
    qint32 FrameW;
    qint32 FrameH;
    qint32 praxSplLW;
    qint32 cmplSpliLW;
    qint32 prgrSplLW;
    qint32 jrnlSplLW;
    qint32 jrnlSplRUpW;
    quint32 runs;
    QString project;
    QString language;
    QString codePage;           // code page of project files on systems other than Windows
    QString legacyCodePage;     // code page of project files that are not valid UTF-8
    QString updateUrl;          // opened by the update reminder and "Check update"
    QString webUrl;             // the maker's web site, shown in the about box
    QString supportUrl;         // support address, shown in the about box
    QStringList recentProjects; // File > Recent Projects, newest first
    bool starterOffered;        // the first start offered the starter project
    QString barWeight;          // the plate calculator's bar, a weight ("20")
    QStringList plates;         // the plate sizes it loads the bar with ("25", "2.5", …)
};
