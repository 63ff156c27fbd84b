/*
 * Checks how language files are located, listed and switched. LangFolderOf and MakeLangPath work
 * out paths, EnumLanguages turns the folder into a sorted list, and CLangSelection puts English in
 * front of that list, keeps the current position and loads the chosen file into a CLangDictionary.
 * Before each test init creates an empty folder and makes it the language folder through
 * SetLangFolder; this setting outlives the test, so cleanup takes it back. Tests that look at
 * texts call LoadDefaults first, and Scan comes before Choose, since positions refer to the
 * scanned list.
 */
#include "lang/langdictionary.h"
#include "lang/langfolder.h"
#include "lang/langselection.h"
#include "langtestfiles.h"
#include "specialfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The extra lines are added after arg() has run, so a percent sign in them is left alone. The
// fixed part ends with CR LF, so they start on a line of their own.
QString LangText(const QString& language, const QString& extra = QString())
{
    return QStringLiteral("; test language\r\n\"LANGUAGE\" = \"%1\"\r\n").arg(language) + extra;
}

// Tests compare file names because display names need not be unique: two files may both call
// themselves Deutsch.
QStringList FileNames(const QList<CLangInfo>& list)
{
    QStringList names;
    for (const CLangInfo& info : list)
        names.append(info.fileName);
    return names;
}

} // namespace

class TestLangSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pathBesideExecutable();
    void installedDataFolder();
    void scanOrderAndSkips();
    void storedPosition_data();
    void storedPosition();
    void missingFolder();
    void switchingLanguages();
    void choosingDeletedFile();
    void storedLanguageAtStartUp_data();
    void storedLanguageAtStartUp();

private:
    // Works only between init and cleanup, while m_dir points to a folder.
    bool Write(const QString& name, const QString& text)
    {
        return WriteLangFile(m_dir->filePath(name), text);
    }
    // Held by pointer so that each test can have a new folder; the old one is deleted with its
    // files on reset.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test and again for each row of a table, so no file from one row
// can turn up in the list of the next.
void TestLangSelection::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    SetLangFolder(m_dir->path());
}

// Runs after a failed test too. The setting is cleared first, so that it never names a folder that
// has been deleted.
void TestLangSelection::cleanup()
{
    SetLangFolder(QString());
    m_dir.reset();
}

void TestLangSelection::pathBesideExecutable()
{
    // init has already set a folder; an empty path takes that back and brings the default location
    // into effect.
    SetLangFolder(QString());
    QCOMPARE(MakeLangPath(QStringLiteral("Russian.lng")),
             QCoreApplication::applicationDirPath() + QStringLiteral("/lang/Russian.lng"));
    // The folder does not exist and need not: MakeLangPath only builds a path and does not look
    // for the file.
    SetLangFolder(QStringLiteral("/elsewhere"));
    QCOMPARE(MakeLangPath(QStringLiteral("x.lng")), QStringLiteral("/elsewhere/x.lng"));
}

// Installed under a prefix the files are in <prefix>/share/athlodex/lang; a
// "lang" folder beside the executable comes first; with neither, the one
// beside it is named (and lists no language).
void TestLangSelection::installedDataFolder()
{
    const QString prefix = m_dir->filePath(QStringLiteral("prefix"));
    const QString bin = prefix + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    // The steps from here on build on each other: each adds one folder and asks again, so their
    // order must stay.
    QCOMPARE(LangFolderOf(bin), prefix + QStringLiteral("/bin/lang"));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/share/athlodex/lang")));
    QCOMPARE(LangFolderOf(bin), prefix + QStringLiteral("/share/athlodex/lang"));
    // A slash at the end must not count as one more level; the prefix is still the folder above
    // bin.
    QCOMPARE(LangFolderOf(bin + QStringLiteral("/")),
             prefix + QStringLiteral("/share/athlodex/lang"));
    QVERIFY(QDir().mkpath(bin + QStringLiteral("/lang")));
    QCOMPARE(LangFolderOf(bin), prefix + QStringLiteral("/bin/lang"));
}

// Fills the folder with files to list and things to pass over, then checks the plain list and the
// menu made from it.
void TestLangSelection::scanOrderAndSkips()
{
    QVERIFY(Write(QStringLiteral("russian.lng"), LangText(QStringLiteral("Russian"))));
    QVERIFY(Write(QStringLiteral("German.lng"), LangText(QStringLiteral("Deutsch"))));
    QVERIFY(Write(QStringLiteral("Zulu.txt"), LangText(QStringLiteral("Zulu")))); // any extension
    QVERIFY(Write(QStringLiteral("Another German"), LangText(QStringLiteral("Deutsch"))));
    QVERIFY(Write(QStringLiteral(".hidden.lng"), LangText(QStringLiteral("Hidden"))));
    // Readable, but without a LANGUAGE entry there is no name to show, so the file is left out.
    QVERIFY(Write(QStringLiteral("Beta.lng"), QStringLiteral("\"ASK_FOR_SAVE\" = \"?\"\r\n")));
    QVERIFY(WriteBytes(m_dir->filePath(QStringLiteral("readme.md")), "# not a language\n"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Folder.lng")));
#ifdef Q_OS_UNIX
    // Passed over without waiting for a writer or reading for ever.
    QVERIFY(MakeNamedPipe(m_dir->filePath(QStringLiteral("Pipe.lng"))));
    QVERIFY(QFile::link(DevicePath(), m_dir->filePath(QStringLiteral("Device.lng"))));
#endif

    QList<CLangInfo> list;
    // Starts at -1 so that the 0 expected below must have been set by EnumLanguages.
    int position = -1;
    EnumLanguages(list, QString(), position);
    QCOMPARE(position, 0);
    // The order ignores case: by character code the Z of Zulu.txt would come before the r of
    // russian.lng. A leading dot does not hide a file.
    QCOMPARE(FileNames(list), QStringList({".hidden.lng", "Another German", "German.lng",
                                           "russian.lng", "Zulu.txt"}));
    QCOMPARE(list.at(1).displayName, QStringLiteral("Deutsch"));
    QCOMPARE(list.at(2).displayName, QStringLiteral("Deutsch")); // both listed

    // The menu: English first, then the files, in the same order.
    CLangDictionary dictionary;
    CLangSelection selection(dictionary);
    // -1 means that nothing has been scanned yet; a scan gives at least position 0, English.
    QCOMPARE(selection.Current(), -1);
    selection.Scan(QString());
    QCOMPARE(selection.Count(), 6);
    QCOMPARE(selection.Current(), 0);
    QCOMPARE(selection.Item(0).displayName, QStringLiteral("English"));
    QCOMPARE(selection.Item(0).fileName, QString());
    // Positions are one higher than in the plain list, where German.lng is at 2, because English
    // takes position 0.
    QCOMPARE(selection.Item(3).fileName, QStringLiteral("German.lng"));
    // With six items 5 is the last position; asking for 6 gives an empty item instead of reading
    // past the list.
    QCOMPARE(selection.Item(6).displayName, QString());
}

// Each row gives a stored file name and the position it must lead to. A name that is not in the
// list falls back to 0, English.
void TestLangSelection::storedPosition_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("position");
    QTest::newRow("empty: English") << QString() << 0;
    QTest::newRow("first") << "A.lng" << 1;
    QTest::newRow("last") << "C.lng" << 3;
    // The comparison with the stored name is exact, although the sorting of the list ignores case.
    QTest::newRow("case differs") << "c.lng" << 0;
    QTest::newRow("not listed: no LANGUAGE") << "NoName.lng" << 0;
    QTest::newRow("gone") << "Gone.lng" << 0;
}

void TestLangSelection::storedPosition()
{
    QFETCH(QString, stored);
    QFETCH(int, position);
    // Written out of order, so the expected positions 1 to 3 for A, B and C can only come from
    // sorting.
    for (const char* name : {"C.lng", "A.lng", "B.lng"})
        QVERIFY(Write(QString::fromLatin1(name), LangText(QString::fromLatin1(name))));
    QVERIFY(Write(QStringLiteral("NoName.lng"), QStringLiteral("\"ASK_FOR_SAVE\" = \"?\"")));
    CLangDictionary dictionary;
    CLangSelection selection(dictionary);
    selection.Scan(stored);
    QCOMPARE(selection.Current(), position);
}

// A folder that does not exist is no error: the menu still offers English, and a stored name that
// cannot be found leads there.
void TestLangSelection::missingFolder()
{
    SetLangFolder(m_dir->filePath(QStringLiteral("no such folder")));
    CLangDictionary dictionary;
    CLangSelection selection(dictionary);
    selection.Scan(QStringLiteral("Russian.lng"));
    QCOMPARE(selection.Count(), 1);
    QCOMPARE(selection.Current(), 0);
}

void TestLangSelection::switchingLanguages()
{
    // Only this file has ERROR_OPEN_FILE; the checks below follow that key to see which texts
    // survive a switch.
    QVERIFY(Write(
        QStringLiteral("1.lng"),
        LangText(QStringLiteral("One"), QStringLiteral("\"ASK_FOR_SAVE\" = \"one?\"\r\n"
                                                       "\"ERROR_OPEN_FILE\" = \"one!\"\r\n"))));
    QVERIFY(
        Write(QStringLiteral("2.lng"),
              LangText(QStringLiteral("Two"), QStringLiteral("\"ASK_FOR_SAVE\" = \"two?\"\r\n"))));
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    CLangSelection selection(dictionary);
    selection.Scan(QString());

    QVERIFY(selection.Choose(1));
    QVERIFY(selection.Choose(2));
    QCOMPARE(selection.Current(), 2);
    QCOMPARE(dictionary.LangFile(), QStringLiteral("2.lng"));
    QCOMPARE(dictionary.GetText(QStringLiteral("ASK_FOR_SAVE")), QStringLiteral("two?"));
    // The second file lacks this key: the first file's text stays.
    QCOMPARE(dictionary.GetText(QStringLiteral("ERROR_OPEN_FILE")), QStringLiteral("one!"));
    // LANGUAGE is an entry like the others, so the second file replaces it, too.
    QCOMPARE(dictionary.GetText(QStringLiteral("LANGUAGE")), QStringLiteral("Two"));

    // By way of English the built-in text comes back.
    QVERIFY(selection.Choose(0));
    QCOMPARE(dictionary.LangFile(), QString());
    // The count rises or falls with the number of built-in texts, so it has to be adapted when one
    // is added or removed. A key left behind by a language file would also show up here.
    QCOMPARE(dictionary.Entries().Count(), 378);
    // The same choice as before, with another result: 2.lng still lacks ERROR_OPEN_FILE, but what
    // lies beneath it now is the built-in text and not that of 1.lng.
    QVERIFY(selection.Choose(2));
    QCOMPARE(dictionary.GetText(QStringLiteral("ERROR_OPEN_FILE")),
             QStringLiteral("Could not open the file"));

    // A position that is no item changes nothing.
    QVERIFY(!selection.Choose(3));
    QVERIFY(!selection.Choose(-1));
    // English and two files make positions 0 to 2, so 3 is the first one outside. Both refused
    // calls must leave position and dictionary as they were.
    QCOMPARE(selection.Current(), 2);
    QCOMPARE(dictionary.LangFile(), QStringLiteral("2.lng"));
}

void TestLangSelection::choosingDeletedFile()
{
    QVERIFY(Write(QStringLiteral("1.lng"),
                  LangText(QStringLiteral("One"), QStringLiteral("\"ASK_FOR_SAVE\" = \"one?\""))));
    QVERIFY(Write(QStringLiteral("2.lng"), LangText(QStringLiteral("Two"))));
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    CLangSelection selection(dictionary);
    selection.Scan(QStringLiteral("1.lng"));
    QCOMPARE(selection.Current(), 1);
    // The scan has already put the position at 1; choosing it again must succeed all the same, and
    // from here on the dictionary holds the texts of 1.lng.
    QVERIFY(selection.Choose(1));

    // Removed only after the scan, so the list still offers position 2 for a file that is gone.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("2.lng"))));
    // The check mark moves; the texts and the language to store stay.
    QVERIFY(selection.Choose(2));
    QCOMPARE(selection.Current(), 2);
    // LangFile names the file whose texts are loaded and may therefore differ from the item at
    // Current, which is 2.lng here.
    QCOMPARE(dictionary.LangFile(), QStringLiteral("1.lng"));
    QCOMPARE(dictionary.GetText(QStringLiteral("ASK_FOR_SAVE")), QStringLiteral("one?"));
}

// "apply" is the expected return value: true only when a file was loaded. In the other rows the
// file name stays empty and the built-in "Save project?" is still there.
void TestLangSelection::storedLanguageAtStartUp_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QString>("langFile");
    QTest::addColumn<QString>("askForSave");
    QTest::newRow("none stored") << QString() << false << QString() << "Save project?";
    QTest::newRow("stored and present") << "1.lng" << true << "1.lng"
                                        << "one?";
    // Not listed in the menu, but loaded all the same.
    QTest::newRow("file without LANGUAGE") << "NoName.lng" << true << "NoName.lng"
                                           << "plain?";
    // A missing file counts as a failed load, not as an error to report: the program starts with
    // its built-in texts.
    QTest::newRow("file gone") << "Gone.lng" << false << QString() << "Save project?";
    QTest::newRow("a folder") << "Folder.lng" << false << QString() << "Save project?";
#ifdef Q_OS_UNIX
    // The built-in texts at once: the pipe is not opened, the device not read.
    QTest::newRow("a named pipe") << "Pipe.lng" << false << QString() << "Save project?";
    QTest::newRow("a link to a device") << "Device.lng" << false << QString() << "Save project?";
#endif
}

void TestLangSelection::storedLanguageAtStartUp()
{
    QFETCH(QString, stored);
    QFETCH(bool, apply);
    QFETCH(QString, langFile);
    QFETCH(QString, askForSave);
    // The same files are made for each row; the row only decides which name is passed as the
    // stored one.
    QVERIFY(Write(QStringLiteral("1.lng"),
                  LangText(QStringLiteral("One"), QStringLiteral("\"ASK_FOR_SAVE\" = \"one?\""))));
    QVERIFY(Write(QStringLiteral("NoName.lng"), QStringLiteral("\"ASK_FOR_SAVE\" = \"plain?\"")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Folder.lng")));
#ifdef Q_OS_UNIX
    QVERIFY(MakeNamedPipe(m_dir->filePath(QStringLiteral("Pipe.lng"))));
    QVERIFY(QFile::link(DevicePath(), m_dir->filePath(QStringLiteral("Device.lng"))));
#endif
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    // Called without a CLangSelection and without a scan, so the stored name goes straight to
    // loading. That is why NoName.lng works here although no menu lists it.
    QCOMPARE(CLangSelection::ApplyStoredLanguage(dictionary, stored), apply);
    QCOMPARE(dictionary.LangFile(), langFile);
    QCOMPARE(dictionary.GetText(QStringLiteral("ASK_FOR_SAVE")), askForSave);
}

// The QCoreApplication made here is also what pathBesideExecutable needs: applicationDirPath has
// no answer without one.
QTEST_GUILESS_MAIN(TestLangSelection)
#include "tst_langselection.moc"
