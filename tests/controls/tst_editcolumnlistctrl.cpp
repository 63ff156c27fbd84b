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

private:
    void Click(int row, int column);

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
    QCOMPARE(m_owner.log.mid(1, 1), QStringList{QStringLiteral("end 1 2 101 %1").arg(stored)});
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

QTEST_MAIN(TestEditColumnListCtrl)
#include "tst_editcolumnlistctrl.moc"
