#include "controls/screenfit.h"
#include "controls/windowfitter.h"
#include "guitest.h"

#include <QScreen>

// Windows kept on the screen: the rectangle arithmetic with screens of any
// layout, and real windows of the offscreen platform (one screen of 800 ×
// 800, frames 2 pixels wide) fitted as they are shown.
class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fitInto_data();
    void fitInto();
    void areaFor_data();
    void areaFor();
    void shownDialogsAreFitted_data();
    void shownDialogsAreFitted();
    void windowsOfOtherKindsAreLeftAlone();
};

void TestScreenFit::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
}

void TestScreenFit::fitInto_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 1920, 1040);
    QTest::newRow("inside stays") << QRect(100, 80, 800, 600) << screen << QRect(100, 80, 800, 600);
    QTest::newRow("as large as the area") << QRect(0, 0, 1920, 1040) << screen << screen;
    QTest::newRow("larger: shrunk and moved in")
        << QRect(300, 200, 3840, 2080) << screen << QRect(0, 0, 1920, 1040);
    QTest::newRow("past the right and bottom")
        << QRect(1700, 900, 800, 600) << screen << QRect(1120, 440, 800, 600);
    QTest::newRow("past the left and top")
        << QRect(-500, -30, 800, 600) << screen << QRect(0, 0, 800, 600);
    QTest::newRow("wider only") << QRect(100, 100, 2500, 500) << screen << QRect(0, 100, 1920, 500);
    // A second screen right of the first, with a panel on its top.
    QTest::newRow("another screen's area")
        << QRect(1800, 0, 1000, 700) << QRect(1920, 32, 1280, 992) << QRect(1920, 32, 1000, 700);
    QTest::newRow("no area: unchanged")
        << QRect(-5000, 0, 9000, 9000) << QRect() << QRect(-5000, 0, 9000, 9000);
}

void TestScreenFit::fitInto()
{
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(ScreenFit::FitInto(window, available), fitted);
}

void TestScreenFit::areaFor_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("area");
    // The primary screen first, a second one right of it.
    QTest::newRow("on the primary") << QRect(100, 100, 800, 600) << QRect(0, 0, 1920, 1040);
    QTest::newRow("mostly on the second")
        << QRect(1800, 100, 800, 600) << QRect(1920, 32, 1280, 992);
    QTest::newRow("mostly on the primary") << QRect(1500, 100, 800, 600) << QRect(0, 0, 1920, 1040);
    // Stored while a third screen was attached: the primary screen.
    QTest::newRow("on a screen that is gone")
        << QRect(4000, 100, 800, 600) << QRect(0, 0, 1920, 1040);
}

void TestScreenFit::areaFor()
{
    QFETCH(QRect, window);
    QFETCH(QRect, area);
    QCOMPARE(ScreenFit::AreaFor(window, {QRect(0, 0, 1920, 1040), QRect(1920, 32, 1280, 992)}),
             area);
    QCOMPARE(ScreenFit::AreaFor(window, {}), QRect());
}

void TestScreenFit::shownDialogsAreFitted_data()
{
    QTest::addColumn<QRect>("placed"); // the client area, inside the frame
    QTest::addColumn<QRect>("frame");
    QTest::newRow("inside stays") << QRect(100, 80, 300, 200) << QRect(98, 78, 304, 204);
    QTest::newRow("larger than the screen") << QRect(50, 50, 1200, 900) << QRect(0, 0, 800, 800);
    QTest::newRow("below the screen") << QRect(300, 900, 300, 200) << QRect(298, 596, 304, 204);
    QTest::newRow("left of the screen") << QRect(-900, 100, 300, 200) << QRect(0, 98, 304, 204);
}

// A dialog placed by its code is fitted when shown.
void TestScreenFit::shownDialogsAreFitted()
{
    QFETCH(QRect, placed);
    QFETCH(QRect, frame);
    CWindowFitter fitter;
    QDialog dialog;
    dialog.setGeometry(placed);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.frameGeometry(), frame);
}

// Without the fitter, and for a maximised window, the window system places.
void TestScreenFit::windowsOfOtherKindsAreLeftAlone()
{
    QDialog unwatched;
    unwatched.setGeometry(300, 900, 300, 200);
    unwatched.show();
    QVERIFY(QTest::qWaitForWindowExposed(&unwatched));
    QCOMPARE(unwatched.geometry(), QRect(300, 900, 300, 200));

    CWindowFitter fitter;
    QWidget maximised;
    maximised.setGeometry(100, 100, 300, 200);
    maximised.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&maximised));
    QTRY_VERIFY(maximised.isMaximized());
    QVERIFY(QRect(0, 0, 800, 800).contains(maximised.frameGeometry()));
}

ATHLODEX_GUI_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
