#include "format/markupwalk.h"

#include <QTest>

namespace {

// A list L of records r, each holding parts p; a second list M of records m.
enum Kind
{
    kL,
    kR,
    kP,
    kM,
    kN,
};
constexpr MarkupWalk::Kind kKinds[] = {
    {"L", -1}, {"r", kL}, {"p", kR}, {"M", -1}, {"m", kM},
};

// Writes down what the handler hears: "r1[p2[p] r] " for a record r with id 1
// holding a part p with id 2; a record that was dropped after it began lacks
// its "r] ".
class Trace : public MarkupWalk::Handler
{
public:
    void Begin(int kind, const MarkupElement& element) override
    {
        m_text.append(kKinds[kind].name).append(element.GetAttrText("id").value_or("")).append('[');
    }
    void End(int kind) override { m_text.append(kKinds[kind].name).append("] "); }

    QByteArray Text() const { return m_text.trimmed(); }

private:
    QByteArray m_text;
};

} // namespace

// The walk of a file whose element tree is known: what fits reaches the
// handler, what does not is skipped and counted, and the walk goes on.
class TestMarkupWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walk_data();
    void walk();
};

void TestMarkupWalk::walk_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("heard"); // Begin "name id [", End "name ]"
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("line"); // of the first skipped; 0: none
    QTest::addColumn<int>("cutInside");

    QTest::newRow("whole") << QByteArray(
                                  "<L>\n<r id=1>\n<p id=2></p>\n</r>\n</L>\n<M><m id=3></m></M>\n")
                           << QByteArray("L[r1[p2[p] r] L] M[m3[m] M]") << 0 << 0 << -1;
    QTest::newRow("white space of every kind inside tags")
        << QByteArray("<L\r\n>\r\n<r\tid=1\r\n\t>\r\n</r\r\n>\r\n</L\t>\r\n")
        << QByteArray("L[r1[r] L]") << 0 << 0 << -1;
    QTest::newRow("comments, declarations, a byte order mark")
        << QByteArray("\xEF\xBB\xBF<?x v=1?><L><!-- note --><r id=1></r></L>")
        << QByteArray("L[r1[r] L]") << 0 << 0 << -1;
    QTest::newRow("self-closing records") << QByteArray("<L><r id=1/><r id=2 /></L>")
                                          << QByteArray("L[r1/[r] r2[r] L]") << 0 << 0 << -1;
    // r 1 lacks its closing tag: the next r begins first.
    QTest::newRow("closing tag missing")
        << QByteArray("<L>\n<r id=1>\n<p id=2></p>\n<r id=3></r>\n</L>")
        << QByteArray("L[r1[p2[p] r3[r] L]") << 1 << 4 << -1;
    QTest::newRow("closing tag missing before the parent's")
        << QByteArray("<L>\n<r id=1>\n<p id=2>\n</L>\n<M></M>") << QByteArray("L[r1[p2[L] M[M]")
        << 1 << 4 << -1;
    QTest::newRow("closing tag with a flipped byte")
        << QByteArray("<L>\n<r id=1>\n</s>\n<r id=2></r>\n</L>") << QByteArray("L[r1[r2[r] L]") << 1
        << 3 << -1;
    // Its '>' lost, the closing tag swallows the next record's tag.
    QTest::newRow("closing tag without its >") << QByteArray("<L>\n<r id=1></r\n<r id=2></r>\n</L>")
                                               << QByteArray("L[r1[r2[r] L]") << 1 << 2 << -1;
    QTest::newRow("more than white space in a closing tag")
        << QByteArray("<L>\n<r id=1></r x>\n<r id=2></r>\n</L>") << QByteArray("L[r1[r2[r] L]") << 1
        << 2 << -1;
    // A damaged tag: the record and its parts never reach the handler.
    QTest::newRow("damaged tag")
        << QByteArray("<L>\n<r id=1 name=\"a>\n<p id=2></p>\n</r>\n<r id=3></r>\n</L>")
        << QByteArray("L[r3[r] L]") << 1 << 2 << -1;
    QTest::newRow("damaged self-closing tag") << QByteArray("<L>\n<r id=1 =2/>\n<r id=2/>\n</L>")
                                              << QByteArray("L[r2/[r] L]") << 1 << 2 << -1;
    QTest::newRow("damaged tag of a list counts, its records are read")
        << QByteArray("<L v=\"x>\n<r id=1></r>\n</L>") << QByteArray("L[r1[r] L]") << 1 << 1 << -1;
    QTest::newRow("text between tags") << QByteArray("<L>\n<r id=1></r>\nxyz\n<r id=2></r>\n</L>")
                                       << QByteArray("L[r1[r] r2[r] L]") << 1 << 3 << -1;
    QTest::newRow("a stray >") << QByteArray("<L><r id=1></r> > <r id=2></r></L>")
                               << QByteArray("L[r1[r] r2[r] L]") << 1 << 1 << -1;
    QTest::newRow("NUL bytes after the end")
        << QByteArray("<L></L>\n\0\0\0", 11) << QByteArray("L[L]") << 1 << 2 << -1;
    // One stretch, however many tags it holds; the record after it is read.
    QTest::newRow("unknown elements") << QByteArray("<L>\n<x><y>\n</y></x>\n<r id=1></r>\n</L>")
                                      << QByteArray("L[r1[r] L]") << 1 << 2 << -1;
    QTest::newRow("a part outside its record")
        << QByteArray("<L>\n<p id=1></p>\n<r id=2></r>\n</L>") << QByteArray("L[r2[r] L]") << 1 << 2
        << -1;
    // The list's closing tag damaged: the next list ends it.
    QTest::newRow("list without its closing tag")
        << QByteArray("<L>\n<r id=1></r>\n</Lx>\n<M><m id=2></m></M>")
        << QByteArray("L[r1[r] M[m2[m] M]") << 1 << 3 << -1;
    QTest::newRow("two damaged places")
        << QByteArray("<L>\n<r id=1>\n<r id=2></r>\n<r id=3 =4></r>\n</L>")
        << QByteArray("L[r1[r2[r] L]") << 2 << 3 << -1;
    // Cut off: what is still open is dropped without counting.
    QTest::newRow("cut inside a record")
        << QByteArray("<L>\n<r id=1></r>\n<r id=2>\n<p id=3></p>\n<p id=")
        << QByteArray("L[r1[r] r2[p3[p]") << 0 << 0 << int(kL);
    QTest::newRow("cut inside a list's closing tag")
        << QByteArray("<L>\n<r id=1></r>\n</L") << QByteArray("L[r1[r]") << 0 << 0 << int(kL);
    QTest::newRow("damage before a cut still counts")
        << QByteArray("<L>\n<r id=1></r>\nxyz\n<r id=2>") << QByteArray("L[r1[r] r2[") << 1 << 3
        << int(kL);
    QTest::newRow("cut between lists")
        << QByteArray("<L></L>\n<M") << QByteArray("L[L]") << 1 << 2 << -1;
    QTest::newRow("empty") << QByteArray() << QByteArray() << 0 << 0 << -1;
}

void TestMarkupWalk::walk()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, heard);
    QFETCH(int, skipped);
    QFETCH(int, line);
    QFETCH(int, cutInside);

    Trace trace;
    MarkupWalk walk(kKinds, trace);
    walk.Run(image);
    QCOMPARE(trace.Text(), heard);
    QCOMPARE(walk.SkippedCount(), skipped);
    QCOMPARE(walk.FirstSkippedLine(), line);
    QCOMPARE(walk.CutInside(), cutInside);
}

QTEST_GUILESS_MAIN(TestMarkupWalk)
#include "tst_markupwalk.moc"
