/*
 * Calls the lang command in-process and checks its three results together: the status, the error
 * text and the JSON on its output. A test writes a language file into a shared temporary folder,
 * passes its path through Run, then parses the output again. Status 0 stands for a file read
 * without remarks, 1 for one that was read but has something to report, and 2 for arguments or a
 * file that cannot be used, with nothing on the output. The last tests turn to the language files
 * that ship with the program, first in the source tree and then as the build has copied them.
 */
#include "lang/langfolder.h"
#include "langcommand.h"
#include "langtestfiles.h"
#include "specialfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one call of the command leaves behind, kept together so that a test can check the status
// against the texts.
struct CommandRun
{
    // Not a status that a test here expects, so a run that never took place fails the first
    // comparison of the status.
    int status = -1;
    QString out;
    QString err;
};

// Both streams write straight into the strings of `run`, so they are flushed before it is handed
// back; text still held in a stream would be lacking in the checks.
CommandRun Run(const QStringList& args)
{
    CommandRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = RunLangCommand(args, out, err);
    out.flush();
    err.flush();
    return run;
}

// The command on a language file holding `text`, written at `path` first.
CommandRun RunOnFile(const QString& path, const QString& text)
{
    // QVERIFY leaves its function with a bare return and so cannot stand in one that returns a
    // value. A failed write gives a default CommandRun instead, whose status of -1 then fails the
    // test.
    return WriteLangFile(path, text) ? Run({path}) : CommandRun{};
}

// A value that is not an array, or a key that is absent, gives an empty list just as an empty
// array does. An item that is not a string becomes an empty string, so it still counts in the
// size.
QStringList Strings(const QJsonValue& array)
{
    QStringList strings;
    for (const QJsonValue& value : array.toArray())
        strings.append(value.toString());
    return strings;
}

// The macro has to be a string literal, since it is joined to "/lang/" at compile time. The path
// leads to the file in the source tree, not to the copy made by the build.
QString ShippedFile(const QString& name)
{
    return QStringLiteral(ATHLODEX_SOURCE_DIR "/lang/") + name;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a test's _data slot
// before it to fill the table of rows.
class TestLangCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reportsKeys();
    void fileWithoutLanguage();
    void damagedFileReadInPart();
    void placeholdersThatDiffer();
    void unusable_data();
    void unusable();
    void shippedFiles_data();
    void shippedFiles();
    void shippedFilesBesideExecutable();

private:
    // One folder serves the whole run and is removed with the object. Files stay in it from test
    // to test, so each test uses names of its own, and nothing may create missing.lng, which
    // unusable_data needs to be absent.
    QTemporaryDir m_dir;
};

// Runs once, ahead of the tests and their _data slots, so unusable_data can already build paths
// and files in the folder. If this fails, the tests are not run.
void TestLangCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// The file has five entry lines but gives four entries, because keys are folded to upper case:
// "Language" and the later "LANGUAGE" are one key. The later line sets the entry's text, "Later",
// while the separate language field keeps the first one, "Testish".
void TestLangCommand::reportsKeys()
{
    const QString path = m_dir.filePath(QStringLiteral("test.lng"));
    const CommandRun run = RunOnFile(path, QStringLiteral("; test\r\n"
                                                          "\"Language\" = \"Testish\"\r\n"
                                                          "\"ask_for_save\" = \"Save it?\"\r\n"
                                                          "\"MY_OWN_KEY\" = \"mine\"\r\n"
                                                          "\"TAB_PRAXIS_NAME\" = \"Tab\\tone\"\r\n"
                                                          "\"LANGUAGE\" = \"Later\"\r\n"));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("language")).toString(), QStringLiteral("Testish"));

    const QJsonObject entries = json.value(QStringLiteral("entries")).toObject();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.value(QStringLiteral("ASK_FOR_SAVE")).toString(), QStringLiteral("Save it?"));
    QCOMPARE(entries.value(QStringLiteral("TAB_PRAXIS_NAME")).toString(),
             QStringLiteral("Tab\tone"));
    QCOMPARE(entries.value(QStringLiteral("LANGUAGE")).toString(), QStringLiteral("Later"));

    // LANGUAGE has no built-in text either, yet it is not reported as unknown.
    QCOMPARE(Strings(json.value(QStringLiteral("unknownKeys"))), QStringList({"MY_OWN_KEY"}));
    const QStringList missing = Strings(json.value(QStringLiteral("missingKeys")));
    // The 378 built-in keys less the two that the file has, ASK_FOR_SAVE and TAB_PRAXIS_NAME. The
    // number changes with each text added to or taken from the table.
    QCOMPARE(missing.size(), 376);
    QCOMPARE(missing.first(), QStringLiteral("ADD_PRAXIS_BUTTON"));
    QCOMPARE(missing.last(), QStringLiteral("EXPORT_ERROR"));
    QVERIFY(!missing.contains(QStringLiteral("ASK_FOR_SAVE")));
    QVERIFY(!missing.contains(QStringLiteral("TAB_PRAXIS_NAME")));

    // Written in a fixed order, the entries in file order, for reading and diffing.
    const QStringList order = {"\"language\"",     "\"entries\"",    "\"LANGUAGE\"",
                               "\"ASK_FOR_SAVE\"", "\"MY_OWN_KEY\"", "\"TAB_PRAXIS_NAME\"",
                               "\"unknownKeys\"",  "\"missingKeys\""};
    // The order is checked in the raw output, since a parsed QJsonObject sorts its keys and would
    // hide it. Starting at -1 lets a match at 0 pass, and a key that is not found also gives -1
    // and fails. LANGUAGE comes first among the entries: it keeps the place of its first line.
    qsizetype previous = -1;
    for (const QString& key : order) {
        const qsizetype at = run.out.indexOf(key);
        QVERIFY2(at > previous, qPrintable(key));
        previous = at;
    }
}

void TestLangCommand::fileWithoutLanguage()
{
    const QString path = m_dir.filePath(QStringLiteral("plain.lng"));
    QVERIFY(WriteLangFile(path, QStringLiteral("\"ASK_FOR_SAVE\" = \"?\"")));
    const CommandRun run = Run({path});
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // isNull() is false for a key that is absent, so the command has to write "language" with the
    // value null and not leave it out.
    QVERIFY(json.value(QStringLiteral("language")).isNull());
    QCOMPARE(json.value(QStringLiteral("entries")).toObject().size(), 1);
}

void TestLangCommand::damagedFileReadInPart()
{
    const QString path = m_dir.filePath(QStringLiteral("odd.lng"));
    // The 20 characters take 40 bytes and the mark 2, so the added byte makes 43 and leaves half a
    // character at the end.
    QVERIFY(WriteBytes(path, Utf16Bytes(QStringLiteral("\"ASK_FOR_SAVE\" = \"?\"")) + 'x'));
    const CommandRun run = Run({path});
    // Status 1 does not mean an empty output: the entry ahead of the damage is still written.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("odd number of bytes")), qPrintable(run.err));
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("entries")).toObject().size(), 1);
}

// A translation that lacks a placeholder drops what the program puts there
// (a file's name) from its message: such texts are listed, and told.
void TestLangCommand::placeholdersThatDiffer()
{
    const QString path = m_dir.filePath(QStringLiteral("placeholders.lng"));
    // Three lines must pass unreported. IMPORT_DATES has its placeholders in another order,
    // LOCK_HOLDER writes %1 as %L1, and MY_OWN_KEY has no built-in text to compare with. In
    // FILE_INCOMPLETE the "%" of "100% von" is followed by a space and is no placeholder, so %2
    // alone is counted; in ABOUT_VERSION %12 is one placeholder, not %1 and a 2.
    const CommandRun run = RunOnFile(
        path, QStringLiteral("\"LANGUAGE\" = \"Testish\"\r\n"
                             "\"FILE_CANNOT_OPEN\" = \"kann nicht ge\u00f6ffnet werden: %2.\"\r\n"
                             "\"IMPORT_DATES\" = \"Bis %2, ab %1\"\r\n"
                             "\"LOCK_HOLDER\" = \"Prozess %L1 auf %2\"\r\n"
                             "\"ASK_FOR_SAVE\" = \"%1 speichern?\"\r\n"
                             "\"FILE_INCOMPLETE\" = \"nur 100% von %2 Bytes\"\r\n"
                             "\"ABOUT_VERSION\" = \"%1 Version %2 (%12)\"\r\n"
                             "\"MY_OWN_KEY\" = \"%1\"\r\n"));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, "qxtool lang: " + path +
                          ": FILE_CANNOT_OPEN has the placeholders %2, the built-in text %1 %2\n"
                          "qxtool lang: " +
                          path +
                          ": ASK_FOR_SAVE has the placeholders %1, the built-in text (none)\n"
                          "qxtool lang: " +
                          path +
                          ": FILE_INCOMPLETE has the placeholders %2, the built-in text %1 %2\n"
                          "qxtool lang: " +
                          path +
                          ": ABOUT_VERSION has the placeholders %1 %2 %12, the built-in text %1 "
                          "%2\n");
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // Each mismatch is folded into key:builtIn:file. ASK_FOR_SAVE gives two colons in a row
    // because the JSON has an empty text where the message says "(none)".
    QStringList listed;
    for (const QJsonValue& value : json.value(QStringLiteral("placeholderMismatches")).toArray()) {
        const QJsonObject mismatch = value.toObject();
        listed << mismatch.value(QStringLiteral("key")).toString() + u':' +
                      mismatch.value(QStringLiteral("builtIn")).toString() + u':' +
                      mismatch.value(QStringLiteral("file")).toString();
    }
    QCOMPARE(listed, (QStringList{"FILE_CANNOT_OPEN:%1 %2:%2", "ASK_FOR_SAVE::%1",
                                  "FILE_INCOMPLETE:%1 %2:%2", "ABOUT_VERSION:%1 %2:%1 %2 %12"}));
    // Everything else is written as for any file.
    QCOMPARE(json.value(QStringLiteral("entries")).toObject().size(), 8);
}

// Each row holds the arguments and a part of the message they must lead to. A QVERIFY that fails
// here ends the function, so the rows after it are not added.
void TestLangCommand::unusable_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QStringList() << "usage: qxtool lang FILE";
    QTest::newRow("two files") << QStringList({"a.lng", "b.lng"}) << "usage: qxtool lang FILE";
    const QString missing = m_dir.filePath(QStringLiteral("missing.lng"));
    QTest::newRow("missing file") << QStringList({missing})
                                  << "cannot read " + missing + ": the file does not exist\n";
    QTest::newRow("folder") << QStringList({m_dir.path()})
                            << "cannot read " + m_dir.path() +
                                   ": it is a folder; a language file must be a regular file\n";
    // Refused before it is read: one line of 100 million characters.
    const QString large = m_dir.filePath(QStringLiteral("large.lng"));
    // 200,000,000 bytes at two bytes a character are the 100 million characters, far above the
    // limit of 8 * 1024 * 1024 = 8388608 bytes.
    QVERIFY(MakeSparseFile(large, 200 * 1000 * 1000));
    QTest::newRow("larger than the limit")
        << QStringList({large})
        << "cannot read " + large +
               ": it has 200000000 bytes, more than a language file may have "
               "(8388608 bytes, 8 MB)\n";
    // Written as plain bytes with no byte-order mark. Read as UTF-16, each pair of letters would
    // become one unrelated character, so the command has to notice the encoding and name it.
    const QString utf8 = m_dir.filePath(QStringLiteral("utf8.lng"));
    QVERIFY(WriteBytes(utf8, "\"LANGUAGE\" = \"Deutsch\"\r\n\"ASK_FOR_SAVE\" = \"Projekt "
                             "speichern?\"\r\n"));
    QTest::newRow("UTF-8") << QStringList({utf8})
                           << "qxtool lang: " + utf8 +
                                  ": a language file must be UTF-16 (little-endian, as the shipped "
                                  "ones are); this one is 8-bit text such as UTF-8: save it as "
                                  "UTF-16LE\n";
#ifdef Q_OS_UNIX
    // Neither waits for a writer that never comes nor reads for ever.
    const QString notRegular =
        QStringLiteral(": it is not a regular file (a named pipe, a device or a socket); "
                       "a language file must be one\n");
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.lng"));
    QVERIFY(MakeNamedPipe(pipe));
    QTest::newRow("named pipe") << QStringList({pipe}) << "cannot read " + pipe + notRegular;
    QTest::newRow("device") << QStringList({DevicePath()})
                            << "cannot read " + DevicePath() + notRegular;
    // Never ends: were it read, the size limit would still stop it at 8 MB.
    QTest::newRow("/dev/zero") << QStringList({"/dev/zero"})
                               << "cannot read /dev/zero" + notRegular;
#endif
}

void TestLangCommand::unusable()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CommandRun run = Run(args);
    QCOMPARE(run.status, 2);
    // A caller that reads the output gets either JSON or nothing, never part of a result.
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

void TestLangCommand::shippedFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << "Russian.lng" << QString::fromUtf16(u"Русский");
    QTest::newRow("German") << "German.lng"
                            << "Deutsch";
}

void TestLangCommand::shippedFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QString, language);
    const QString path = ShippedFile(fileName);
    const CommandRun run = Run({path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("language")).toString(), language);
    // Two empty lists together mean that the file has exactly the built-in keys, so a new built-in
    // text also needs a line in both shipped files.
    QCOMPARE(Strings(json.value(QStringLiteral("unknownKeys"))), QStringList());
    QCOMPARE(Strings(json.value(QStringLiteral("missingKeys"))), QStringList());
    QCOMPARE(json.value(QStringLiteral("placeholderMismatches")).toArray().size(), 0);

    // A mnemonic "&" belongs in menu items only; elsewhere it would be shown
    // as it is. The About item's text is also the about box's caption.
    const QJsonObject entries = json.value(QStringLiteral("entries")).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const bool menuItem = it.key().startsWith(QStringLiteral("MENU_ITEM_")) &&
                              it.key() != QStringLiteral("MENU_ITEM_HELP_ABOUT");
        if (!menuItem)
            QVERIFY2(!it.value().toString().contains(u'&'), qPrintable(it.key()));
    }

    // UTF-16LE with a byte-order mark, a comment on top, CR LF line ends.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xFF\xFE"));
    QCOMPARE(bytes.size() % 2, 0);
    // Skips the byte-order mark, which is one char16_t: a file of 10 bytes has 5 units and 4
    // characters of text. The check of the mark above has already ended the test for a file under
    // 2 bytes, so the length cannot be negative.
    const QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(bytes.constData()) + 1, bytes.size() / 2 - 1);
    QVERIFY(text.startsWith(u';'));
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    // Each CR LF holds one LF, so equal counts mean that no LF stands alone.
    QCOMPARE(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
}

void TestLangCommand::shippedFilesBesideExecutable()
{
    // The build copies the language files into bin/lang, where the
    // application finds them.
    SetLangFolder(QString());
    QList<CLangInfo> list;
    int position = -1;
    EnumLanguages(list, QStringLiteral("Russian.lng"), position);
    QStringList names;
    for (const CLangInfo& info : list)
        names.append(info.displayName);
    QVERIFY2(names.contains(QStringLiteral("Deutsch")), qPrintable(names.join(u',')));
    QVERIFY(names.contains(QString::fromUtf16(u"Русский")));
    // The position counts from 1, so it has to be checked before 1 is taken off for the list
    // index.
    QVERIFY(position > 0);
    QCOMPARE(list.at(position - 1).fileName, QStringLiteral("Russian.lng"));
}

// Q_OBJECT is used in a .cpp here, so the moc output has to be included below, after the class.
QTEST_GUILESS_MAIN(TestLangCommand)
#include "tst_langcommand.moc"
