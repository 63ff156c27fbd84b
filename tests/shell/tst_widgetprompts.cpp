/*
 * Runs the real modal boxes and file dialogs of `WidgetPrompts` and checks both what they show and
 * what the calls return. A prompt call blocks until its dialog closes, so each test first sets up
 * a `ModalWatcher` whose handler plays the user. The handler copies what it sees into locals of
 * the test, and these are compared once the call has returned and the dialog may be gone. The
 * `_data` slots supply the rows: what the user does and the result expected.
 */
#include "guitest.h"
#include "shell/widgetprompts.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>

// The prompts of the running application: the message boxes and the file
// dialogs as the user sees them.
class TestWidgetPrompts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a test with its rows by name alone: `question_data` runs before `question`,
    // which then runs once for each row. Rename the two together.
    void question_data();
    void question();
    void questionWithCancel_data();
    void questionWithCancel();
    void choice_data();
    void choice();
    void message();
    void saveDialogAddsTheExtension_data();
    void saveDialogAddsTheExtension();
    void saveDialogProposesAName();
    void openDialogCancelled();

private:
    // Shared by all tests and rows, with nothing resetting it in between.
    WidgetPrompts m_prompts;
};

void TestWidgetPrompts::question_data()
{
    // The button travels as an int and is cast back to `StandardButton` in the handler.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
}

void TestWidgetPrompts::question()
{
    QFETCH(int, button);
    QFETCH(bool, answer);
    // Starts at a value the box must not have, so a box that never appears fails the comparison
    // below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        icon = box->icon();
        buttons = box->standardButtons();
        text = box->text();
        // Clicked last: this ends the box and lets `askYesNo` return.
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(m_prompts.askYesNo(QStringLiteral("Save project?")), answer);
    // One entry means one modal window: a second box in the same call would lengthen the list.
    QCOMPARE(watcher.Seen(), QStringList{QStringLiteral(": Athlodex")});
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(text, QStringLiteral("Save project?"));
}

void TestWidgetPrompts::questionWithCancel_data()
{
    QTest::addColumn<QString>("how"); // a button, "escape" or "close"
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << "yes" << int(Prompts::Answer::Yes);
    QTest::newRow("No") << "no" << int(Prompts::Answer::No);
    QTest::newRow("Cancel") << "cancel" << int(Prompts::Answer::Cancel);
    // Neither of these two rows presses a button. Both must count as Cancel, so that dismissing
    // the question is never taken for a No.
    QTest::newRow("Escape is Cancel") << "escape" << int(Prompts::Answer::Cancel);
    QTest::newRow("closing is Cancel") << "close" << int(Prompts::Answer::Cancel);
}

void TestWidgetPrompts::questionWithCancel()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        buttons = box->standardButtons();
        // Kept as the enum value rather than the button pointer, which would not outlive the box.
        defaultButton = box->standardButton(box->defaultButton());
        if (how == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            box->close();
        else if (how == QLatin1String("yes"))
            box->button(QMessageBox::Yes)->click();
        else if (how == QLatin1String("no"))
            box->button(QMessageBox::No)->click();
        else
            box->button(QMessageBox::Cancel)->click();
    });
    QCOMPARE(int(m_prompts.askYesNoCancel(QStringLiteral("Save project?"))), answer);
    QCOMPARE(watcher.Seen(), QStringList{QStringLiteral(": Athlodex")});
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Pressing Enter at once therefore answers Yes.
    QCOMPARE(defaultButton, QMessageBox::Yes);
}

void TestWidgetPrompts::choice_data()
{
    QTest::addColumn<QString>("press"); // a button's text, or "escape"
    // The answer is the index in the list passed to `askChoice`, or -1 when none of its entries
    // was chosen.
    QTest::addColumn<int>("answer");
    QTest::newRow("first") << "Save As..." << 0;
    QTest::newRow("second") << "Overwrite" << 1;
    QTest::newRow("Cancel") << "Cancel" << -1;
    QTest::newRow("Escape") << "escape" << -1;
}

void TestWidgetPrompts::choice()
{
    QFETCH(QString, press);
    QFETCH(int, answer);
    QStringList texts;
    QString defaultText;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Collected before anything is pressed, so every row checks the full set of buttons.
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        defaultText = box->defaultButton()->text();
        if (press == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == press)
                button->click();
        }
    });
    QCOMPARE(m_prompts.askChoice(QStringLiteral("Read in part."),
                                 {QStringLiteral("Save As..."), QStringLiteral("Overwrite")}),
             answer);
    // Sorted because the order of `buttons()` is not part of what is tested. Two choices were
    // passed and three texts are expected: the prompt adds Cancel itself.
    texts.sort();
    QCOMPARE(texts, (QStringList{"Cancel", "Overwrite", "Save As..."}));
    QCOMPARE(defaultText, QStringLiteral("Save As..."));
}

void TestWidgetPrompts::message()
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Leftovers from another test or program could otherwise pass for the copied text.
    QGuiApplication::clipboard()->clear();
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        icon = box->icon();
        buttons = box->standardButtons();
        // The text can be selected and copied, as an address to type elsewhere.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // The double click gives the label the focus and selects a word at most; Ctrl+A then
        // extends the selection to the whole text. Copying has to come before OK, which closes the
        // box.
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(2, label->height() / 2));
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        box->button(QMessageBox::Ok)->click();
    });
    // The style of Windows desktops, whose message boxes are not selectable by themselves.
    const QString style = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("windows"));
    m_prompts.showMessage(QStringLiteral("Copy this address:\nhttps://example.org/update"));
    // Restored before the comparisons: a failing `QCOMPARE` leaves the function at once and would
    // pass the changed style on to later tests.
    QApplication::setStyle(style);
    QCOMPARE(watcher.Seen(), QStringList{QStringLiteral(": Athlodex")});
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::Ok);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Copy this address:\nhttps://example.org/update"));
}

// The filter's extension is added only to a name that has none: with `*.qx`, "diary" becomes
// "diary.qx", while "diary.txt" stays as typed.
void TestWidgetPrompts::saveDialogAddsTheExtension_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    const QString project = QStringLiteral("Athlodex Files (*.qx)");
    const QString picture = QStringLiteral("PNG Images (*.png)");
    QTest::newRow("no extension") << project << "diary"
                                  << "diary.qx";
    QTest::newRow("project extension") << project << "diary.qx"
                                       << "diary.qx";
    QTest::newRow("another extension") << project << "diary.txt"
                                       << "diary.txt";
    QTest::newRow("picture without extension") << picture << "squat"
                                               << "squat.png";
    QTest::newRow("picture with extension") << picture << "squat.png"
                                            << "squat.png";
}

void TestWidgetPrompts::saveDialogAddsTheExtension()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    // A new, empty folder for each row, so no file of the chosen name exists and no overwrite
    // question can come up.
    QTemporaryDir dir;
    QStringList filters;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        filters = dialog->nameFilters();
        dialog->setDirectory(dir.path());
        // Typed into the name box, as the user does: selectFile() leaves a box
        // that has the focus alone, and whether it has it yet is a matter of timing.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // On failure this leaves only the handler, before the null pointer is used. The object
        // name belongs to Qt's own file dialog; a native one has no such child.
        QVERIFY(name);
        name->setText(typed);
        // `QFileDialog::accept()` is protected, so the call goes through the public `QDialog` one;
        // being virtual, it still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    QCOMPARE(m_prompts.chooseSaveFile(filter, QString()), QDir(dir.path()).filePath(chosen));
    QCOMPARE(filters, QStringList{filter});
}

// The save dialog opens in the proposed file's folder with its name in the
// name box: Save as it stands saves there.
void TestWidgetPrompts::saveDialogProposesAName()
{
    QTemporaryDir dir;
    const QString proposed = QDir(dir.path()).filePath(QStringLiteral("Winter 2026-03-01.pdf"));
    QString shownFolder;
    QString shownName;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        shownFolder = dialog->directory().absolutePath();
        shownName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // Nothing is typed first, so the result can only come from the proposal.
        static_cast<QDialog*>(dialog)->accept();
    });
    // Folder and name must come back unchanged: the name already ends in ".pdf" and gets no second
    // extension.
    QCOMPARE(m_prompts.chooseSaveFile(QStringLiteral("PDF Files (*.pdf)"), proposed), proposed);
    QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
    QCOMPARE(shownName, QStringLiteral("Winter 2026-03-01.pdf"));
}

void TestWidgetPrompts::openDialogCancelled()
{
    QTemporaryDir dir;
    QStringList filters;
    QString shownFolder;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        filters = dialog->nameFilters();
        shownFolder = dialog->directory().absolutePath();
    });
    // An empty path stands for no file chosen. `QCOMPARE` treats null and empty strings as equal,
    // so callers should test with `isEmpty()`.
    QCOMPARE(m_prompts.chooseOpenFile(QStringLiteral("Athlodex Files (*.qx)"), dir.path()),
             QString());
    QCOMPARE(filters, QStringList{QStringLiteral("Athlodex Files (*.qx)")});
    // It starts in the folder it was given.
    QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
}

// The class has `Q_OBJECT` in a .cpp file, so its moc output must be included after the class, as
// below, or the test won't link.
ATHLODEX_GUI_TEST_MAIN(TestWidgetPrompts)
#include "tst_widgetprompts.moc"
