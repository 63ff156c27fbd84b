/*
 * Checks the dictionary that turns text keys into the program's texts: the built-in English table,
 * a language file laid over it, and the way back. Each test makes a dictionary of its own, loads
 * the defaults and then looks at both the texts and the list of entries, since looking up an
 * unknown key adds an entry. The language folder is set outside the dictionary, so it is pointed
 * at a temporary folder before each test and reset after it.
 */
#include "lang/defaulttexts.h"
#include "lang/langdictionary.h"
#include "lang/langfolder.h"
#include "langtestfiles.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The dictionaries are local to the tests, as a living one is also reachable through
// g_pDictionary; a member would keep that pointer set during constructorSetsGlobalPointer.
class TestLangDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void constructorSetsGlobalPointer();
    void defaultsInTableOrder();
    void defaultTexts_data();
    void defaultTexts();
    void missingKeyIsInsertedEmpty();
    void languageOverlayAndDefaultsAgain();
    void unreadableLanguageChangesNothing();

private:
    // Kept for the whole run, so a file written by one test is still there in the next. Gone.lng
    // must not be created by any of them.
    QTemporaryDir m_dir;
};

// Runs before each test function and each data row. It lets LoadLanguage find a bare name such as
// Test.lng in the temporary folder.
void TestLangDictionary::init()
{
    QVERIFY(m_dir.isValid());
    SetLangFolder(m_dir.path());
}

// Runs after a failed test too, so the folder setting does not outlast the test that needed it.
void TestLangDictionary::cleanup()
{
    SetLangFolder(QString());
}

void TestLangDictionary::constructorSetsGlobalPointer()
{
    {
        // The inner block ends the dictionary's life before the second check, which needs its
        // destructor to have run.
        CLangDictionary dictionary;
        QCOMPARE(g_pDictionary, &dictionary);
    }
    QCOMPARE(g_pDictionary, nullptr); // no dangling pointer once it is gone
}

void TestLangDictionary::defaultsInTableOrder()
{
    CLangDictionary dictionary;
    // Adds an entry that is not in the table. LoadDefaults has to drop it, or the count below
    // would be 379 and not 378.
    dictionary.GetText(QStringLiteral("SOMETHING_ELSE"));
    dictionary.LoadDefaults();

    const QList<CLangEntries::Entry>& items = dictionary.Entries().Items();
    const std::span<const DefaultText> table = DefaultTexts();
    // Both sizes are compared before the loop, and a failed QCOMPARE leaves the test, so table[i]
    // stays in range; std::span does not check the index itself.
    QCOMPARE(items.size(), 378);
    QCOMPARE(qsizetype(table.size()), 378);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i).key, QString::fromLatin1(table[i].key));
        QCOMPARE(items.at(i).text, QString::fromUtf8(table[i].text));
    }
    QCOMPARE(items.first().key, QStringLiteral("ADD_PRAXIS_BUTTON"));
    QCOMPARE(items.at(61).key, QStringLiteral("JOURNAL_COL_STATUS"));
    // The 141 texts of the language files written for the application come
    // first; the texts added since follow, the progress window's and the rest
    // timer's last.
    QCOMPARE(items.at(140).key, QStringLiteral("PROGRAM_CAN_NOT_CHANGE"));
    // Index 140 is the last of the first 141 texts and 141 the first of the 237 added since. A
    // text put in anywhere but behind the fixed places moves them and fails here.
    QCOMPARE(items.at(141).key, QStringLiteral("STATUS_READY"));
    QCOMPARE(items.last().key, QStringLiteral("EXPORT_ERROR"));
    const QStringList keys = DefaultKeys();
    QCOMPARE(keys.size(), 378);
    // A set keeps a repeated key once, so the equal size shows that no key is in the table twice.
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 378);
}

// One sample for each kind of text. The misspelt keys are the real ones: a lookup needs the exact
// spelling, so correcting one in the table alone would make it return an empty text.
void TestLangDictionary::defaultTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("message") << "ASK_FOR_SAVE"
                             << "Save project?";
    QTest::newRow("status header") << "JOURNAL_COL_STATUS"
                                   << "Status";
    QTest::newRow("set column") << "PRAX_ELEM_COL_APPROACH_NUM"
                                << "Set";
    QTest::newRow("guard sentence") << "PROGRAM_CAN_NOT_CHANGE"
                                    << "This program is used by a journal and can't be changed.";
    QTest::newRow("misspelt COMPEX key")
        << "COMPEX_CAN_NOT_CHANGE"
        << "This complex is used by a journal and can't be changed.";
    QTest::newRow("misspelt CAHNGE key") << "MODIFY_PRAX_EL_BT_CAHNGE"
                                         << "Change";
    QTest::newRow("misspelt REQUARE key") << "REQUARE_UPDATE1"
                                          << "Current version:";
    QTest::newRow("leading full stop") << "REQUARE_UPDATE2"
                                       << ". A new version may be waiting here:";
    QTest::newRow("new program's name") << "PROGRAM_UNIQUE_NAME"
                                        << "Program name";
    QTest::newRow("menu text with mnemonic") << "MENU_ITEM_FILE_SAVE_AS"
                                             << "Save &As...";
    QTest::newRow("day label with placeholder") << "PROGRAM_DAY_METRIC"
                                                << "Day %1";
    QTest::newRow("journal state") << "JOURNAL_STATE_NOT_STARTED"
                                   << "Not started yet";
    QTest::newRow("status bar") << "STATUS_READY"
                                << "Ready";
    QTest::newRow("message with placeholders") << "FILE_CANNOT_OPEN"
                                               << "%1 cannot be opened: %2.";
    QTest::newRow("progress window") << "PROGRESS_E1RM"
                                     << "Estimated 1RM";
    QTest::newRow("rest timer") << "REST_TIMER_SKIP"
                                << "Skip";
}

void TestLangDictionary::defaultTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    // This lookup has to come before the count: a key that is not in the table would be added by
    // it and give 379.
    QCOMPARE(dictionary.GetText(key), text);
    QCOMPARE(dictionary.Entries().Count(), 378); // a found key adds nothing
}

void TestLangDictionary::missingKeyIsInsertedEmpty()
{
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    // Keys are case-sensitive: the lower-case spelling is another key.
    const QString key = QStringLiteral("ask_for_save");
    // Contains looks without adding, unlike GetText in the next step, so the key can be checked
    // both before and after it is inserted.
    QVERIFY(!dictionary.Entries().Contains(key));
    QCOMPARE(dictionary.GetText(key), QString());
    QVERIFY(dictionary.Entries().Contains(key));
    QCOMPARE(dictionary.Entries().Count(), 379);
    QCOMPARE(dictionary.Entries().Items().last().key, key);

    // Texts fetched before and after many insertions stay intact.
    const QString before = dictionary.GetText(QStringLiteral("ASK_FOR_SAVE"));
    // Takes the dictionary from 379 to 1379 entries, so its storage has to grow while `before` is
    // still held.
    for (int i = 0; i < 1000; ++i)
        dictionary.GetText(QStringLiteral("NEW_KEY_%1").arg(i));
    QCOMPARE(before, QStringLiteral("Save project?"));
    QCOMPARE(dictionary.GetText(QStringLiteral("ASK_FOR_SAVE")), QStringLiteral("Save project?"));
}

// Keys from a file are folded to upper case, unlike those passed to GetText, so "ask_for_save"
// replaces the text of ASK_FOR_SAVE.
void TestLangDictionary::languageOverlayAndDefaultsAgain()
{
    QVERIFY(WriteLangFile(m_dir.filePath(QStringLiteral("Test.lng")),
                          QStringLiteral("; test\r\n"
                                         "\"LANGUAGE\" = \"Testish\"\r\n"
                                         "\"ask_for_save\" = \"Save it?\"\r\n"
                                         "\"ONLY_IN_FILE\" = \"extra\"\r\n")));
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    QVERIFY(dictionary.LoadLanguage(QStringLiteral("Test.lng")));
    QCOMPARE(dictionary.LangFile(), QStringLiteral("Test.lng"));
    QCOMPARE(dictionary.GetText(QStringLiteral("ASK_FOR_SAVE")), QStringLiteral("Save it?"));
    // Not in the file, so the English text shows through.
    QCOMPARE(dictionary.GetText(QStringLiteral("ERROR_OPEN_FILE")),
             QStringLiteral("Could not open the file"));
    // 378 built-in entries plus LANGUAGE and ONLY_IN_FILE; the third line of the file replaces a
    // text and adds nothing.
    QCOMPARE(dictionary.Entries().Count(), 380);
    // An overlaid key keeps its place in the order.
    QCOMPARE(dictionary.Entries().Items().at(96).key, QStringLiteral("ASK_FOR_SAVE"));

    // Loading the defaults starts afresh and does not just restore texts: the file's own entries
    // go, and so does the name of the loaded file.
    dictionary.LoadDefaults();
    QCOMPARE(dictionary.LangFile(), QString());
    QCOMPARE(dictionary.Entries().Count(), 378);
    QVERIFY(!dictionary.Entries().Contains(QStringLiteral("LANGUAGE")));
    QVERIFY(!dictionary.Entries().Contains(QStringLiteral("ONLY_IN_FILE")));
    QCOMPARE(dictionary.GetText(QStringLiteral("ASK_FOR_SAVE")), QStringLiteral("Save project?"));
}

void TestLangDictionary::unreadableLanguageChangesNothing()
{
    QVERIFY(WriteLangFile(m_dir.filePath(QStringLiteral("A.lng")),
                          QStringLiteral("\"ASK_FOR_SAVE\" = \"A?\"\n")));
    CLangDictionary dictionary;
    dictionary.LoadDefaults();
    QVERIFY(dictionary.LoadLanguage(QStringLiteral("A.lng")));
    // A failed load must leave the previous language whole, both its file name and its texts, and
    // not fall back to English.
    QVERIFY(!dictionary.LoadLanguage(QStringLiteral("Gone.lng")));
    QCOMPARE(dictionary.LangFile(), QStringLiteral("A.lng"));
    QCOMPARE(dictionary.GetText(QStringLiteral("ASK_FOR_SAVE")), QStringLiteral("A?"));
    // A folder is not a file either.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Sub.lng")));
    QVERIFY(!dictionary.LoadLanguage(QStringLiteral("Sub.lng")));
    QCOMPARE(dictionary.LangFile(), QStringLiteral("A.lng"));
}

// These tests need no window system, so the guiless main creates a QCoreApplication.
QTEST_GUILESS_MAIN(TestLangDictionary)
#include "tst_langdictionary.moc"
