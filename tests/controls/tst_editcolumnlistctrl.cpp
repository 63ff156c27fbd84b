/*
 * Checks a list widget whose cells are edited in place, by sending it mouse and key events and
 * then comparing its selection, edit box, cell texts and current cell with what is expected. A
 * recording owner stands behind the list, so its log shows which edits were requested and which
 * were reported as finished. Every test starts from the same freshly built four-row list in an
 * active window. The keyboard tests depend on that window, because keys are sent to whichever
 * widget holds the focus.
 */
#include "controls/editcolumnlistctrl.h"
#include "controls/notifyerendedititem.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// The owner of the list: logs what it is asked and told, and may refuse.
class Owner : public NotifyerEndEditItem
{
public:
    // Leaves text as it came, so the cell keeps what the list passed in. That text is already
    // final here: an emptied box is logged as "end 1 2 101 0".
    void EndEditItem(int row, int column, qint64 itemData, QString& text) override
    {
        log << QStringLiteral("end %1 %2 %3 %4").arg(row).arg(column).arg(itemData).arg(text);
    }
    // Logs before answering, so a refused edit still leaves its "can" entry.
    bool CanEditItem(int row, int column, qint64 itemData) override
    {
        log << QStringLiteral("can %1 %2 %3").arg(row).arg(column).arg(itemData);
        return allow;
    }
    // Not logged, so the exact log comparisons don't depend on how often the list asks this.
    bool IsEditableRow(int row, qint64 /*itemData*/) const override
    {
        return !fixedRows.contains(row);
    }

    QStringList log;
    bool allow = true;
    // Holds row indexes, not item data: 1 means the row whose data is 101.
    QList<int> fixedRows; // rows that hold nothing to edit
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the test
// of the same name, and init and cleanup run around every row.
class TestEditColumnListCtrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickOnColumnBelowTheFirstEditableOpensNothing();
    void clickOpensTheBoxOnTheCell();
    void boxTakesThreeDigitsOnly();
    void endingTheEdit_data();
    void endingTheEdit();
    void ownerMayRefuse();
    void rowIsDrawnInTheWindowColourWhileEditing();
    void keyOpensTheEditOnTheCurrentRow_data();
    void keyOpensTheEditOnTheCurrentRow();
    void refusedOrEmptyOpensNothing();
    void keyboardWalk_data();
    void keyboardWalk();
    void currentCellIsFramedAndItsHeaderMarked();

private:
    void Click(int row, int column);
    // Keys as a user presses them: each to the widget that has the focus then.
    static void Press(const QString& keys);
    QString Current() const;

    // Declared before m_list and so destroyed after it, because the list is given a pointer to
    // this object.
    Owner m_owner;
    std::unique_ptr<CEditColumnListCtrl> m_list;
};

void TestEditColumnListCtrl::init()
{
    // Assigning a new value clears the log, the refusal and the fixed rows left by the previous
    // test.
    m_owner = Owner();
    // The 1 is the first column that can be edited; column 0 only selects.
    m_list = std::make_unique<CEditColumnListCtrl>(&m_owner, 1);
    m_list->SetColumnTexts({"Set", "Reps", "Weight"});
    // Row 2, for example, gets the texts "2", "12" and "62" and the item data 102. The expected
    // logs and cell texts below rest on these numbers.
    for (int i = 0; i < 4; ++i) {
        const int row = m_list->InsertRow(i, QString::number(i), 100 + i);
        m_list->SetCellText(row, 1, QString::number(10 + i));
        m_list->SetCellText(row, 2, QString::number(60 + i));
    }
    m_list->resize(400, 200);
    m_list->show();
    m_list->activateWindow();
    // Focus checks need an active window. If this fails, Qt Test skips the test function instead
    // of running it without focus.
    QVERIFY(QTest::qWaitForWindowActive(m_list.get()));
}

void TestEditColumnListCtrl::cleanup()
{
    m_list.reset();
}

void TestEditColumnListCtrl::Click(int row, int column)
{
    // Mouse events of an item view go to its viewport, so the cell's rectangle is used in viewport
    // coordinates.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                      m_list->CellRect(row, column).center());
}

void TestEditColumnListCtrl::clickOnColumnBelowTheFirstEditableOpensNothing()
{
    Click(1, 0);
    QCOMPARE(m_list->SelectedRow(), 1);
    QCOMPARE(m_list->EditBox(), nullptr);
    QCOMPARE(m_list->EditColumn(), -1);
    // The owner isn't even asked about a column that can't be edited.
    QVERIFY(m_owner.log.isEmpty());
}

void TestEditColumnListCtrl::clickOpensTheBoxOnTheCell()
{
    Click(2, 2);
    // Row 2, column 2, item data 102. No "end" entry yet, since the box is still open.
    QCOMPARE(m_owner.log, QStringList{"can 2 2 102"});
    QLineEdit* box = m_list->EditBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("62"));
    QVERIFY(box->hasFocus());
    QCOMPARE(m_list->EditColumn(), 2);
    const QRect cell = m_list->CellRect(2, 2);
    QCOMPARE(box->geometry().left(), cell.left());
    // The box starts two pixels above the cell but shares its left edge.
    QCOMPARE(box->geometry().top(), cell.top() - 2);
}

void TestEditColumnListCtrl::boxTakesThreeDigitsOnly()
{
    Click(0, 1);
    QLineEdit* box = m_list->EditBox();
    QVERIFY(box);
    box->clear();
    // The letters and the dash are rejected, 1, 2 and 3 are taken, and 4 is dropped because the
    // box is full.
    QTest::keyClicks(box, QStringLiteral("1a2-b34"));
    QCOMPARE(box->text(), QStringLiteral("123"));
}

void TestEditColumnListCtrl::endingTheEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // 0: another click ends it
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("told");

    QTest::newRow("Enter") << "75" << int(Qt::Key_Return) << "75" << true;
    // "61" is the text init gave row 1, column 2.
    QTest::newRow("Escape stores nothing") << "80" << int(Qt::Key_Escape) << "61" << false;
    QTest::newRow("emptied box stores 0") << "" << int(Qt::Key_Return) << "0" << true;
    QTest::newRow("click elsewhere") << "5" << 0 << "5" << true;
}

void TestEditColumnListCtrl::endingTheEdit()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, stored);
    QFETCH(bool, told);

    Click(1, 2);
    QLineEdit* box = m_list->EditBox();
    QVERIFY(box);
    // The box opens holding "61". In the row that types nothing, this call alone is what empties
    // it.
    box->clear();
    QTest::keyClicks(box, typed);
    // The other click lands in column 0, which opens no edit, so no second "can" entry joins the
    // log.
    if (key)
        QTest::keyClick(box, Qt::Key(key));
    else
        Click(0, 0);
    QCOMPARE(m_list->CellText(1, 2), stored);
    // Asked once, told once: a second store would be a second "end".
    QStringList log{"can 1 2 101"};
    if (told)
        log << QStringLiteral("end 1 2 101 %1").arg(stored);
    QCOMPARE(m_owner.log, log);
    QCOMPARE(m_list->EditColumn(), -1);
    QCOMPARE(m_list->EditBox(), nullptr);
    if (key == Qt::Key_Escape)
        QCOMPARE(Current(), QStringLiteral("1,2")); // the cell stays current, nothing else
}

void TestEditColumnListCtrl::ownerMayRefuse()
{
    m_owner.allow = false;
    Click(2, 1);
    QCOMPARE(m_owner.log, QStringList{"can 2 1 102"});
    QCOMPARE(m_list->EditBox(), nullptr);
    // A refusal stops the edit, not the selection.
    QCOMPARE(m_list->SelectedRow(), 2);
}

void TestEditColumnListCtrl::rowIsDrawnInTheWindowColourWhileEditing()
{
    // Twenty pixels off the centre, so the sampled pixel shows the background and not the short
    // text "1".
    const QPoint inSetColumn = m_list->CellRect(1, 0).center() + QPoint(20, 0);
    const QRgb window = m_list->palette().color(QPalette::Base).rgb();

    // The highlighted state is captured first, to prove that the later colour change comes from
    // the open box.
    Click(1, 0); // selected, focused, no edit
    QImage shot = m_list->viewport()->grab().toImage();
    QCOMPARE(shot.pixel(inSetColumn),
             m_list->palette().color(QPalette::Active, QPalette::Highlight).rgb());

    Click(1, 1); // the same row, now with a box open on another cell
    QVERIFY(m_list->EditBox());
    m_list->EditBox()->setText(QString()); // leave the cell's own text out of the picture
    shot = m_list->viewport()->grab().toImage();
    QCOMPARE(shot.pixel(inSetColumn), window);
}

void TestEditColumnListCtrl::keyOpensTheEditOnTheCurrentRow_data()
{
    QTest::addColumn<int>("currentColumn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("editColumn");
    QTest::addColumn<QString>("boxText");

    // Column 0 can't be edited, so the key falls back to column 1, whose text in row 1 is "11".
    QTest::newRow("F2 on a column never edited") << 0 << int(Qt::Key_F2) << 1 << "11";
    QTest::newRow("Enter on a column never edited") << 0 << int(Qt::Key_Return) << 1 << "11";
    QTest::newRow("F2 on the weight") << 2 << int(Qt::Key_F2) << 2 << "61";
    QTest::newRow("keypad Enter on the reps") << 1 << int(Qt::Key_Enter) << 1 << "11";
}

void TestEditColumnListCtrl::keyOpensTheEditOnTheCurrentRow()
{
    QFETCH(int, currentColumn);
    QFETCH(int, key);
    QFETCH(int, editColumn);
    QFETCH(QString, boxText);

    // Focus comes first because gaining it can itself make the first cell current; the next line
    // then moves to row 1. A click would not do, as it opens the edit by itself.
    m_list->setFocus();
    m_list->setCurrentItem(m_list->topLevelItem(1), currentColumn);
    QTest::keyClick(m_list.get(), Qt::Key(key));
    QCOMPARE(m_owner.log, QStringList{QStringLiteral("can 1 %1 101").arg(editColumn)});
    QCOMPARE(m_list->EditColumn(), editColumn);
    QLineEdit* box = m_list->EditBox();
    QVERIFY(box);
    QCOMPARE(box->text(), boxText);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->geometry().left(), m_list->CellRect(1, editColumn).left());
}

void TestEditColumnListCtrl::refusedOrEmptyOpensNothing()
{
    m_owner.allow = false;
    m_list->SelectRow(2);
    m_list->setFocus();
    QTest::keyClick(m_list.get(), Qt::Key_F2);
    // SelectRow names no column, so F2 asks for the first editable one, column 1.
    QCOMPARE(m_owner.log, QStringList{"can 2 1 102"});
    QCOMPARE(m_list->EditBox(), nullptr);
    QCOMPARE(m_list->SelectedRow(), 2);

    // Refusal is still on, so the empty log below shows that an empty list doesn't ask at all.
    m_owner.log.clear();
    m_list->DeleteAllRows();
    QTest::keyClick(m_list.get(), Qt::Key_F2);
    QTest::keyClick(m_list.get(), Qt::Key_5);
    QTest::keyClick(m_list.get(), Qt::Key_Down);
    QVERIFY(m_owner.log.isEmpty());
    QCOMPARE(m_list->EditBox(), nullptr);
}

void TestEditColumnListCtrl::Press(const QString& keys)
{
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
        // Looked up again for every key, since opening an edit moves the focus to the box and
        // ending it moves the focus back. A failed check here leaves only Press; the calling test
        // goes on.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        static const QMap<QString, Qt::Key> named{
            {"Up", Qt::Key_Up},        {"Down", Qt::Key_Down},       {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right},  {"Home", Qt::Key_Home},       {"End", Qt::Key_End},
            {"Enter", Qt::Key_Return}, {"Tab", Qt::Key_Tab},         {"Esc", Qt::Key_Escape},
            {"F2", Qt::Key_F2},        {"Backtab", Qt::Key_Backtab}, {"Space", Qt::Key_Space}};
        // A word missing from the map is typed character by character. In "85" the 8 goes to the
        // list and opens the box, and the 5 then goes to the box.
        if (named.contains(key))
            QTest::keyClick(focus, named.value(key),
                            key == "Backtab" ? Qt::ShiftModifier : Qt::NoModifier);
        else
            for (const QChar digit : key) // one key each, to where the focus is now
                QTest::keyClicks(QApplication::focusWidget(), QString(digit));
    }
}

// "row,column" of the current cell, or "none".
QString TestEditColumnListCtrl::Current() const
{
    if (m_list->CurrentRow() < 0)
        return QStringLiteral("none");
    return QStringLiteral("%1,%2").arg(m_list->CurrentRow()).arg(m_list->CurrentColumn());
}

// Rows 0..3 hold reps 10..13 and weights 60..63; column 0 is never edited.
void TestEditColumnListCtrl::keyboardWalk_data()
{
    QTest::addColumn<QList<int>>("fixedRows");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("cells"); // reps/weight of every row afterwards

    const QStringList untouched{"10/60", "11/61", "12/62", "13/63"};
    QTest::newRow("the focus makes the first cell current") << QList<int>() << ""
                                                            << "0,1" << untouched;
    // Up stays on row 0, five Downs stop at row 3, and the last Up gives row 2.
    QTest::newRow("Up and Down stop at the ends")
        << QList<int>() << "Up Down Down Down Down Down Up"
        << "2,1" << untouched;
    // Right stops at column 2 and Left stops at column 1, never reaching column 0.
    QTest::newRow("Left and Right move one editable column")
        << QList<int>() << "Right Right Right Left Left Left"
        << "0,1" << untouched;
    // Only rows 1 and 3 remain: End reaches 3, Up skips 2, and Home stays on 1 because row 0 is
    // passed over.
    QTest::newRow("rows that cannot be edited are passed over")
        << QList<int>{0, 2} << "Down End Up Home"
        << "1,1" << untouched;
    QTest::newRow("a digit replaces the text, Enter goes to the next set")
        << QList<int>() << "7 Enter 85 Enter"
        << "2,1" << QStringList{"7/60", "85/61", "12/62", "13/63"};
    QTest::newRow("Enter on the last set stays on it")
        << QList<int>() << "End Right 99 Enter"
        << "3,2" << QStringList{"10/60", "11/61", "12/62", "13/99"};
    // 5 goes to row 0's reps, 50 to its weight, 6 to row 1's reps; Backtab stores the 6 and
    // returns to row 0's weight.
    QTest::newRow("Tab walks in reading order, Shift+Tab back")
        << QList<int>() << "5 Tab 50 Tab 6 Backtab"
        << "0,2" << QStringList{"5/50", "6/61", "12/62", "13/63"};
    QTest::newRow("Enter passes over a set that cannot be edited")
        << QList<int>{1} << "7 Enter 8 Enter"
        << "3,1" << QStringList{"7/60", "11/61", "8/62", "13/63"};
    // End already lands on row 2, the last editable one, so Enter stores 9 and has nowhere to go.
    QTest::newRow("Enter before a last set that cannot be edited stays")
        << QList<int>{3} << "End 9 Enter"
        << "2,1" << QStringList{"10/60", "11/61", "9/62", "13/63"};
    QTest::newRow("Tab passes over a set that cannot be edited")
        << QList<int>{1} << "Right 1 Tab"
        << "2,1" << QStringList{"10/1", "11/61", "12/62", "13/63"};
    // Because "11" is selected, 4 replaces it instead of being added to it.
    QTest::newRow("Enter opens the cell with its text, selected")
        << QList<int>() << "Down Enter 4 Enter"
        << "2,1" << QStringList{"10/60", "4/61", "12/62", "13/63"};
    QTest::newRow("Escape stores nothing and stays") << QList<int>() << "Down 33 Esc"
                                                     << "1,1" << untouched;
    // Right and Down lead to row 1's weight, so row 0 keeps 60. The three values fill rows 1 to 3,
    // and the last Enter stays.
    QTest::newRow("Down, Enter, type: the second set, not the first")
        << QList<int>() << "Right Down 100 Enter 105 Enter 110 Enter"
        << "3,2" << QStringList{"10/60", "11/100", "12/105", "13/110"};
}

// Keys alone: the current cell is never lost, and a value lands where the
// current cell was.
void TestEditColumnListCtrl::keyboardWalk()
{
    QFETCH(QList<int>, fixedRows);
    QFETCH(QString, keys);
    QFETCH(QString, current);
    QFETCH(QStringList, cells);

    // Must be set before the focus arrives, as that already picks the first current cell.
    m_owner.fixedRows = fixedRows;
    m_list->setFocus();
    QVERIFY(m_list->hasFocus());
    Press(keys);
    QCOMPARE(m_list->EditBox(), nullptr);
    QCOMPARE(Current(), current);
    // The focus has to be back on the list after an edit, or the next key would miss it.
    QVERIFY(m_list->hasFocus());
    QStringList shown;
    for (int row = 0; row < m_list->RowCount(); ++row)
        shown << m_list->CellText(row, 1) + u'/' + m_list->CellText(row, 2);
    QCOMPARE(shown, cells);
}

void TestEditColumnListCtrl::currentCellIsFramedAndItsHeaderMarked()
{
    m_list->setFocus();
    // Focus starts at 0,1; Down gives 1,1 and Right gives 1,2.
    Press(QStringLiteral("Down Right"));
    QCOMPARE(Current(), QStringLiteral("1,2"));
    QVERIFY(m_list->headerItem()->font(2).underline());
    QVERIFY(!m_list->headerItem()->font(1).underline());

    // The frame is drawn in the highlighted text's colour at the cell's edge;
    // the cell beside it has none.
    const QImage shot = m_list->viewport()->grab().toImage();
    const QRgb frame = m_list->palette().color(QPalette::Active, QPalette::HighlightedText).rgb();
    const QRect weight = m_list->CellRect(1, 2);
    const QRect reps = m_list->CellRect(1, 1);
    // Samples one pixel inside the left edge, then one inside the top edge. The reps cell checked
    // afterwards is in the same row, so the frame belongs to the cell and not to the row.
    QCOMPARE(shot.pixel(weight.left() + 1, weight.center().y()), frame);
    QCOMPARE(shot.pixel(weight.center().x(), weight.top() + 1), frame);
    QVERIFY(shot.pixel(reps.center().x(), reps.top() + 1) != frame);

    Press(QStringLiteral("Left"));
    QVERIFY(m_list->headerItem()->font(1).underline());
    QVERIFY(!m_list->headerItem()->font(2).underline());
}

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_MAIN(TestEditColumnListCtrl)
#include "tst_editcolumnlistctrl.moc"
