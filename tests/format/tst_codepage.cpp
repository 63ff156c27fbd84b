/*
 * Checks how text is turned into the bytes of a code page and back, which page names are accepted,
 * which pages are offered, and which byte strings count as UTF-8. Each function ending in _data
 * fills a table, and the test of the same name runs once for every row. A page is obtained through
 * CodePage::FromName, which must agree with CodePage::Classify. The expected names and pages
 * differ on Windows, where fewer are known.
 */
#include "format/codepage.h"

#include <QTest>

class TestCodePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encode_data();
    void encode();
    void classify_data();
    void classify();
    void choices();
    void isValidUtf8_data();
    void isValidUtf8();
};

void TestCodePage::encode_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Separate from the text because encoding can lose characters: what does not fit is written as
    // '?' and stays '?' when decoded.
    QTest::addColumn<QString>("readBack");

    const QString press = QStringLiteral("Жим лёжа");
    // The expected bytes are those of the literal itself, so this file has to be compiled as
    // UTF-8.
    QTest::newRow("utf-8 keeps everything") << "UTF-8" << QStringLiteral("Жим 中 😀")
                                            << QByteArray("Жим 中 😀") << QStringLiteral("Жим 中 😀");
    QTest::newRow("windows-1251 Cyrillic")
        << "windows-1251" << press << QByteArray::fromHex("c6e8ec20ebb8e6e0") << press;
    // The letter ж becomes E6, the Chinese character has no place in the page and becomes 3F,
    // which is '?', and x stays 78.
    QTest::newRow("windows-1251 lacks CJK")
        << "windows-1251" << QStringLiteral("ж中x") << QByteArray::fromHex("e63f78") << "ж?x";
    QTest::newRow("windows-1252 lacks Cyrillic") << "windows-1252" << QStringLiteral("Café ж")
                                                 << QByteArray::fromHex("436166e9203f") << "Café ?";
    // The emoji takes two UTF-16 units but must give one '?': four units in, three bytes out.
    QTest::newRow("a surrogate pair is one character")
        << "windows-1252" << QStringLiteral("a😀b") << QByteArray("a?b") << "a?b";
    // A NUL would end the value it is written into: it does not fit either.
    QTest::newRow("NUL in UTF-8") << "UTF-8" << QString::fromUtf16(u"a\0b", 3) << QByteArray("a?b")
                                  << QStringLiteral("a?b");
    // The explicit length of 4 keeps fromUtf16 from stopping at the NUL. The NUL and ж each give
    // their own '?', and é still becomes E9 after them.
    QTest::newRow("NUL beside a character that does not fit")
        << "windows-1252" << QString::fromUtf16(u"a\0\u0436\u00e9", 4) << QByteArray("a??\xe9")
        << QStringLiteral("a??é");
    QTest::newRow("NUL alone") << "windows-1251" << QString::fromUtf16(u"\0x", 2)
                               << QByteArray("?x") << QStringLiteral("?x");
    // 1A is the ASCII substitute character, yet here it is part of the text and must not be taken
    // for a failed conversion. Of the control characters, NUL is the one replaced in these rows.
    QTest::newRow("control character kept") << "windows-1251" << QStringLiteral("a\x1a")
                                            << QByteArray("a\x1a") << QStringLiteral("a\x1a");
}

void TestCodePage::encode()
{
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);

    const std::optional<CodePage> page = CodePage::FromName(codePage);
    // Ends the test when there is no page, so the optional is not dereferenced empty below.
    QVERIFY(page);
    QCOMPARE(page->Encode(text), bytes);
    // Decodes the expected bytes, not the result of Encode(), so each direction is checked on its
    // own.
    QCOMPARE(page->Decode(bytes), readBack);
    // Converters are reused: a second call must not inherit the first one's state.
    QCOMPARE(page->Encode(text), bytes);
}

void TestCodePage::classify_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");
    const int usable = int(CodePage::Check::Usable);
    const int unknown = int(CodePage::Check::Unknown);
    const int refused = int(CodePage::Check::Refused);

    QTest::newRow("UTF-8") << "UTF-8" << usable;
    QTest::newRow("utf8 alias") << "utf8" << usable;
    QTest::newRow("cp1251 alias") << "cp1251" << usable;
    QTest::newRow("windows-1252") << "windows-1252" << usable;
    QTest::newRow("ISO-8859-1") << "ISO-8859-1" << usable;
    QTest::newRow("ISO-8859-5") << "ISO-8859-5" << usable;
    QTest::newRow("KOI8-U") << "KOI8-U" << usable;
    // ASCII is not written as ASCII.
    QTest::newRow("UTF-16") << "UTF-16" << refused;
    // In UTF-16LE a '<' is the two bytes 3C 00, so markup could not be found by its ASCII bytes.
    QTest::newRow("UTF-16LE") << "UTF-16LE" << refused;
    QTest::newRow("UTF-32") << "UTF-32" << refused;
    QTest::newRow("EBCDIC 037") << "IBM037" << refused;
#ifndef Q_OS_WIN // Wine converts neither this nor ISO-2022-JP: unknown there
    QTest::newRow("EBCDIC 1047") << "ibm-1047" << refused;
#endif
    // Two bytes for one character.
    QTest::newRow("Shift_JIS") << "Shift_JIS" << refused;
    QTest::newRow("GBK") << "GBK" << refused;
    // Other characters written with ASCII bytes.
#ifndef Q_OS_WIN
    QTest::newRow("ISO-2022-JP") << "ISO-2022-JP" << refused;
#endif
    // UTF-7 writes other characters as a run of ASCII letters after a '+', so plain ASCII bytes no
    // longer stand for themselves.
    QTest::newRow("UTF-7") << "UTF-7" << refused;
    QTest::newRow("unknown") << "no-such-page" << unknown;
    QTest::newRow("empty") << "" << unknown;
    QTest::newRow("not Latin-1") << "\u0436" << unknown;
}

void TestCodePage::classify()
{
    QFETCH(QString, name);
    QFETCH(int, check);
    QCOMPARE(int(CodePage::Classify(name)), check);
    const std::optional<CodePage> page = CodePage::FromName(name);
    // Both Unknown and Refused must give no page; the difference between them is visible only
    // through Classify().
    QCOMPARE(bool(page), check == int(CodePage::Check::Usable));
    // The name is kept as it was given: a page made from "utf8" answers "utf8", not "UTF-8".
    if (page)
        QCOMPARE(page->Name(), name);
}

void TestCodePage::choices()
{
    QStringList choices = CodePage::Choices();
    for (const QString& name : std::as_const(choices))
        QVERIFY2(CodePage::FromName(name), qPrintable(name));
    // ISO-8859-16 is listed only where the converter knows it.
    const qsizetype latin10 = choices.indexOf(QStringLiteral("ISO-8859-16"));
    // Its place right after ISO-8859-15 is checked first, then it is removed so that one expected
    // list serves converters with and without it.
    if (latin10 >= 0) {
        QCOMPARE(choices.at(latin10 - 1), QStringLiteral("ISO-8859-15"));
        choices.removeAt(latin10);
    }
#ifdef Q_OS_WIN
    // Windows has no code page for ISO-8859-10, -11 and -14.
    QCOMPARE(choices, QStringList({"UTF-8",        "windows-1250", "windows-1251", "windows-1252",
                                   "windows-1253", "windows-1254", "windows-1255", "windows-1256",
                                   "windows-1257", "windows-1258", "ISO-8859-1",   "ISO-8859-2",
                                   "ISO-8859-3",   "ISO-8859-4",   "ISO-8859-5",   "ISO-8859-6",
                                   "ISO-8859-7",   "ISO-8859-8",   "ISO-8859-9",   "ISO-8859-13",
                                   "ISO-8859-15",  "KOI8-R",       "KOI8-U"}));
#else
    // The comparison covers order as well as content, so a moved, doubled or missing name fails.
    QCOMPARE(choices, QStringList({"UTF-8",        "windows-1250", "windows-1251", "windows-1252",
                                   "windows-1253", "windows-1254", "windows-1255", "windows-1256",
                                   "windows-1257", "windows-1258", "ISO-8859-1",   "ISO-8859-2",
                                   "ISO-8859-3",   "ISO-8859-4",   "ISO-8859-5",   "ISO-8859-6",
                                   "ISO-8859-7",   "ISO-8859-8",   "ISO-8859-9",   "ISO-8859-10",
                                   "ISO-8859-11",  "ISO-8859-13",  "ISO-8859-14",  "ISO-8859-15",
                                   "KOI8-R",       "KOI8-U"}));
#endif
}

void TestCodePage::isValidUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QByteArray() << true;
    // The length of 10 takes in the NUL after the nine characters of the tag. NUL is valid UTF-8,
    // although Encode() replaces it.
    QTest::newRow("ASCII with a NUL") << QByteArray("<a v=\"x\">\0", 10) << true;
    QTest::newRow("Cyrillic") << QByteArray("\xd0\x96\xd0\xb8\xd0\xbc") << true;
    QTest::newRow("three and four bytes") << QByteArray("\xe4\xb8\xad \xf0\x9f\x98\x80") << true;
    QTest::newRow("highest character") << QByteArray("\xf4\x8f\xbf\xbf") << true;
    // C6 announces a two-byte character, but E8 is no continuation byte, which would lie between
    // 80 and BF.
    QTest::newRow("windows-1251 Cyrillic") << QByteArray("\xc6\xe8\xec") << false;
    QTest::newRow("windows-1252 e acute") << QByteArray("Caf\xe9") << false;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false;
    // These two bytes would decode to 2F, the slash, which must be written as one byte. The next
    // row spells the same slash in three.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << false;
    // Would decode to U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    // Would be U+110000, one past the highest character, F4 8F BF BF, accepted above.
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("lead byte F5") << QByteArray("\xf5\x80\x80\x80") << false;
    QTest::newRow("cut at the end") << QByteArray("abc\xe2\x82") << false;
    QTest::newRow("bad third byte") << QByteArray("\xe2\x82x") << false;
    // Past the first eight ASCII bytes, which are skipped as one.
    QTest::newRow("bad byte after 17 ASCII") << QByteArray(17, 'a') + "\xff" << false;
    // Sixteen bytes are two full groups of eight, so the two-byte letter begins exactly where a
    // group ends.
    QTest::newRow("good after 16 ASCII") << QByteArray(16, 'a') + "\xd0\x96" << true;
}

void TestCodePage::isValidUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(CodePage::IsValidUtf8(bytes), valid);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
