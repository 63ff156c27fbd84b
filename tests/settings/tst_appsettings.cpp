/*
 * Checks how CAppSettings reads, writes and interprets its values through SettingsStore, using
 * real INI files in a temporary folder. Before each test function, and before each data row of
 * one, init() points the store at a path that has no file yet. A test then fills that file either
 * with raw text through StoreRaw() or with CAppSettings::WriteSetting(), and loads it back with
 * Read(). The store path is shared static state, so the order matters: write first, call
 * ReopenFromDisk() where the value must come from the disk, then read and compare. The table of
 * names and defaults serves both the test of the stored names and the test of the defaults.
 */
#include "settings/appsettings.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {

// The default of legacyCodePage follows the system's language: these tests
// run under a Ukrainian one, set before the application object reads it.
[[maybe_unused]] const bool kUkrainianLocale = qputenv("LC_ALL", "uk_UA.UTF-8");

} // namespace

// Every test function starts with an empty INI store of its own in a temporary folder.
class TestAppSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase() and cleanupTestCase() once each, around all the tests, but
    // init() again for each data row, so no row sees values stored by the row before it.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void storedNames();
    // A slot named like a test with _data added fills that test's rows. The two names must change
    // together, or the test runs without its data.
    void defaultsWithoutStore_data();
    void defaultsWithoutStore();
    void storedNumbers_data();
    void storedNumbers();
    void storedTexts_data();
    void storedTexts();
    void storedTextLists_data();
    void storedTextLists();
    void platesWrittenByHand();
    void writtenNumbersReadBack_data();
    void writtenNumbersReadBack();
    void writesOutsideTheTableAreRefused();
    void everySettingRoundTrips();
    void startCounterShowsReminderEveryFourthStart();
    void paneSize_data();
    void paneSize();
    void effectiveCodePage_data();
    void effectiveCodePage();
    void legacyCodePageFor_data();
    void legacyCodePageFor();
    void effectiveLegacyCodePage_data();
    void effectiveLegacyCodePage();

private:
    // The store as a hand-edited INI file holds it: `lines` under [General].
    void StoreRaw(const QByteArray& lines);
    // Points the store at a copy of the current file, so the next read comes from
    // the disk as at the next start, not from what this run wrote.
    void ReopenFromDisk();
    // Loads a fresh object on each call, so a comparison sees only what the store yields and
    // nothing left over from an earlier read.
    static CAppSettings Read();

    // Holds all the INI files of the run. The folder is removed together with the test object.
    QTemporaryDir m_dir;
    // Numbers the files for both init() and ReopenFromDisk(). It must never go back, because a
    // repeated number would name a file that may already hold values.
    int m_fileCount = 0;
};

void TestAppSettings::initTestCase()
{
    // Each store path lies in this folder, so a failure here ends the run before a test can use a
    // bad path.
    QVERIFY(m_dir.isValid());
}

void TestAppSettings::init()
{
    // Only the path is set and no file is created. The tests that check that no store exists rely
    // on this.
    SettingsStore::SetStorePath(
        m_dir.filePath(QStringLiteral("settings%1.ini").arg(++m_fileCount)));
}

void TestAppSettings::cleanupTestCase()
{
    // The last path lies in m_dir, whose folder goes away with this object, so the store is not
    // left pointing into it.
    SettingsStore::SetStorePath({});
}

// Replaces the whole file, since opening it with WriteOnly truncates it. A test that needs several
// keys must pass them in one call, separated by line breaks. The file is closed when the function
// returns, so the bytes are on the disk before the caller reads them.
void TestAppSettings::StoreRaw(const QByteArray& lines)
{
    QFile file(SettingsStore::StorePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + lines + "\n");
}

void TestAppSettings::ReopenFromDisk()
{
    const QString copy = m_dir.filePath(QStringLiteral("settings%1.ini").arg(++m_fileCount));
    // QFile::copy() fails if the source is missing or the target exists. Something must therefore
    // have been stored before this call, and the new number keeps the target free.
    QVERIFY(QFile::copy(SettingsStore::StorePath(), copy));
    SettingsStore::SetStorePath(copy);
}

CAppSettings TestAppSettings::Read()
{
    CAppSettings settings;
    settings.ReadSettings();
    return settings;
}

namespace {

// Every stored name with its default. The names are what existing stores hold:
// a renamed or lost one would lose the users' values.
QList<QPair<QString, QVariant>> StoredNamesAndDefaults()
{
    // The order of the rows is part of the expectation: storedNames() compares them with the
    // settings table as lists. A new setting needs its row here at the same position as in the
    // table.
    QList<QPair<QString, QVariant>> rows{{"FrameMaximaze", QVariant(false)}};
    // -1 stands for "not stored"; paneSize() checks that it selects the default size of a pane.
    for (const char* name : {"FrameX", "FrameY", "FrameW", "FrameH", "praxSplLW", "cmplSpliLW",
                             "prgrSplLW", "jrnlSplLW", "jrnlSplRUpW"})
        rows.append({name, QVariant(qint32(-1))});
    rows.append({"runs", QVariant(quint32(5))});
    rows.append({"project", QVariant(QString())});
    rows.append({"language", QVariant(QString())});
    rows.append({"codePage", QVariant(QStringLiteral("UTF-8"))});
    // Holds only because LC_ALL is set to a Ukrainian locale at the top; under an English one the
    // default would be windows-1252.
    rows.append({"legacyCodePage", QVariant(QStringLiteral("windows-1251"))}); // Ukrainian
    rows.append({"updateUrl", QVariant(QStringLiteral("https://athlodex.org/download"))});
    rows.append({"webUrl", QVariant(QStringLiteral("https://athlodex.org"))});
    rows.append({"supportUrl", QVariant(QStringLiteral("mailto:support@athlodex.org"))});
    rows.append({"recentProjects", QVariant(QStringList())});
    rows.append({"starterOffered", QVariant(false)});
    rows.append({"barWeight", QVariant(QStringLiteral("20"))});
    rows.append({"plates", QVariant(QStringList{"25", "20", "15", "10", "5", "2.5", "1.25"})});
    return rows;
}

} // namespace

void TestAppSettings::storedNames()
{
    QStringList expected;
    for (const auto& row : StoredNamesAndDefaults())
        expected.append(row.first);
    QStringList names;
    for (const CAppSettings::Setting& setting : CAppSettings::Table())
        names.append(QString::fromLatin1(setting.name));
    // Comparing whole lists also catches an added, missing, doubled or moved setting, not just a
    // renamed one.
    QCOMPARE(names, expected);
}

void TestAppSettings::defaultsWithoutStore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    for (const auto& [name, expected] : StoredNamesAndDefaults())
        QTest::newRow(qPrintable(name)) << name << expected;
}

void TestAppSettings::defaultsWithoutStore()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    // The defaults must hold for an object that has never read a store and also for one that has
    // read a store without values.
    QCOMPARE(CAppSettings().Value(name), expected);
    QCOMPARE(Read().Value(name), expected);
    QVERIFY(!QFile::exists(SettingsStore::StorePath())); // reading creates no store
}

void TestAppSettings::storedNumbers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    // These are the defaults of the frame numbers and of runs. A row that expects one of them,
    // under a name with that default, says that the stored text was rejected.
    const QVariant minusOne(qint32(-1));
    const QVariant five(quint32(5));

    QTest::newRow("number") << QByteArray("FrameX=300") << "FrameX" << QVariant(qint32(300));
    QTest::newRow("negative") << QByteArray("FrameY=-8") << "FrameY" << QVariant(qint32(-8));
    QTest::newRow("zero") << QByteArray("praxSplLW=0") << "praxSplLW" << QVariant(qint32(0));
    QTest::newRow("smallest signed") << QByteArray("FrameW=-2147483648") << "FrameW"
                                     << QVariant(std::numeric_limits<qint32>::min());
    // 4294967295 is 2^32 - 1, the largest number accepted, and has the same 32 bits as -1. Of
    // these, runs keeps the low 16, which gives 0xffff, or 65535.
    QTest::newRow("largest unsigned is -1")
        << QByteArray("runs=4294967295") << "runs" << QVariant(quint32(0xffff));
    // A signed setting takes the same 32 bits as a signed number: 4294967294 - 4294967296 = -2.
    QTest::newRow("unsigned above signed range")
        << QByteArray("FrameH=4294967294") << "FrameH" << QVariant(qint32(-2));
    QTest::newRow("surrounding blanks")
        << QByteArray("jrnlSplLW =  420 ") << "jrnlSplLW" << QVariant(qint32(420));

    // The first number past the upper end, 2^32. It is rejected as a whole: cut to 32 bits it
    // would read as 0, not as the default 5. The next row does the same one below the lower end,
    // -2^31.
    QTest::newRow("above 32 bits") << QByteArray("runs=4294967296") << "runs" << five;
    QTest::newRow("below 32 bits") << QByteArray("FrameX=-2147483649") << "FrameX" << minusOne;
    QTest::newRow("far out of range") << QByteArray("runs=99999999999999999999") << "runs" << five;
    QTest::newRow("garbage text") << QByteArray("runs=many") << "runs" << five;
    QTest::newRow("trailing garbage") << QByteArray("runs=12px") << "runs" << five;
    QTest::newRow("fraction") << QByteArray("runs=1.5") << "runs" << five;
    QTest::newRow("hexadecimal") << QByteArray("runs=0x10") << "runs" << five;
    QTest::newRow("plus sign") << QByteArray("runs=+1") << "runs" << five;
    QTest::newRow("lone minus") << QByteArray("runs=-") << "runs" << five;
    QTest::newRow("empty") << QByteArray("runs=") << "runs" << five;
    // An INI file splits an unquoted value at its commas, so this arrives as a list and not as a
    // number.
    QTest::newRow("list") << QByteArray("runs=1, 2") << "runs" << five;
    QTest::newRow("boolean word") << QByteArray("FrameMaximaze=true") << "FrameMaximaze"
                                  << QVariant(false);

    // 65539 = 65536 + 3, so the low 16 bits hold 3. Unlike a number beyond 32 bits, this one is
    // accepted and cut down.
    QTest::newRow("runs low 16 bits") << QByteArray("runs=65539") << "runs" << QVariant(quint32(3));
    QTest::newRow("runs 65536 is 0") << QByteArray("runs=65536") << "runs" << QVariant(quint32(0));
    QTest::newRow("runs -1") << QByteArray("runs=-1") << "runs" << QVariant(quint32(65535));

    QTest::newRow("maximised 1") << QByteArray("FrameMaximaze=1") << "FrameMaximaze"
                                 << QVariant(true);
    // The low 16 bits of 65536 are all zero, so this row fails if a flag is ever cut down as runs
    // is.
    QTest::newRow("maximised any non-zero")
        << QByteArray("FrameMaximaze=65536") << "FrameMaximaze" << QVariant(true);
    QTest::newRow("maximised -1") << QByteArray("FrameMaximaze=-1") << "FrameMaximaze"
                                  << QVariant(true);
    QTest::newRow("not maximised")
        << QByteArray("FrameMaximaze=0") << "FrameMaximaze" << QVariant(false);
}

void TestAppSettings::storedNumbers()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    // A witness no row uses: a rejected value leaves the other values alone.
    StoreRaw(stored + "\njrnlSplRUpW=77");
    // The row's value and the witness come from one read, which shows that a rejected value does
    // not stop the rest from loading.
    const CAppSettings settings = Read();
    QCOMPARE(settings.Value(name), expected);
    QCOMPARE(settings.jrnlSplRUpW, 77);
}

void TestAppSettings::storedTexts_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Exactly as long as the limit allows; the rows below put one more x in front of it to go past
    // the limit by one.
    const QString longest(SettingsStore::kMaxTextLength, QChar('x'));

    QTest::newRow("path") << QByteArray("project=/home/u/train.qx") << "project"
                          << "/home/u/train.qx";
    QTest::newRow("cyrillic") << QByteArray("language=Русский.lng") << "language"
                              << QStringLiteral(u"Русский.lng");
    QTest::newRow("digits are a text") << QByteArray("project=2024") << "project"
                                       << "2024";
    // The quotes keep the comma inside one text. Without them the value becomes a list, which the
    // last row expects to be refused.
    QTest::newRow("quoted comma") << QByteArray("project=\"a, b.qx\"") << "project"
                                  << "a, b.qx";
    // An empty text is a valid value and replaces the default address, whereas an empty number
    // falls back to its default.
    QTest::newRow("stored empty") << QByteArray("updateUrl=") << "updateUrl"
                                  << "";
    QTest::newRow("longest") << "project=" + longest.toLatin1() << "project" << longest;
    QTest::newRow("one too long") << "project=x" + longest.toLatin1() << "project"
                                  << "";
    // The default of project is empty, so the row above cannot tell a restored default from a
    // cleared value. The default of webUrl is not empty, so this row can.
    QTest::newRow("too long keeps default") << "webUrl=x" + longest.toLatin1() << "webUrl"
                                            << "https://athlodex.org";
    QTest::newRow("list is no text") << QByteArray("project=a, b") << "project"
                                     << "";
}

void TestAppSettings::storedTexts()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    StoreRaw(stored);
    QCOMPARE(Read().Value(name).toString(), expected);
}

void TestAppSettings::storedTextLists_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("expected");
    const QByteArray tooLong(SettingsStore::kMaxTextLength + 1, 'x');

    // Only the comma outside the quotes separates entries, so the second path keeps its own comma.
    QTest::newRow("two") << QByteArray("recentProjects=/a/one.qx, \"/b/t, wo.qx\"")
                         << QStringList{"/a/one.qx", "/b/t, wo.qx"};
    // An INI file writes a list of one as a plain text.
    QTest::newRow("one") << QByteArray("recentProjects=/a/one.qx") << QStringList{"/a/one.qx"};
    // QSettings writes an empty list as @Invalid(), so this is what a cleared list looks like in
    // the file.
    QTest::newRow("empty list") << QByteArray("recentProjects=@Invalid()") << QStringList();
    QTest::newRow("stored empty") << QByteArray("recentProjects=") << QStringList();
    // Only the entry over the limit is dropped. Its neighbours stay, in their order.
    QTest::newRow("too long entry left out")
        << "recentProjects=/a/one.qx, " + tooLong + ", /c/three.qx"
        << QStringList{"/a/one.qx", "/c/three.qx"};
    // The @ByteArray() mark makes QSettings return a byte array instead of a text, and such a
    // value is not converted.
    QTest::newRow("bytes are no texts")
        << QByteArray("recentProjects=@ByteArray(/a/one.qx)") << QStringList();
}

void TestAppSettings::storedTextLists()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, expected);
    StoreRaw(stored);
    QCOMPARE(Read().recentProjects, expected);
}

// The plate calculator's settings as a user types them into the INI file.
void TestAppSettings::platesWrittenByHand()
{
    StoreRaw("barWeight=15\nplates=45, 25,2.5 , 1.25");
    const CAppSettings settings = Read();
    QCOMPARE(settings.barWeight, QStringLiteral("15"));
    // Blanks around the commas are dropped and the order typed is kept. The extra parentheses stop
    // the commas in the braces from splitting the macro's arguments.
    QCOMPARE(settings.plates, (QStringList{"45", "25", "2.5", "1.25"}));
}

void TestAppSettings::writtenNumbersReadBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("written");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("-1 replaces a width") << "praxSplLW" << -1 << QVariant(qint32(-1));
    QTest::newRow("smallest signed") << "FrameX" << std::numeric_limits<qint32>::min()
                                     << QVariant(std::numeric_limits<qint32>::min());
    QTest::newRow("largest signed") << "FrameW" << std::numeric_limits<qint32>::max()
                                    << QVariant(std::numeric_limits<qint32>::max());
    // Writing and reading back together keep the low 16 bits: -1 comes back as 65535, and 3 +
    // 65536 as 3.
    QTest::newRow("runs -1") << "runs" << -1 << QVariant(quint32(65535));
    QTest::newRow("runs 3 + 65536") << "runs" << 3 + 65536 << QVariant(quint32(3));
    QTest::newRow("maximised 2") << "FrameMaximaze" << 2 << QVariant(true);
    QTest::newRow("not maximised") << "FrameMaximaze" << 0 << QVariant(false);
}

// A value written at exit must read back the same at the next start, from the disk.
void TestAppSettings::writtenNumbersReadBack()
{
    QFETCH(QString, name);
    QFETCH(qint32, written);
    QFETCH(QVariant, expected);
    // Stores a different value first. Without it, a row that writes a default, such as -1 for
    // praxSplLW, would pass even if the second write did nothing.
    CAppSettings::WriteSetting(name, 1234);
    CAppSettings::WriteSetting(name, written);
    QCOMPARE(Read().Value(name), expected);
    ReopenFromDisk();
    QCOMPARE(Read().Value(name), expected);
}

// Tries each way a write can miss the table: a value of the wrong type for its setting, a name in
// the wrong case and an unknown name.
void TestAppSettings::writesOutsideTheTableAreRefused()
{
    CAppSettings::WriteSetting(QStringLiteral("project"), 5);
    CAppSettings::WriteSetting(QStringLiteral("FrameX"), QStringLiteral("12"));
    CAppSettings::WriteSetting(QStringLiteral("frameX"), 12);
    CAppSettings::WriteSetting(QStringLiteral("notASetting"), QStringLiteral("x"));
    CAppSettings::WriteSetting(QStringLiteral("recentProjects"), 5);
    // Reading is more lenient than writing: a lone text in the file is read as a list of one, but
    // a write to a list setting must pass a list.
    CAppSettings::WriteSetting(QStringLiteral("recentProjects"), QStringLiteral("/a.qx"));
    CAppSettings::WriteSetting(QStringLiteral("project"), QStringList{QStringLiteral("/a.qx")});
    // One check covers all the calls above, because a single accepted write would have created the
    // file.
    QVERIFY(!QFile::exists(SettingsStore::StorePath()));
}

void TestAppSettings::everySettingRoundTrips()
{
    // A value unlike every default for each setting, written as the windows do at exit.
    CAppSettings written;
    // Makes the values differ from setting to setting, so two settings that share a field or a
    // stored name by mistake do not pass unnoticed.
    int index = 0;
    for (const CAppSettings::Setting& setting : CAppSettings::Table()) {
        const QString name = QString::fromLatin1(setting.name);
        ++index;
        // Each table entry holds one of several kinds, and the kind holds a pointer to the member
        // it fills. The chain sets that member in `written` and stores the same value under the
        // setting's name.
        if (const auto* text = std::get_if<CAppSettings::Text>(&setting.kind)) {
            // For project, the twelfth setting, this gives @C:\Тренировки\project, "12".qx. The
            // leading @, the backslashes, the quotes and the comma all have a meaning in an INI
            // file, so each must be escaped on writing and restored on reading.
            written.*text->field =
                QStringLiteral(u"@C:\\Тренировки\\%1, \"%2\".qx").arg(name).arg(index);
            CAppSettings::WriteSetting(name, written.*text->field);
        } else if (const auto* flag = std::get_if<CAppSettings::Flag>(&setting.kind)) {
            written.*flag->field = true;
            // A flag is written as a number; the text "true" would be rejected on reading.
            CAppSettings::WriteSetting(name, 1);
        } else if (const auto* counter = std::get_if<CAppSettings::Counter>(&setting.kind)) {
            // Differs from the default 5 and fits into 16 bits, so it comes back unchanged.
            written.*counter->field = 2;
            CAppSettings::WriteSetting(name, 2);
        } else if (const auto* number = std::get_if<CAppSettings::Number>(&setting.kind)) {
            // The sign alternates to cover both halves of the range: FrameX, the second setting,
            // gets 102 and FrameY, the third, gets -103. None of these values can be the default
            // -1.
            written.*number->field = index % 2 ? -100 - index : 100 + index;
            CAppSettings::WriteSetting(name, written.*number->field);
        } else if (const auto* list = std::get_if<CAppSettings::TextList>(&setting.kind)) {
            // Two entries, so the comma within the first must stay apart from the comma between
            // them. The second adds = and ;, which also have a meaning in the INI format.
            written.*list->field =
                QStringList{QStringLiteral(u"C:\\Тренировки\\%1, \"%2\".qx").arg(name).arg(index),
                            QStringLiteral("/home/u/a=b;c.qx")};
            CAppSettings::WriteSetting(name, written.*list->field);
        }
    }

    // The first pass reads the store that was just written, the second a copy of its file, so a
    // value that never reached the disk fails in the second.
    for (int pass = 0; pass < 2; ++pass) {
        const CAppSettings read = Read();
        for (const CAppSettings::Setting& setting : CAppSettings::Table()) {
            const QString name = QString::fromLatin1(setting.name);
            // Passes the setting's name as the message, since a bare failure inside the loop would
            // not tell which setting differs.
            QVERIFY2(read.Value(name) == written.Value(name), setting.name);
        }
        ReopenFromDisk();
    }
}

void TestAppSettings::startCounterShowsReminderEveryFourthStart()
{
    struct Start
    {
        quint32 runs;
        bool reminder;
    };
    // Each row is one start, and the value read in it comes from NextRuns() of the start before.
    // The first row is the default 5 of an empty store: it shows the reminder and is followed by
    // 0. From then on the counter goes 0, 1, 2, 3, shows the reminder at 3 and starts again at 0.
    const Start starts[] = {{5, true}, {0, false}, {1, false}, {2, false}, {3, true}, {0, false}};
    for (const Start& start : starts) {
        const CAppSettings settings = Read();
        QCOMPARE(settings.runs, start.runs);
        QCOMPARE(settings.ShowsUpdateReminder(), start.reminder);
        // Stores the count for the next start, and the copy made after it plays the part of a
        // restart. The rows depend on each other, so their order cannot change.
        CAppSettings::WriteSetting(QStringLiteral("runs"), settings.NextRuns());
        ReopenFromDisk();
    }
}

void TestAppSettings::paneSize_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<int>("defaultSize");
    QTest::addColumn<int>("expected");
    // Only -1 selects the default size, and each pane passes its own: 700, 400 or 150.
    QTest::newRow("not stored, list") << -1 << CAppSettings::kDefaultListWidth << 700;
    QTest::newRow("not stored, journal") << -1 << CAppSettings::kDefaultJournalListWidth << 400;
    QTest::newRow("not stored, calendar") << -1 << CAppSettings::kDefaultCalendarHeight << 150;
    QTest::newRow("stored") << 300 << CAppSettings::kDefaultListWidth << 300;
    QTest::newRow("smallest") << 50 << CAppSettings::kDefaultListWidth << 50;
    // 50 is the lower bound: 49 is raised to it, and so are 0 and negative numbers other than -1.
    // These do not select the default size.
    QTest::newRow("too small") << 49 << CAppSettings::kDefaultListWidth << 50;
    QTest::newRow("zero") << 0 << CAppSettings::kDefaultCalendarHeight << 50;
    QTest::newRow("other negative") << -7 << CAppSettings::kDefaultListWidth << 50;
}

void TestAppSettings::paneSize()
{
    QFETCH(qint32, stored);
    QFETCH(int, defaultSize);
    QFETCH(int, expected);
    QCOMPARE(CAppSettings::PaneSize(stored, defaultSize), expected);
}

void TestAppSettings::effectiveCodePage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default") << "UTF-8"
                             << "UTF-8";
    QTest::newRow("cyrillic windows") << "windows-1251"
                                      << "windows-1251";
    // A name that cannot be used falls back to UTF-8 without changing the stored value, as
    // EffectiveCodePage() only computes the page to use.
    QTest::newRow("unknown") << "no-such-page"
                             << "UTF-8";
    QTest::newRow("empty") << ""
                           << "UTF-8";
    // UTF-16 spends two bytes on each ASCII character and EBCDIC gives characters such as < other
    // byte values, so neither keeps the markup as plain ASCII bytes.
    QTest::newRow("UTF-16 cannot hold the markup") << "UTF-16"
                                                   << "UTF-8";
    QTest::newRow("EBCDIC cannot hold the markup") << "IBM037"
                                                   << "UTF-8";
}

void TestAppSettings::effectiveCodePage()
{
#ifdef Q_OS_WIN
    QSKIP("Windows uses the system's ANSI code page, whatever is stored");
#endif
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    CAppSettings settings;
    // Set directly on the object, so the result depends on this field and not on how the store
    // reads it.
    settings.codePage = stored;
    QCOMPARE(settings.EffectiveCodePage(), expected);
}

void TestAppSettings::legacyCodePageFor_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "windows-1251";
    QTest::newRow("Ukrainian") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << "windows-1251";
    QTest::newRow("Belarusian") << QLocale(QLocale::Belarusian, QLocale::Belarus) << "windows-1251";
    QTest::newRow("Bulgarian") << QLocale(QLocale::Bulgarian, QLocale::Bulgaria) << "windows-1251";
    QTest::newRow("Serbian") << QLocale(QLocale::Serbian, QLocale::Serbia) << "windows-1251";
    // The language decides and not the country, so Russian gets the Cyrillic page outside Russia
    // too.
    QTest::newRow("Russian in Kazakhstan")
        << QLocale(QLocale::Russian, QLocale::Kazakhstan) << "windows-1251";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "windows-1252";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "windows-1252";
    QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << "windows-1252";
    // The C locale names no Cyrillic language and gets the same page as the Western ones.
    QTest::newRow("C") << QLocale::c() << "windows-1252";
}

void TestAppSettings::legacyCodePageFor()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(CAppSettings::LegacyCodePageFor(locale), expected);
}

void TestAppSettings::effectiveLegacyCodePage_data()
{
    QTest::addColumn<QByteArray>("stored"); // the INI line; empty: nothing stored
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing stored: the Ukrainian default") << QByteArray() << "windows-1251";
    QTest::newRow("stored") << QByteArray("legacyCodePage=KOI8-R") << "KOI8-R";
    QTest::newRow("stored Western") << QByteArray("legacyCodePage=windows-1252") << "windows-1252";
    // Unlike codePage, which falls back to UTF-8, an unusable legacy page falls back to the one
    // for the system's language, here Ukrainian.
    QTest::newRow("unknown") << QByteArray("legacyCodePage=klingon") << "windows-1251";
    QTest::newRow("refused") << QByteArray("legacyCodePage=UTF-16") << "windows-1251";
    QTest::newRow("empty") << QByteArray("legacyCodePage=") << "windows-1251";
}

void TestAppSettings::effectiveLegacyCodePage()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    // Skipping the write leaves no file at all, which is a different case from the last row, where
    // the key is present with an empty value.
    if (!stored.isEmpty())
        StoreRaw(stored);
    QCOMPARE(Read().EffectiveLegacyCodePage(), expected);
}

// Creates a QCoreApplication without a GUI, so the tests need no display. The .moc include after
// it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
