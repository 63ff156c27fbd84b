/*
 * Checks how a markup reader splits a byte image into elements, attributes and values, with
 * well-formed, damaged, cut-off and very large input. A test opens an image with OpenMarkup, which
 * yields a root element, and then passes a parent to NextElement, which fills in the next child or
 * returns false. The cursor of a walk lies in the parent element, so walking a parent changes it
 * and RewindElement starts it over. Describe and Dump flatten what was read into one line of text,
 * which the data-driven tests compare with the expected string of each row.
 */
#include "format/markupreader.h"

#include <QTest>
#include <vector>

namespace {

// Only tab, CR and LF are turned into two-character escapes; other bytes, NUL included, pass
// through unchanged. An expected text that holds a NUL therefore has to be built with an explicit
// size.
QByteArray Printable(QByteArrayView bytes)
{
    QByteArray out;
    for (char c : bytes) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// An element as "name{attr=value;...}".
QByteArray Describe(const MarkupElement& element)
{
    QByteArray text = Printable(element.Name()) + '{';
    for (qsizetype i = 0; i < element.AttributeCount(); ++i) {
        // The separator goes before every attribute but the first, so an element without
        // attributes comes out as "b{}".
        if (i)
            text += ';';
        text += Printable(element.AttributeName(i)) + '=' + Printable(element.AttributeValue(i));
    }
    return text + '}';
}

// The children of `parent` described, joined by " | ".
QByteArray Dump(const MarkupReader& reader, MarkupElement& parent)
{
    // The parent is not const because NextElement moves its cursor: a second Dump of the same
    // parent gives an empty text until RewindElement is called. Only direct children are listed,
    // not what is nested in them.
    QByteArrayList parts;
    MarkupElement child;
    // The loop ends at the first false, whether the walk reached the end, met a stray tag or found
    // an element that is never closed. The text alone does not tell these apart.
    while (reader.NextElement(parent, child))
        parts << Describe(child);
    return parts.join(" | ");
}

QByteArray DumpTop(const QByteArray& image)
{
    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    return Dump(reader, root);
}

// `count` elements, each `element` with its "%1" replaced by its number, and
// `stray` inserted after the element numbered `strayAfter`.
QByteArray Repeated(const char* element, int count, int strayAfter = -1, const char* stray = "")
{
    // Numbers run from 0 to count - 1, so the default strayAfter of -1 matches no element and
    // nothing is inserted.
    QByteArray image;
    for (int i = 0; i < count; ++i) {
        image += QByteArray(element).replace("%1", QByteArray::number(i));
        if (i == strayAfter)
            image += stray;
    }
    return image;
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its table by name: elements_data
// fills the rows, and elements runs once for each. Rename both together, or the test loses its
// rows and its QFETCH calls fail.
class TestMarkupReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elements_data();
    void elements();
    void attrInt_data();
    void attrInt();
    void childrenAndRewind();
    void unclosedElement_data();
    void unclosedElement();
    void manyTags_data();
    void manyTags();
    void damagedTag_data();
    void damagedTag();
    void firstAttributeWins();
    void longNamesAndValuesAreCut();
    void neverReadsOutsideTheImage();
};

void TestMarkupReader::elements_data()
{
    // The column names and types must match the QFETCH calls in elements().
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("unquoted number")
        << QByteArray("<day complexID=5></day>") << QByteArray("day{complexID=5}");
    // With no white space before it, the slash counts as part of the unquoted value.
    QTest::newRow("self-closing keeps the slash")
        << QByteArray("<day complexID=5/>") << QByteArray("day{complexID=5/}");
    QTest::newRow("named entities") << QByteArray("<a v=\"a&amp;b &lt;c&gt; &quot;d&quot;\"></a>")
                                    << QByteArray("a{v=a&b <c> \"d\"}");
    // A numeric entity ends after its last digit, and the semicolon is then read as ordinary text:
    // &x41 gives A, and ";B" follows.
    QTest::newRow("hex entity keeps the semicolon")
        << QByteArray("<a v=\"&x41;B\"></a>") << QByteArray("a{v=A;B}");
    QTest::newRow("decimal entity") << QByteArray("<a v=\"&65;\"></a>") << QByteArray("a{v=A;}");
    QTest::newRow("no &# form") << QByteArray("<a v=\"&#65;\"></a>") << QByteArray("a{v=&#65;}");
    QTest::newRow("lone ampersand") << QByteArray("<a v=\"AT&T\"></a>") << QByteArray("a{v=AT&T}");
    QTest::newRow("unknown entity kept")
        << QByteArray("<a v=\"&nbsp;\"></a>") << QByteArray("a{v=&nbsp;}");
    // 0x141 is 321, and 321 - 256 = 65, the code of A, so both forms give the same letter.
    QTest::newRow("entity value modulo 256")
        << QByteArray("<a v=\"&x141;&321;\"></a>") << QByteArray("a{v=A;A;}");
    QTest::newRow("unquoted value ends at any white space")
        << QByteArray("<a v=1\tw=2\rx=3\ny=4></a>") << QByteArray("a{v=1;w=2;x=3;y=4}");
    QTest::newRow("CR LF and tabs between the parts of tags")
        << QByteArray("<a\r\n\tv=1\r\n\tw=\"x y\"\r\n></a\r\n><b\t/>")
        << QByteArray("a{v=1;w=x y} | b{}");
    // The doubled backslashes in the expected text match the escapes that Printable writes, not
    // raw line breaks.
    QTest::newRow("quoted value keeps its line breaks and tabs")
        << QByteArray("<a v=\"x\r\ny\tz\"></a>") << QByteArray("a{v=x\\r\\ny\\tz}");
    QTest::newRow("unquoted value keeps entities")
        << QByteArray("<a v=&amp; w=x></a>") << QByteArray("a{v=&amp;;w=x}");
    // Declarations and comments come out as ordinary elements that need no closing tag. In the
    // comment, "note" is taken for an attribute name and the "--" after the white space for its
    // value.
    QTest::newRow("declaration and comment")
        << QByteArray("<?xml version=1.0?><!-- note --><a></a>")
        << QByteArray("?xml{version=1.0?} | !--{note=--} | a{}");
    // Nesting of equal names is not counted: the first </a> closes the outer element, the second
    // is left over and stops the walk before b is reached.
    QTest::newRow("first closing tag wins, stray close ends the walk")
        << QByteArray("<a><a></a></a><b></b>") << QByteArray("a{}");
    QTest::newRow("a line break ends the name")
        << QByteArray("<praxis\nid=1></praxis\n>") << QByteArray("praxis{id=1}");
    QTest::newRow("unclosed quote drops the rest of the tag")
        << QByteArray("<a x=1 v=\"abc w=2></a>") << QByteArray("a{x=1}");
    QTest::newRow("text between tags is skipped")
        << QByteArray("one<a></a>two<b></b>three") << QByteArray("a{} | b{}");
    QTest::newRow("stray > ends the walk")
        << QByteArray("<a></a> x > <b></b>") << QByteArray("a{}");
    // The walk stops at an element without a closing tag and does not step into it, so even the
    // complete b inside is not listed here.
    QTest::newRow("element never closed") << QByteArray("<a><b></b>") << QByteArray("");
    QTest::newRow("leading white space before the name")
        << QByteArray("<  a v=1></a><\r\n\tb></b\t>") << QByteArray("a{v=1} | b{}");
    QTest::newRow("spaces and = between name and value")
        << QByteArray("<a v = = \"x\" w\n=\n2></a>") << QByteArray("a{v=x;w=2}");
    QTest::newRow("empty image") << QByteArray("") << QByteArray("");
    // Values are zero-terminated texts: a NUL ends the value, the tag is read on.
    QTest::newRow("raw NUL ends a quoted value")
        << QByteArray("<a v=\"x\0y\" w=\"z\"></a>", 21) << QByteArray("a{v=x;w=z}");
    QTest::newRow("raw NUL ends an unquoted value")
        << QByteArray("<a v=x\0y w=2></a>", 17) << QByteArray("a{v=x;w=2}");
    QTest::newRow("&0; ends the value")
        << QByteArray("<a v=\"a&0;b\"></a>") << QByteArray("a{v=a}");
    QTest::newRow("&256; is 0 modulo 256")
        << QByteArray("<a v=\"a&256;b\"></a>") << QByteArray("a{v=a}");
    QTest::newRow("&x100; is 0 modulo 256")
        << QByteArray("<a v=\"a&x100;b\"></a>") << QByteArray("a{v=a}");
    // A capital X starts the hexadecimal form too. The "t" after it is no hexadecimal digit, so
    // the number is 0 and the value ends after "Deadlift".
    QTest::newRow("&X without a hexadecimal digit is 0")
        << QByteArray("<a v=\"Deadlift&Xtreme\" w=1></a>") << QByteArray("a{v=Deadlift;w=1}");
    QTest::newRow("&x; at the start leaves an empty value")
        << QByteArray("<a v=\"&x;b\"></a>") << QByteArray("a{v=}");
    // The first &amp; is decoded before the NUL entity ends the value; the second lies behind that
    // end and is dropped, leaving "a&".
    QTest::newRow("NUL entity after a named one")
        << QByteArray("<a v=\"a&amp;&00;&amp;b\"></a>") << QByteArray("a{v=a&}");
}

void TestMarkupReader::elements()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, expected);
    QCOMPARE(DumpTop(image), expected);
}

void TestMarkupReader::attrInt_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << QByteArray("42") << 42;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    // White space and one sign are skipped, then digits are read up to the first other character:
    // " \t+7x" gives 7.
    QTest::newRow("leading white space and plus") << QByteArray(" \t+7x") << 7;
    QTest::newRow("trailing slash") << QByteArray("5/") << 5;
    QTest::newRow("letters") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    // Values out of range are clamped to the nearest int limit rather than wrapped.
    QTest::newRow("above 32 bits") << QByteArray("99999999999999999999") << 2147483647;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int; the plain
    // literal would have a wider type and not match the int column.
    QTest::newRow("below 32 bits") << QByteArray("-99999999999") << -2147483647 - 1;
    QTest::newRow("edge") << QByteArray("-2147483648") << -2147483647 - 1;
}

void TestMarkupReader::attrInt()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    // The value is quoted so that leading white space reaches GetAttrInt; an unquoted value would
    // end there.
    const QByteArray image = "<a n=\"" + value + "\"></a>";
    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    MarkupElement a;
    QVERIFY(reader.NextElement(root, a));
    QCOMPARE(a.GetAttrInt("n"), expected);
    // A missing attribute gives 0, just like a value without digits, so callers who must tell them
    // apart need GetAttrText.
    QCOMPARE(a.GetAttrInt("missing"), 0);
}

void TestMarkupReader::childrenAndRewind()
{
    const QByteArray image = "<P><c id=1></c>\n<c id=2></c></P>\n<Q></Q>";
    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    MarkupElement p;
    QVERIFY(reader.NextElement(root, p));
    QCOMPARE(p.Name(), QByteArrayView("P"));
    QCOMPARE(Dump(reader, p), QByteArray("c{id=1} | c{id=2}"));
    QCOMPARE(Dump(reader, p), QByteArray()); // the cursor stays at the end
    p.RewindElement();
    QCOMPARE(Dump(reader, p), QByteArray("c{id=1} | c{id=2}"));

    MarkupElement q;
    // Walking the children of p has not moved the cursor of root, so the next element is Q, not
    // something inside P.
    QVERIFY(reader.NextElement(root, q));
    QCOMPARE(q.Name(), QByteArrayView("Q"));
    QVERIFY(!reader.NextElement(root, q));
    // The failed call above left root at its end; only a rewind makes P reachable again.
    root.RewindElement();
    QVERIFY(reader.NextElement(root, q));
    QCOMPARE(q.Name(), QByteArrayView("P"));
}

void TestMarkupReader::unclosedElement_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("walked");   // what NextElement gives before it stops
    QTest::addColumn<QByteArray>("unclosed"); // the element and its children; empty: none

    // The trailing "<d" has no '>' and so is not listed among the children of b.
    QTest::newRow("cut inside the second element")
        << QByteArray("<a></a><b x=1><c v=2></c><d") << QByteArray("a{}")
        << QByteArray("b{x=1}: c{v=2}");
    QTest::newRow("cut inside a child")
        << QByteArray("<b><c></c><c></c") << QByteArray() << QByteArray("b{}: c{}");
    QTest::newRow("cut right after the opening tag")
        << QByteArray("<b y=\"z\">") << QByteArray() << QByteArray("b{y=z}: ");
    // The only </b> closes the outer element, so the walk succeeds and nothing is left unclosed.
    QTest::newRow("inner element of the same name ends it")
        << QByteArray("<b><b></b>") << QByteArray("b{}") << QByteArray();
    QTest::newRow("stray closing tag")
        << QByteArray("<a></a></b>") << QByteArray("a{}") << QByteArray();
    QTest::newRow("stray >") << QByteArray("<a></a> x > <b>") << QByteArray("a{}") << QByteArray();
    // An opening tag without its '>' does not count as an unclosed element.
    QTest::newRow("cut inside the tag")
        << QByteArray("<a></a><b x=1") << QByteArray("a{}") << QByteArray();
    QTest::newRow("walked to the end")
        << QByteArray("<a></a>\n") << QByteArray("a{}") << QByteArray();
}

void TestMarkupReader::unclosedElement()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, walked);
    QFETCH(QByteArray, unclosed);

    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    // The walk has to come first: UnclosedElement is asked about root after NextElement has
    // stopped on it.
    QCOMPARE(Dump(reader, root), walked);
    MarkupElement element;
    QCOMPARE(reader.UnclosedElement(root, element), !unclosed.isEmpty());
    if (!unclosed.isEmpty()) {
        // With no closing tag to bound it, the content of the element runs to the end of the
        // image.
        QCOMPARE(element.ContentEnd(), image.size());
        QCOMPARE(Describe(element) + ": " + Dump(reader, element), unclosed);
    }
}

// Large images: a project's tags are found once, and an image crowded with
// tags (only a hostile one) is searched byte by byte; both walk alike.
void TestMarkupReader::manyTags_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("nested"); // the elements are the children of the first one
    QTest::addColumn<int>("walked");
    QTest::addColumn<QByteArray>("last");

    // A sparse record takes under 60 bytes, most of them plain text, while a dense one takes at
    // most 15 for its two tags. Each case below comes in both densities with matching counts.
    const char* sparse = "<rec id=%1 note=\"the quick brown fox jumps over\"></rec>\n";
    const char* dense = "<r id=%1></r>";
    QTest::newRow("3000 records, sparse")
        << Repeated(sparse, 3000) << false << 3000
        << QByteArray("rec{id=2999;note=the quick brown fox jumps over}");
    QTest::newRow("3000 records, dense")
        << Repeated(dense, 3000) << false << 3000 << QByteArray("r{id=2999}");
    // Numbering starts at 0, so the records up to and including 2000 make 2001.
    QTest::newRow("stray > after record 2000, sparse")
        << Repeated(sparse, 3000, 2000, " > ") << false << 2001
        << QByteArray("rec{id=2000;note=the quick brown fox jumps over}");
    QTest::newRow("stray > after record 2000, dense")
        << Repeated(dense, 3000, 2000, " > ") << false << 2001 << QByteArray("r{id=2000}");
    QTest::newRow("inside one element, sparse")
        << "<all>" + Repeated(sparse, 3000) + "</all>" << true << 3000
        << QByteArray("rec{id=2999;note=the quick brown fox jumps over}");
    QTest::newRow("inside one element, dense")
        << "<all>" + Repeated(dense, 3000) + "</all>" << true << 3000 << QByteArray("r{id=2999}");
    // Record x lacks its closing tag: that of the record after it closes it,
    // and the walk goes on after that.
    QTest::newRow("a closing tag missing, sparse")
        << Repeated(sparse, 1500) + "<rec id=x>" + Repeated(sparse, 1500) << false << 3000
        << QByteArray("rec{id=1499;note=the quick brown fox jumps over}");
    QTest::newRow("a closing tag missing, dense")
        << Repeated(dense, 1500) + "<r id=x>" + Repeated(dense, 1500) << false << 3000
        << QByteArray("r{id=1499}");
}

void TestMarkupReader::manyTags()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, nested);
    QFETCH(int, walked);
    QFETCH(QByteArray, last);

    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    MarkupElement parent;
    if (nested)
        QVERIFY(reader.NextElement(root, parent));
    // This must be a reference: the walk moves the cursor of the chosen element itself.
    MarkupElement& walkedParent = nested ? parent : root;
    int count = 0;
    QByteArray described;
    MarkupElement child;
    while (reader.NextElement(walkedParent, child)) {
        ++count;
        described = Describe(child);
    }
    QCOMPARE(count, walked);
    QCOMPARE(described, last);
}

// A tag that cannot be read as it was written is marked, and what can be
// read is still there.
void TestMarkupReader::damagedTag_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QByteArray>("read");

    // A written &0; ends the value without marking the tag as damaged, unlike the raw NUL bytes
    // further down.
    QTest::newRow("as written") << QByteArray("<a id=5 name=\"x\" v=\"a&0;b\">") << false
                                << QByteArray("a{id=5;name=x;v=a}");
    QTest::newRow("self-closing") << QByteArray("<a id=5 name=\"x\" />") << false
                                  << QByteArray("a{id=5;name=x}");
    QTest::newRow("closing quote missing")
        << QByteArray("<a id=5 name=\"x w=2>") << true << QByteArray("a{id=5}");
    // The quote before Legs closes the name value, leaving "Squat muscle=". What follows is read
    // as an attribute named Legs" which, having no = of its own, takes id=5 as its value.
    QTest::newRow("quote lost: the next value's quote taken for it")
        << QByteArray("<a name=\"Squat muscle=\"Legs\" id=5>") << true
        << QByteArray("a{name=Squat muscle=;Legs\"=id=5}");
    QTest::newRow("opening quote lost")
        << QByteArray("<a name=Squat\" id=5>") << true << QByteArray("a{name=Squat\";id=5}");
    // White space after = is skipped, so the next attribute, = sign included, becomes the value.
    QTest::newRow("value lost: the next attribute taken for it")
        << QByteArray("<a weightComp= CountRepCompl=8>") << true
        << QByteArray("a{weightComp=CountRepCompl=8}");
    QTest::newRow("no value at the end")
        << QByteArray("<a id=5 v=>") << true << QByteArray("a{id=5}");
    QTest::newRow("a name alone") << QByteArray("<a v id=5>") << true << QByteArray("a{v=id=5}");
    // An attribute without a name is kept under an empty name, which Describe shows as "=x".
    QTest::newRow("no name") << QByteArray("<a =\"x\" id=5>") << true << QByteArray("a{=x;id=5}");
    QTest::newRow("raw NUL in a quoted value")
        << QByteArray("<a v=\"x\0y\" id=5>", 16) << true << QByteArray("a{v=x;id=5}");
    QTest::newRow("raw NUL in an unquoted value")
        << QByteArray("<a v=x\0y id=5>", 14) << true << QByteArray("a{v=x;id=5}");
    QTest::newRow("raw NUL between attributes")
        << QByteArray("<a v=1 \0 id=5>", 14) << true << QByteArray("a{v=1;\0=id=5}", 13);
}

void TestMarkupReader::damagedTag()
{
    QFETCH(QByteArray, tag);
    QFETCH(bool, damaged);
    QFETCH(QByteArray, read);

    // The closing tag is added to every row so that NextElement finds a complete element and the
    // test depends on the opening tag alone.
    const QByteArray image = tag + "</a>";
    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    MarkupElement a;
    QVERIFY(reader.NextElement(root, a));
    QCOMPARE(a.IsDamaged(), damaged);
    QCOMPARE(Describe(a), read);
}

void TestMarkupReader::firstAttributeWins()
{
    const QByteArray image = "<a x=\"first\" x=\"second\"></a>";
    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    MarkupElement a;
    QVERIFY(reader.NextElement(root, a));
    QCOMPARE(*a.GetAttrText("x"), QByteArrayView("first"));
    QVERIFY(!a.GetAttrText("X")); // names are case-sensitive
}

void TestMarkupReader::longNamesAndValuesAreCut()
{
    const QByteArray longName(5000, 'n');
    const QByteArray longValue(5000, 'v');
    // These 15000 bytes decode to 3000 ampersands, which shows that the limit of 2047 applies to
    // the decoded text and not to the bytes in the image.
    const QByteArray escaped = QByteArray(3000, 'e').replace("e", "&amp;");
    const QByteArray image = "<a " + longName + "=1 q=\"" + longValue + "\" e=\"" + escaped +
                             "\" u=" + longValue + "></a>";
    const MarkupReader reader(image);
    MarkupElement root = reader.OpenMarkup();
    MarkupElement a;
    QVERIFY(reader.NextElement(root, a));
    // Cutting shortens only what is stored: the reader still skips the full name or value, so all
    // four attributes are found.
    QCOMPARE(a.AttributeCount(), 4);
    QCOMPARE(a.AttributeName(0), QByteArrayView(longName).first(2047));
    QCOMPARE(*a.GetAttrText("q"), QByteArrayView(longValue).first(2047));
    QCOMPARE(*a.GetAttrText("e"), QByteArrayView(QByteArray(2047, '&')));
    QCOMPARE(*a.GetAttrText("u"), QByteArrayView(longValue).first(2047));
}

void TestMarkupReader::neverReadsOutsideTheImage()
{
    // Every prefix of a file is an image of its own, copied into a buffer of
    // exactly its size so that a sanitizer build catches any read past it.
    const QByteArray full = "<A><b v=\"&x4\" w=&amp></b><c id=1/></A><!-->";
    // Both ends are included: n = 0 tests an empty image and n = full.size() the whole one. The
    // lengths between cut through names, quotes, entities and closing tags.
    for (qsizetype n = 0; n <= full.size(); ++n) {
        const std::vector<char> prefix(full.constData(), full.constData() + n);
        const MarkupReader reader(QByteArrayView(prefix.data(), n));
        MarkupElement root = reader.OpenMarkup();
        MarkupElement top;
        while (reader.NextElement(root, top)) {
            // The text is thrown away; the call is there to make the reader go through the
            // children and their attributes.
            Dump(reader, top);
            for (qsizetype i = 0; i < top.AttributeCount(); ++i)
                QVERIFY(top.AttributeValue(i).size() <= n);
        }
    }
}

// The test needs no GUI application. The .moc file is included below because a Q_OBJECT class
// defined in a .cpp file needs its generated code in the same translation unit.
QTEST_GUILESS_MAIN(TestMarkupReader)
#include "tst_markupreader.moc"
