/*
 * Checks that the edit boxes report to their NotifyServer when they lose the focus, and that
 * FitTextToWidth shortens text correctly. Server stands in for a tab controller and notes the
 * field numbers in the order they arrive, so a test sees both which boxes committed and how often.
 * Keys are sent to real, shown widgets, because the commits depend on focus moving.
 */
#include "controls/fittexttowidth.h"
#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "controls/notifyserver.h"

#include <QTest>
#include <QVBoxLayout>

namespace {

class Server : public NotifyServer
{
public:
    void Notify(int field) override { fields << field; }
    QList<int> fields;
};

} // namespace

class TestEditBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterLeavesTheLineBoxAndCommits();
    void enterInTheDescriptionAddsALineBreak();
    void tabbingThroughCommitsEveryBox();
    void fitTextToWidth_data();
    void fitTextToWidth();
};

void TestEditBoxes::enterLeavesTheLineBoxAndCommits()
{
    Server server;
    QWidget pane;
    auto* name = new CMyEdit(&server, FIELD_PRAXIS_NAME, &pane);
    QList<int> entered;
    QObject::connect(name, &CMyEdit::focusEntered, [&entered](int f) { entered << f; });
    pane.show();
    // A box gets the keyboard focus only in an active window; without the wait the focus checks
    // could fail.
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    name->setFocus();
    QCOMPARE(entered, QList<int>{FIELD_PRAXIS_NAME});
    QTest::keyClicks(name, QStringLiteral("Squat"));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!name->hasFocus());
    // Exactly one entry: Enter and the loss of focus it causes must not commit the field twice.
    QCOMPARE(server.fields, QList<int>{FIELD_PRAXIS_NAME});
    QCOMPARE(name->text(), QStringLiteral("Squat"));
}

void TestEditBoxes::enterInTheDescriptionAddsALineBreak()
{
    Server server;
    QWidget pane;
    auto* descr = new CMyRichEditCtrl(&server, FIELD_PRAXIS_DESCR, &pane);
    pane.show();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    descr->setFocus();
    QTest::keyClicks(descr, QStringLiteral("one"));
    QTest::keyClick(descr, Qt::Key_Return);
    QTest::keyClicks(descr, QStringLiteral("two"));
    QVERIFY(descr->hasFocus());
    QCOMPARE(descr->toPlainText(), QStringLiteral("one\ntwo"));
    // The box still has the focus, so nothing is committed yet.
    QVERIFY(server.fields.isEmpty());
}

void TestEditBoxes::tabbingThroughCommitsEveryBox()
{
    Server server;
    QWidget pane;
    auto* layout = new QVBoxLayout(&pane);
    auto* name = new CMyEdit(&server, FIELD_PRAXIS_NAME);
    auto* muscle = new CMyEdit(&server, FIELD_PRAXIS_MUSCLE);
    auto* descr = new CMyRichEditCtrl(&server, FIELD_PRAXIS_DESCR);
    auto* last = new QLineEdit;
    // The layout makes pane the parent of the boxes, and the order they are added in is the order
    // Tab visits them.
    for (QWidget* w : std::initializer_list<QWidget*>{name, muscle, descr, last})
        layout->addWidget(w);
    pane.show();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    name->setFocus();
    // Three Tabs lead over four boxes. The focus widget is asked for anew each time, so each key
    // goes to the box reached by the one before; the description must let Tab through instead of
    // typing it.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(last->hasFocus());
    QCOMPARE(server.fields,
             (QList<int>{FIELD_PRAXIS_NAME, FIELD_PRAXIS_MUSCLE, FIELD_PRAXIS_DESCR}));
}

void TestEditBoxes::fitTextToWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("expected"); // "*" = the longest beginning that fits, then "..."

    // The margin of 6 alone exceeds the width of 0, yet empty text gets no dots.
    QTest::newRow("empty") << "" << 0 << 6 << "";
    QTest::newRow("fits") << "Squat" << 500 << 6 << "Squat";
    QTest::newRow("too long") << "Barbell back squat with pause" << 80 << 6 << "*";
    // One character is kept even where it cannot fit, so the result may be wider than the space
    // given.
    QTest::newRow("single character that does not fit") << "W" << 1 << 6 << "W...";
    QTest::newRow("nothing fits keeps one character") << "Squat" << 3 << 2 << "S...";
}

void TestEditBoxes::fitTextToWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, margin);
    QFETCH(QString, expected);

    const QFontMetrics metrics(QFont(QStringLiteral("Sans"), 10));
    const QString fitted = FitTextToWidth(metrics, text, width, margin);
    // Where the cut falls depends on the font's metrics, so rows marked "*" are checked by the
    // rules below instead of a fixed text.
    if (expected != QLatin1String("*")) {
        QCOMPARE(fitted, expected);
        return;
    }
    QVERIFY(fitted.endsWith(QLatin1String("...")));
    const QString kept = fitted.chopped(3);
    QVERIFY(text.startsWith(kept));
    QVERIFY(margin + metrics.horizontalAdvance(fitted) <= width);
    // One character more must overflow, which proves the cut is the latest possible: had "Barbell"
    // been kept, "Barbell ..." would have to be too wide.
    const QString oneMore = text.left(kept.size() + 1) + QLatin1String("...");
    QVERIFY(margin + metrics.horizontalAdvance(oneMore) > width);
}

QTEST_MAIN(TestEditBoxes)
#include "tst_editboxes.moc"
