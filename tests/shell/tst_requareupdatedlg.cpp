/*
 * Shows the update reminder without the rest of the application and checks it through its labels,
 * mouse and key input, and the pixels of a picture taken of it. The dictionary and the UrlRecorder
 * are set up once for the whole run, while the prompts and the dialog are made anew for each test.
 * Addresses the dialog opens are read back with TakeUrls(), which also empties the record, so a
 * check sees just what came since the last one.
 */
#include "guitest.h"
#include "lang/langdictionary.h"
#include "scriptedprompts.h"
#include "shell/requareupdatedlg.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kUrl = QStringLiteral("https://example.org/athlodex/update");
// Pixels are compared with this exact value, so glyph edges blended with the background do not
// count.
const QRgb kLinkColour = qRgb(0, 138, 205);

// Rows of the link's rectangle that are drawn in the link colour for most of
// the link's width: an underline, which no row of glyphs comes near.
int UnderlineRows(const QImage& image, const QRect& link)
{
    int rows = 0;
    // The search goes two rows past the rectangle, since an underline may lie just below the text.
    for (int y = link.top(); y <= link.bottom() + 2; ++y) {
        int coloured = 0;
        for (int x = link.left(); x <= link.right(); ++x)
            coloured += image.pixel(x, y) == kLinkColour ? 1 : 0;
        // More than eight tenths of the width must match: for a link 200 pixels wide, 160 coloured
        // pixels are too few and 161 make an underline.
        rows += coloured > link.width() * 8 / 10 ? 1 : 0;
    }
    return rows;
}

int LinkColouredPixels(const QImage& image, const QRect& link)
{
    int coloured = 0;
    for (int y = link.top(); y <= link.bottom(); ++y) {
        for (int x = link.left(); x <= link.right(); ++x)
            coloured += image.pixel(x, y) == kLinkColour ? 1 : 0;
    }
    return coloured;
}

} // namespace

// The update reminder on screen: its texts, the link and what ends it.
class TestRequareUpdateDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void texts();
    void linkUnderlinedOnlyUnderThePointer();
    void releaseAnywhereOpensTheAddress();
    void browserFailureIsTold();
    void endsWith_data();
    void endsWith();

private:
    // In this format pixels come back fully opaque, as qRgb() makes them, so the two can be
    // compared directly. LinkRect() fits the picture as long as one widget unit is one pixel.
    QImage Picture() const { return m_dlg->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    CLangDictionary m_dictionary;
    std::unique_ptr<UrlRecorder> m_urls;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CRequareUpdateDlg> m_dlg;
};

void TestRequareUpdateDlg::initTestCase()
{
    // The texts expected below are the default ones, so they are loaded before the first dialog is
    // built.
    m_dictionary.LoadDefaults();
    m_urls = std::make_unique<UrlRecorder>();
}

void TestRequareUpdateDlg::init()
{
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_dlg = std::make_unique<CRequareUpdateDlg>(kUrl);
    m_dlg->BuildText();
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
}

void TestRequareUpdateDlg::cleanup()
{
    // What is left is read before the prompts are destroyed, but checked last: a failing check
    // returns at once and would skip the clearing up.
    const QString left = m_prompts->Unfinished();
    m_dlg.reset();
    m_prompts.reset();
    m_urls->TakeUrls();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestRequareUpdateDlg::texts()
{
    // The version follows the first text with a blank; the second text follows at once.
    QCOMPARE(m_dlg->Text(), QStringLiteral("Current version - 1.0.You can check new version:"));
    QCOMPARE(m_dlg->findChild<QLabel*>(QStringLiteral("messageLabel"))->text(), m_dlg->Text());
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Check update!"));
    QCOMPARE(m_dlg->findChild<QPushButton*>(QStringLiteral("cancelButton"))->text(),
             QStringLiteral("Cancel"));

    // The link sits below the message, as large as its text.
    const QRect message = m_dlg->findChild<QLabel*>(QStringLiteral("messageLabel"))->geometry();
    // bottom() is the last row inside the label, so nine rows stay free between the two: a label
    // ending at row 29 puts the link's top at row 39.
    QCOMPARE(m_dlg->LinkRect().top(), message.bottom() + 10);
    QCOMPARE(m_dlg->LinkRect().width(), m_dlg->fontMetrics().horizontalAdvance(kUrl));
    QVERIFY(m_dlg->rect().contains(m_dlg->LinkRect()));
}

void TestRequareUpdateDlg::linkUnderlinedOnlyUnderThePointer()
{
    const QRect link = m_dlg->LinkRect();
    // The link colour must be found first; otherwise finding no underline would prove nothing.
    QVERIFY(LinkColouredPixels(Picture(), link) > 0);
    QCOMPARE(UnderlineRows(Picture(), link), 0);

    QTest::mouseMove(m_dlg.get(), link.center());
    // The repaint may come some time after the pointer moves, so the picture is taken again until
    // the underline shows or the time runs out.
    QTRY_VERIFY(UnderlineRows(Picture(), link) > 0);

    QTest::mouseMove(m_dlg.get(), QPoint(link.right() + 5, link.bottom() + 5));
    QTRY_COMPARE(UnderlineRows(Picture(), link), 0);
    QVERIFY(m_urls->TakeUrls().isEmpty());
}

void TestRequareUpdateDlg::releaseAnywhereOpensTheAddress()
{
    const QRect message = m_dlg->findChild<QLabel*>(QStringLiteral("messageLabel"))->geometry();
    // The spots are on the link, on the message and near the corner. Taking the addresses in each
    // round shows that one click opens the address exactly once.
    for (const QPoint& spot : {m_dlg->LinkRect().center(), message.center(), QPoint(3, 3)}) {
        QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, spot);
        QCOMPARE(m_urls->TakeUrls(), QList<QUrl>{QUrl(kUrl)});
    }
    // The right button opens nothing; the dialog stays open throughout.
    QTest::mouseClick(m_dlg.get(), Qt::RightButton, {}, m_dlg->LinkRect().center());
    QVERIFY(m_urls->TakeUrls().isEmpty());
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_prompts->TakeLog(), QStringList());
}

void TestRequareUpdateDlg::browserFailureIsTold()
{
    // The address is given to the constructor, so this case needs a dialog of its own beside the
    // one from init().
    CRequareUpdateDlg broken(QStringLiteral("not an address"));
    broken.BuildText();
    broken.show();
    QVERIFY(QTest::qWaitForWindowExposed(&broken));
    QTest::mouseClick(&broken, Qt::LeftButton, {}, broken.LinkRect().center());
    QCOMPARE(m_prompts->TakeLog(), QStringList{QStringLiteral("message: Error start browser")});
    QVERIFY(broken.isVisible());
}

// 0 can stand for the button because neither key tested here has that value.
void TestRequareUpdateDlg::endsWith_data()
{
    QTest::addColumn<int>("key"); // 0: the Cancel button
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestRequareUpdateDlg::endsWith()
{
    QFETCH(int, key);
    if (key == 0) {
        auto* cancel = m_dlg->findChild<QPushButton*>(QStringLiteral("cancelButton"));
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else {
        QTest::keyClick(m_dlg.get(), Qt::Key(key));
    }
    QVERIFY(!m_dlg->isVisible());
    // Enter ends the reminder just as Cancel and Escape do: the result is Rejected and no address
    // is opened.
    QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
    QVERIFY(m_urls->TakeUrls().isEmpty());
}

ATHLODEX_GUI_TEST_MAIN(TestRequareUpdateDlg)
#include "tst_requareupdatedlg.moc"
