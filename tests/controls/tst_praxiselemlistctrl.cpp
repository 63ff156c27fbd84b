/*
 * Checks that clicking one row of a CPraxisElemListCtrl highlights the neighbouring rows with the
 * same item data too, and that the block changes colour when the focus leaves. Colours are read
 * from pixels of the drawn viewport.
 */
#include "controls/praxiselemlistctrl.h"

#include <QLineEdit>
#include <QTest>

class TestPraxisElemListCtrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectingOneSetHighlightsTheWholeEntry();
};

void TestPraxisElemListCtrl::selectingOneSetHighlightsTheWholeEntry()
{
    QWidget window;
    auto* list = new CPraxisElemListCtrl(&window);
    // Exists only to take the focus away from the list later.
    auto* other = new QLineEdit(&window);
    list->SetColumnTexts({"Exercise", "Set"});
    // Entry 7 with three sets, then entry 9 with one.
    const QList<qint64> entries{7, 7, 7, 9};
    for (int i = 0; i < entries.size(); ++i) {
        list->InsertRow(i, QStringLiteral("x"), entries.at(i));
        list->SetCellText(i, 1, QString::number(i));
    }
    list->setGeometry(0, 0, 300, 200);
    other->setGeometry(0, 210, 100, 20);
    window.resize(300, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QPalette& palette = list->palette();
    // Grabs the viewport anew at each call, so it sees the present state; the offset keeps the
    // point clear of the short text.
    const auto colourOf = [list](int row) {
        const QPoint point = list->CellRect(row, 1).center() + QPoint(30, 0);
        return list->viewport()->grab().toImage().pixel(point);
    };

    QCOMPARE(list->GetSelectedData(), -1);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(colourOf(row), palette.color(QPalette::Base).rgb());

    list->setFocus();
    // Row 1 is the middle of entry 7, so the highlight must spread both up and down.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(1, 0).center());
    QCOMPARE(list->GetSelectedData(), 7);
    const QRgb focused = palette.color(QPalette::Active, QPalette::Highlight).rgb();
    for (int row = 0; row < 3; ++row)
        QCOMPARE(colourOf(row), focused);
    QCOMPARE(colourOf(3), palette.color(QPalette::Base).rgb());

    other->setFocus(); // the block is repainted in the unfocused colour
    QTRY_VERIFY(!list->hasFocus());
    for (int row = 0; row < 3; ++row)
        QCOMPARE(colourOf(row), palette.color(QPalette::Dark).rgb());
}

QTEST_MAIN(TestPraxisElemListCtrl)
#include "tst_praxiselemlistctrl.moc"
