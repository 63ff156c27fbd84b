#include "controls/editcolumnlistctrl.h"
#include "controls/notifyerendedititem.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The owner of the list: logs what it is asked and told, and may refuse.
class Owner : public NotifyerEndEditItem
{
public:
    void EndEditItem(int row, int column, qint64 itemData, QString& text) override
    {
        log << QStringLiteral("end %1 %2 %3 %4").arg(row).arg(column).arg(itemData).arg(text);
    }
    bool CanEditItem(int row, int column, qint64 itemData) override
    {
        log << QStringLiteral("can %1 %2 %3").arg(row).arg(column).arg(itemData);
        return allow;
    }

    QStringList log;
    bool allow = true;
};

} // namespace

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
    void keyWithoutCurrentRowOrRefusedOpensNothing();
    void setsAreEditedWithoutAMouse();

private:
    void Click(int row, int column);
    // F2, the text over the cell's own, Enter. False when no box opened.
    bool EditWithKeys(const QString& text);

    Owner m_owner;
    std::unique_ptr<CEditColumnListCtrl> m_list;
};

void TestEditColumnListCtrl::init()
{
    m_owner = Owner();
    m_list = std::make_unique<CEditColumnListCtrl>(&m_owner, 1);
    m_list->SetColumnTexts({"Set", "Reps", "Weight"});
    for (int i = 0; i < 3; ++i) {
        const int row = m_list->InsertRow(i, QString::number(i), 100 + i);
        m_list->SetCellText(row, 1, QString::number(10 + i));
        m_list->SetCellText(row, 2, QString::number(60 + i));
    }
    m_list->resize(400, 200);
    m_list->show();
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list.get()));
}

void TestEditColumnListCtrl::cleanup()
{
    m_list.reset();
}

void TestEditColumnListCtrl::Click(int row, int column)
{
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                      m_list->CellRect(row, column).center());
}

bool TestEditColumnListCtrl::EditWithKeys(const QString& text)
{
    QTest::keyClick(m_list.get(), Qt::Key_F2);
    QLineEdit* box = m_list->EditBox();
    if (!box)
        return false;
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return true;
}

void TestEditColumnListCtrl::clickOnColumnBelowTheFirstEditableOpensNothing()
{
    Click(1, 0);
    QCOMPARE(m_list->SelectedRow(), 1);
    QCOMPARE(m_list->EditBox(), nullptr);
    QCOMPARE(m_list->EditColumn(), -1);
    QVERIFY(m_owner.log.isEmpty());
}

void TestEditColumnListCtrl::clickOpensTheBoxOnTheCell()
{
    Click(2, 2);
    QCOMPARE(m_owner.log, QStringList{"can 2 2 102"});
    QLineEdit* box = m_list->EditBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("62"));
    QVERIFY(box->hasFocus());
    QCOMPARE(m_list->EditColumn(), 2);
    const QRect cell = m_list->CellRect(2, 2);
    QCOMPARE(box->geometry().left(), cell.left());
    QCOMPARE(box->geometry().top(), cell.top() - 2);
}

void TestEditColumnListCtrl::boxTakesThreeDigitsOnly()
{
    Click(0, 1);
    QLineEdit* box = m_list->EditBox();
    QVERIFY(box);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("1a2-b34"));
    QCOMPARE(box->text(), QStringLiteral("123"));
}

void TestEditColumnListCtrl::endingTheEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // 0: another click ends it
    QTest::addColumn<QString>("stored");

    QTest::newRow("Enter") << "75" << int(Qt::Key_Return) << "75";
    QTest::newRow("Escape stores too") << "80" << int(Qt::Key_Escape) << "80";
    QTest::newRow("emptied box stores 0") << "" << int(Qt::Key_Return) << "0";
    QTest::newRow("click elsewhere") << "5" << 0 << "5";
}

void TestEditColumnListCtrl::endingTheEdit()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, stored);

    Click(1, 2);
    QLineEdit* box = m_list->EditBox();
    QVERIFY(box);
    box->clear();
    QTest::keyClicks(box, typed);
    if (key)
        QTest::keyClick(box, Qt::Key(key));
    else
        Click(0, 0);
    QCOMPARE(m_list->CellText(1, 2), stored);
    // Asked once, told once: a second store would be a second "end".
    QCOMPARE(m_owner.log,
             (QStringList{"can 1 2 101", QStringLiteral("end 1 2 101 %1").arg(stored)}));
    QCOMPARE(m_list->EditColumn(), -1);
    QCOMPARE(m_list->EditBox(), nullptr);
    if (key)
        QCOMPARE(m_list->SelectedRow(), -1); // the edited row is no longer selected
}

void TestEditColumnListCtrl::ownerMayRefuse()
{
    m_owner.allow = false;
    Click(2, 1);
    QCOMPARE(m_owner.log, QStringList{"can 2 1 102"});
    QCOMPARE(m_list->EditBox(), nullptr);
    QCOMPARE(m_list->SelectedRow(), 2);
}

void TestEditColumnListCtrl::rowIsDrawnInTheWindowColourWhileEditing()
{
    const QPoint inSetColumn = m_list->CellRect(1, 0).center() + QPoint(20, 0);
    const QRgb window = m_list->palette().color(QPalette::Base).rgb();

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

void TestEditColumnListCtrl::keyWithoutCurrentRowOrRefusedOpensNothing()
{
    m_list->setFocus();
    QTest::keyClick(m_list.get(), Qt::Key_F2); // no current row yet
    QVERIFY(m_owner.log.isEmpty());
    QCOMPARE(m_list->EditBox(), nullptr);

    m_owner.allow = false;
    m_list->SelectRow(2);
    QTest::keyClick(m_list.get(), Qt::Key_F2);
    QCOMPARE(m_owner.log, QStringList{"can 2 1 102"});
    QCOMPARE(m_list->EditBox(), nullptr);
    QCOMPARE(m_list->SelectedRow(), 2);
}

// The whole road on the keyboard: to a row, open, type, store; then to the
// weight of another row.
void TestEditColumnListCtrl::setsAreEditedWithoutAMouse()
{
    m_list->setFocus();
    QTest::keyClick(m_list.get(), Qt::Key_Down); // the first row, not the second
    QCOMPARE(m_list->SelectedRow(), 0);
    QTest::keyClick(m_list.get(), Qt::Key_Down);
    QCOMPARE(m_list->SelectedRow(), 1);
    QVERIFY(EditWithKeys(QStringLiteral("25")));
    QCOMPARE(m_list->CellText(1, 1), QStringLiteral("25"));
    QVERIFY(m_list->hasFocus());

    QTest::keyClick(m_list.get(), Qt::Key_Down); // the edit left no current row
    QCOMPARE(m_list->SelectedRow(), 0);
    for (int i = 0; i < 3; ++i) // past the last column stays on it
        QTest::keyClick(m_list.get(), Qt::Key_Right);
    QCOMPARE(m_list->SelectedRow(), 0);
    QVERIFY(EditWithKeys(QStringLiteral("90")));
    QCOMPARE(m_owner.log,
             (QStringList{"can 1 1 101", "end 1 1 101 25", "can 0 2 100", "end 0 2 100 90"}));
    QCOMPARE(m_list->CellText(0, 2), QStringLiteral("90"));
}

QTEST_MAIN(TestEditColumnListCtrl)
#include "tst_editcolumnlistctrl.moc"
