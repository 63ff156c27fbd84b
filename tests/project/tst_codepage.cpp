/*
 * Checks turning text into the bytes of a code page and back, for UTF-8 and two single-byte
 * Windows pages, and which page names are known. encode() looks the page up by the row's name and
 * compares both directions with the table. What a page cannot hold is replaced by "?" and does not
 * make the call fail.
 */
#include "project/codepage.h"

#include <QTest>

class TestCodePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encode_data();
    void encode();
    void unknownNames();
};

void TestCodePage::encode_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Equals the text where the page holds all of it; otherwise it shows what was lost.
    QTest::addColumn<QString>("readBack");

    const QString press = QStringLiteral("Жим лёжа");
    QTest::newRow("utf-8 keeps everything") << "UTF-8" << QStringLiteral("Жим 中 😀")
                                            << QByteArray("Жим 中 😀") << QStringLiteral("Жим 中 😀");
    QTest::newRow("windows-1251 Cyrillic")
        << "windows-1251" << press << QByteArray::fromHex("c6e8ec20ebb8e6e0") << press;
    // In windows-1251 ж is e6 and x is 78; the character between them becomes 3f, a question mark.
    QTest::newRow("windows-1251 lacks CJK")
        << "windows-1251" << QStringLiteral("ж中x") << QByteArray::fromHex("e63f78") << "ж?x";
    QTest::newRow("windows-1252 lacks Cyrillic") << "windows-1252" << QStringLiteral("Café ж")
                                                 << QByteArray::fromHex("436166e9203f") << "Café ?";
    // The emoji takes two UTF-16 units but must give one "?", not two.
    QTest::newRow("a surrogate pair is one character")
        << "windows-1252" << QStringLiteral("a😀b") << QByteArray("a?b") << "a?b";
    // A NUL would end the value it is written into: it does not fit either.
    QTest::newRow("NUL in UTF-8") << "UTF-8" << QString::fromUtf16(u"a\0b", 3) << QByteArray("a?b")
                                  << QStringLiteral("a?b");
    // The length is given because a NUL would otherwise end the string. NUL and ж are replaced one
    // by one, and é after them still becomes e9.
    QTest::newRow("NUL beside a character that does not fit")
        << "windows-1252" << QString::fromUtf16(u"a\0\u0436\u00e9", 4) << QByteArray("a??\xe9")
        << QStringLiteral("a??é");
    QTest::newRow("NUL alone") << "windows-1251" << QString::fromUtf16(u"\0x", 2)
                               << QByteArray("?x") << QStringLiteral("?x");
    // Of the control characters tested only NUL is replaced; 1a passes through both ways.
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
    QVERIFY(page);
    QCOMPARE(page->Encode(text), bytes);
    // Decodes the table's bytes, not the result of Encode, so an error in one direction cannot
    // hide one in the other.
    QCOMPARE(page->Decode(bytes), readBack);
    // Converters are reused: a second call must not inherit the first one's state.
    QCOMPARE(page->Encode(text), bytes);
}

void TestCodePage::unknownNames()
{
    // An unknown or null name gives no page, while other spellings of the names in the table above
    // are accepted.
    QVERIFY(!CodePage::FromName(QStringLiteral("no-such-page")));
    QVERIFY(!CodePage::FromName(QString()));
    QVERIFY(CodePage::FromName(QStringLiteral("utf8")));
    QVERIFY(CodePage::FromName(QStringLiteral("cp1251")));
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
