#include "guitest.h"
#include "lang/langdictionary.h"
#include "scriptedprompts.h"
#include "tabs/programs/programdayslistbox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalSpy>

namespace {

// Colours given to the list, so that every cell can be told by its pixels.
const QColor kBase(255, 255, 255);
const QColor kGrey(192, 192, 192);
const QColor kWorkspace(10, 20, 30); // the current day's label cell
const QColor kLit(250, 0, 0);        // outer line of a sunken edge
const QColor kHalfLit(0, 250, 0);    // inner line of a sunken edge
const QColor kText(0, 0, 255);

const QStringList kChoices{"Relax", "Squats", "Rows", "Dips"};

QColor Pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Whether any pixel of the area is neither of the two colours (some text is there).
bool HasInk(const QImage& image, const QRect& area, const QColor& ground)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Pixel(image, x, y) != ground)
                return true;
        }
    }
    return false;
}

} // namespace

// The days list on its own, 300 x 150 pixels without a frame, so its
// boundary starts at x = 150; three days: Relax, Rows, Squats.
class TestProgramDaysListBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rowsAreDrawnInTwoCells();
    void pressNearTheBoundary_data();
    void pressNearTheBoundary();
    void dragMovesTheBoundary();
    void draggedBoundaryStaysInside_data();
    void draggedBoundaryStaysInside();
    void clickBelowTheLastDayMakesNoneCurrent();
    void choiceGoesToTheOwner();
    void keysMoveTheCurrentDay();
    void keysOpenAndCloseTheChoiceBox();
    void ctrlArrowsAskToMove();
    void emptyingKeepsTheBoundary();
    void relabelFollowsTheLanguage();
    void currentDayIsScrolledIntoView();

private:
    void ClickAt(int x, int y);
    void Drag(int fromX, int toX);
    QImage Shot() { return m_list->viewport()->grab().toImage(); }
    QComboBox* Choice() const { return m_list->ChoiceBox(); }

    std::unique_ptr<CLangDictionary> m_dictionary;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CProgramDaysListBox> m_list;
    QStringList m_asked; // "day choice" of every choice handed to the owner
    bool m_accept = true;
};

void TestProgramDaysListBox::initTestCase()
{
    m_dictionary = std::make_unique<CLangDictionary>();
    m_dictionary->LoadDefaults();
}

void TestProgramDaysListBox::init()
{
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_asked.clear();
    m_accept = true;
    m_list = std::make_unique<CProgramDaysListBox>();
    m_list->setFrameShape(QFrame::NoFrame);
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, kBase);
    palette.setColor(QPalette::Dark, kWorkspace);
    palette.setColor(QPalette::Light, kLit);
    palette.setColor(QPalette::Midlight, kHalfLit);
    palette.setColor(QPalette::Text, kText);
    m_list->setPalette(palette);
    m_list->SetChoiceHandler([this](int day, int choice) {
        m_asked << QStringLiteral("%1 %2").arg(day).arg(choice);
        return m_accept;
    });
    m_list->AddItem(QStringLiteral("1 day"), 0, kChoices);
    m_list->AddItem(QStringLiteral("2 day"), 2, kChoices);
    m_list->AddItem(QStringLiteral("3 day"), 1, kChoices);
    m_list->resize(300, 150);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowActive(m_list.get()));
}

void TestProgramDaysListBox::cleanup()
{
    m_list.reset();
    const QString left = m_prompts->Unfinished();
    m_prompts.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestProgramDaysListBox::ClickAt(int x, int y)
{
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(x, y));
}

void TestProgramDaysListBox::Drag(int fromX, int toX)
{
    QTest::mousePress(m_list->viewport(), Qt::LeftButton, {}, QPoint(fromX, 30));
    QTest::mouseMove(m_list->viewport(), QPoint(toX, 30));
    QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, {}, QPoint(toX, 30));
}

// Label cell x 0..148 (grey, its last two columns and rows the sunken edge),
// x 149 the list's ground, the choice cell from x 150 unfilled with the edge
// along its bottom; rows 20 pixels high.
void TestProgramDaysListBox::rowsAreDrawnInTwoCells()
{
    QCOMPARE(m_list->Divider(), 150);
    QCOMPARE(m_list->RowRect(1), QRect(0, 20, 300, 20));
    const QImage shot = Shot();
    QCOMPARE(Pixel(shot, 100, 1), kGrey);
    QCOMPARE(Pixel(shot, 146, 10), kGrey);
    QCOMPARE(Pixel(shot, 147, 10), kHalfLit);
    QCOMPARE(Pixel(shot, 148, 10), kLit);
    QCOMPARE(Pixel(shot, 149, 10), kBase);
    QCOMPARE(Pixel(shot, 100, 17), kGrey);
    QCOMPARE(Pixel(shot, 100, 18), kHalfLit);
    QCOMPARE(Pixel(shot, 100, 19), kLit);
    QCOMPARE(Pixel(shot, 100, 20), kGrey); // the second day
    QCOMPARE(Pixel(shot, 290, 10), kBase);
    QCOMPARE(Pixel(shot, 290, 18), kHalfLit);
    QCOMPARE(Pixel(shot, 290, 19), kLit);
    QCOMPARE(Pixel(shot, 100, 59), kLit); // the third and last day
    QCOMPARE(Pixel(shot, 100, 60), kBase);
    // The label and the chosen entry are written into their cells.
    QVERIFY(HasInk(shot, QRect(3, 3, 60, 14), kGrey));
    QVERIFY(HasInk(shot, QRect(153, 23, 60, 14), kBase));
    QCOMPARE(m_list->Label(1), QStringLiteral("2 day"));
    QCOMPARE(m_list->ChoiceText(1), QStringLiteral("Rows"));

    // A click on the second day makes it current: its label cell is darker.
    ClickAt(60, 30);
    QCOMPARE(m_list->CurrentDay(), 1);
    const QImage current = Shot();
    QCOMPARE(Pixel(current, 100, 21), kWorkspace);
    QCOMPARE(Pixel(current, 100, 1), kGrey);
    QCOMPARE(Pixel(current, 100, 41), kGrey);
}

void TestProgramDaysListBox::pressNearTheBoundary_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("grabs");
    QTest::newRow("5 left") << 145 << true;
    QTest::newRow("on it") << 150 << true;
    QTest::newRow("5 right") << 155 << true;
    QTest::newRow("6 left") << 144 << false;
    QTest::newRow("6 right") << 156 << false;
}

void TestProgramDaysListBox::pressNearTheBoundary()
{
    QFETCH(int, x);
    QFETCH(bool, grabs);
    QSignalSpy changed(m_list.get(), &CProgramDaysListBox::currentChanged);
    QTest::mouseMove(m_list->viewport(), QPoint(x, 30));
    QCOMPARE(m_list->viewport()->cursor().shape(), grabs ? Qt::SplitHCursor : Qt::ArrowCursor);
    QTest::mousePress(m_list->viewport(), Qt::LeftButton, {}, QPoint(x, 30));
    QCOMPARE(m_list->IsDragging(), grabs);
    QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, {}, QPoint(x, 30));
    QVERIFY(!m_list->IsDragging());
    if (grabs) {
        QCOMPARE(m_list->CurrentDay(), -1);
        QVERIFY(!m_list->IsChoiceOpen());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_list->Divider(), x);
    } else {
        QCOMPARE(m_list->CurrentDay(), 1);
        QVERIFY(m_list->IsChoiceOpen());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_list->Divider(), 150);
    }
}

void TestProgramDaysListBox::dragMovesTheBoundary()
{
    ClickAt(60, 10); // day 1 current, its choice box open
    QVERIFY(m_list->IsChoiceOpen());
    QTest::mousePress(m_list->viewport(), Qt::LeftButton, {}, QPoint(152, 30));
    QVERIFY(!m_list->IsChoiceOpen()); // closed while the boundary moves
    QTest::mouseMove(m_list->viewport(), QPoint(100, 30));
    // The line under the mouse inverts the ground below the last day.
    const QImage dragging = Shot();
    QCOMPARE(Pixel(dragging, 100, 100), QColor(0, 0, 0));
    QCOMPARE(Pixel(dragging, 101, 100), kBase);
    QCOMPARE(Pixel(dragging, 150, 100), kBase);
    QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, {}, QPoint(40, 30));
    QCOMPARE(m_list->Divider(), 40);
    QCOMPARE(m_list->CurrentDay(), 0); // the drag picked no day
    const QImage moved = Shot();
    QCOMPARE(Pixel(moved, 20, 21), kGrey);
    QCOMPARE(Pixel(moved, 37, 30), kHalfLit);
    QCOMPARE(Pixel(moved, 38, 30), kLit);
    QCOMPARE(Pixel(moved, 39, 30), kBase);
    QCOMPARE(Pixel(moved, 100, 30), kBase);
    QCOMPARE(Pixel(moved, 100, 100), kBase); // no line left behind

    // The choice box now opens over the moved boundary.
    ClickAt(20, 50);
    QCOMPARE(Choice()->geometry(), QRect(40, 40, 260, 20));
}

void TestProgramDaysListBox::draggedBoundaryStaysInside_data()
{
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("divider");
    QTest::newRow("far left") << -50 << 10;
    QTest::newRow("at the margin") << 10 << 10;
    QTest::newRow("in the margin") << 5 << 10;
    QTest::newRow("right margin") << 295 << 290;
    QTest::newRow("far right") << 400 << 290;
}

// The mouse cannot leave the list narrowed by 10 pixels on either side while
// the boundary is dragged.
void TestProgramDaysListBox::draggedBoundaryStaysInside()
{
    QFETCH(int, to);
    QFETCH(int, divider);
    QTest::mousePress(m_list->viewport(), Qt::LeftButton, {}, QPoint(150, 30));
    QTest::mouseMove(m_list->viewport(), QPoint(to, 30));
    if (to != divider)
        QCOMPARE(m_list->viewport()->mapFromGlobal(QCursor::pos()), QPoint(divider, 30));
    QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, {}, QPoint(to, 30));
    QCOMPARE(m_list->Divider(), divider);
}

void TestProgramDaysListBox::clickBelowTheLastDayMakesNoneCurrent()
{
    ClickAt(60, 30);
    QCOMPARE(m_list->CurrentDay(), 1);
    QSignalSpy changed(m_list.get(), &CProgramDaysListBox::currentChanged);
    ClickAt(60, 61);
    QCOMPARE(m_list->CurrentDay(), -1);
    QVERIFY(!m_list->IsChoiceOpen());
    QVERIFY(changed.count() >= 1);
    QCOMPARE(Pixel(Shot(), 100, 21), kGrey);
    QCOMPARE(m_asked, QStringList());
}

// Clicking a day opens the choice box over its right cell with the day's
// entry; picking another entry hands entry - 1 to the owner, which stores or
// refuses it.
void TestProgramDaysListBox::choiceGoesToTheOwner()
{
    ClickAt(60, 30);
    QVERIFY(Choice()->isVisible());
    QVERIFY(Choice()->hasFocus());
    QCOMPARE(Choice()->geometry(), QRect(150, 20, 150, 20));
    QCOMPARE(Choice()->currentText(), QStringLiteral("Rows"));
    QCOMPARE(Choice()->count(), 4);

    const auto pick = [this](int entry) { ClickComboEntry(Choice(), entry); };
    pick(0);
    QCOMPARE(m_asked, QStringList{"1 -1"});
    QCOMPARE(m_list->ChoiceText(1), QStringLiteral("Relax"));
    QVERIFY(Choice()->isVisible()); // a box opened by the mouse stays open

    pick(3);
    QCOMPARE(m_asked, (QStringList{"1 -1", "1 2"}));
    QCOMPARE(m_list->ChoiceText(1), QStringLiteral("Dips"));

    pick(3); // the entry shown: nothing to store
    QCOMPARE(m_asked.size(), 2);

    m_accept = false;
    pick(1);
    QCOMPARE(m_asked.last(), QStringLiteral("1 0"));
    QCOMPARE(m_list->ChoiceText(1), QStringLiteral("Dips"));
    QCOMPARE(Choice()->currentText(), QStringLiteral("Dips"));

    // Leaving the box closes it.
    QSignalSpy changed(m_list.get(), &CProgramDaysListBox::currentChanged);
    m_list->setFocus(Qt::TabFocusReason);
    QVERIFY(!m_list->IsChoiceOpen());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_list->CurrentDay(), 1);
}

void TestProgramDaysListBox::keysMoveTheCurrentDay()
{
    m_list->setFocus(Qt::TabFocusReason);
    const auto press = [this](Qt::Key key) {
        QTest::keyClick(m_list.get(), key);
        return m_list->CurrentDay();
    };
    QCOMPARE(press(Qt::Key_Down), 0);
    QCOMPARE(press(Qt::Key_Down), 1);
    QCOMPARE(press(Qt::Key_Down), 2);
    QCOMPARE(press(Qt::Key_Down), 2);
    QCOMPARE(press(Qt::Key_Up), 1);
    QCOMPARE(press(Qt::Key_Home), 0);
    QCOMPARE(press(Qt::Key_Up), 0);
    QCOMPARE(press(Qt::Key_End), 2);
    // Moving with the keys opens no choice box: the keys stay with the days.
    QVERIFY(!m_list->IsChoiceOpen());
    QVERIFY(m_list->hasFocus());
    QCOMPARE(Pixel(Shot(), 100, 41), kWorkspace);
}

// Enter or F4 drops down the current day's choice list; Escape closes it
// unchanged, a choice is stored; either way the keys are back in the days.
void TestProgramDaysListBox::keysOpenAndCloseTheChoiceBox()
{
    m_list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_list.get(), Qt::Key_Return); // no current day: nothing
    QVERIFY(!m_list->IsChoiceOpen());

    QTest::keyClick(m_list.get(), Qt::Key_Down);
    QTest::keyClick(m_list.get(), Qt::Key_Return);
    QAbstractItemView* view = Choice()->view();
    QTRY_VERIFY(view->isVisible());
    QVERIFY(Choice()->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QVERIFY(!m_list->IsChoiceOpen());
    QVERIFY(m_list->hasFocus());
    QCOMPARE(m_list->ChoiceText(0), QStringLiteral("Relax"));
    QCOMPARE(m_asked, QStringList());

    QTest::keyClick(m_list.get(), Qt::Key_F4);
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(m_asked, QStringList{"0 1"});
    QCOMPARE(m_list->ChoiceText(0), QStringLiteral("Rows"));
    QVERIFY(!m_list->IsChoiceOpen());
    QVERIFY(m_list->hasFocus());
    QTest::keyClick(m_list.get(), Qt::Key_Down);
    QCOMPARE(m_list->CurrentDay(), 1);

    // Escape in a box opened by a click closes it and gives the days the keys.
    ClickAt(60, 50);
    QVERIFY(Choice()->hasFocus());
    QTest::keyClick(Choice(), Qt::Key_Escape);
    QVERIFY(!m_list->IsChoiceOpen());
    QVERIFY(m_list->hasFocus());
    QCOMPARE(m_list->ChoiceText(2), QStringLiteral("Squats"));
    QCOMPARE(m_asked.size(), 1);
}

void TestProgramDaysListBox::ctrlArrowsAskToMove()
{
    QList<int> moves;
    connect(m_list.get(), &CProgramDaysListBox::moveRequested, this,
            [&moves](int delta) { moves << delta; });
    m_list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_list.get(), Qt::Key_Down);
    QTest::keyClick(m_list.get(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(m_list.get(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(m_list->CurrentDay(), 0); // the owner moves days, the list does not
    ClickAt(60, 30);
    QTest::keyClick(Choice(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(moves, (QList<int>{1, -1, 1}));
    QCOMPARE(m_list->ChoiceText(1), QStringLiteral("Rows"));
    QCOMPARE(m_asked, QStringList());
}

void TestProgramDaysListBox::emptyingKeepsTheBoundary()
{
    Drag(150, 40);
    ClickAt(20, 30);
    QVERIFY(m_list->IsChoiceOpen());
    m_list->RemoveAllItems();
    QCOMPARE(m_list->Count(), 0);
    QCOMPARE(m_list->CurrentDay(), -1);
    QVERIFY(!m_list->IsChoiceOpen());
    m_list->AddItem(QStringLiteral("1 day"), 1, kChoices);
    QCOMPARE(m_list->Divider(), 40);
    QCOMPARE(Pixel(Shot(), 38, 10), kLit);
}

void TestProgramDaysListBox::relabelFollowsTheLanguage()
{
    ClickAt(60, 10); // day 1 shows the rest text, its box open
    QVERIFY(m_dictionary->LoadEntries(QStringLiteral(ATHLODEX_SOURCE_DIR "/lang/German.lng")));
    m_list->Relabel();
    m_dictionary->LoadDefaults();
    QCOMPARE(m_list->Label(0), QStringLiteral("1 Tag"));
    QCOMPARE(m_list->Label(2), QStringLiteral("3 Tag"));
    QCOMPARE(m_list->ChoiceText(0), QStringLiteral("Ruhetag"));
    QCOMPARE(m_list->Choices(1), (QStringList{"Ruhetag", "Squats", "Rows", "Dips"}));
    QCOMPARE(Choice()->itemText(0), QStringLiteral("Ruhetag"));
    QCOMPARE(CProgramDaysListBox::DayLabel(12), QStringLiteral("12 day"));
}

void TestProgramDaysListBox::currentDayIsScrolledIntoView()
{
    for (int day = 4; day <= 20; ++day)
        m_list->AddItem(QStringLiteral("%1 day").arg(day), 0, kChoices);
    m_list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_list.get(), Qt::Key_End);
    QCOMPARE(m_list->CurrentDay(), 19);
    // The last of the 20 rows ends at the bottom of the 150 pixels.
    QCOMPARE(m_list->RowRect(19).top(), 130);
    ClickAt(20, 140);
    QCOMPARE(m_list->CurrentDay(), 19);
    QCOMPARE(Choice()->geometry().topLeft(), QPoint(150, 130));
    QTest::keyClick(Choice(), Qt::Key_Escape);
    QTest::keyClick(m_list.get(), Qt::Key_Home);
    QCOMPARE(m_list->RowRect(0).top(), 0);
}

ATHLODEX_GUI_TEST_MAIN(TestProgramDaysListBox)
#include "tst_programdayslistbox.moc"
