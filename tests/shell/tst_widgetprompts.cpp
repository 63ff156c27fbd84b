#include "guitest.h"
#include "shell/widgetprompts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

// The prompts of the running application: the message boxes and the file
// dialogs as the user sees them.
class TestWidgetPrompts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void question_data();
    void question();
    void message();
    void saveDialogAddsTheExtension_data();
    void saveDialogAddsTheExtension();
    void openDialogCancelled();

private:
    WidgetPrompts m_prompts;
};

void TestWidgetPrompts::question_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
}

void TestWidgetPrompts::question()
{
    QFETCH(int, button);
    QFETCH(bool, answer);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        icon = box->icon();
        buttons = box->standardButtons();
        text = box->text();
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(m_prompts.askYesNo(QStringLiteral("Save project?")), answer);
    QCOMPARE(watcher.Seen(), QStringList{QStringLiteral(": Athlodex")});
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(text, QStringLiteral("Save project?"));
}

void TestWidgetPrompts::message()
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    m_prompts.showMessage(QStringLiteral("Error open file"));
    QCOMPARE(watcher.Seen(), QStringList{QStringLiteral(": Athlodex")});
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::Ok);
}

void TestWidgetPrompts::saveDialogAddsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("no extension") << "diary"
                                  << "diary.qx";
    QTest::newRow("project extension") << "diary.qx"
                                       << "diary.qx";
    QTest::newRow("another extension") << "diary.txt"
                                       << "diary.txt";
}

void TestWidgetPrompts::saveDialogAddsTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QStringList filters;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        filters = dialog->nameFilters();
        dialog->setDirectory(dir.path());
        // Typed into the name box, as the user does: selectFile() leaves a box
        // that has the focus alone, and whether it has it yet is a matter of timing.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(typed);
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    QCOMPARE(m_prompts.chooseSaveFile(QStringLiteral("Athlodex Files (*.qx)")),
             QDir(dir.path()).filePath(chosen));
    QCOMPARE(filters, QStringList{QStringLiteral("Athlodex Files (*.qx)")});
}

void TestWidgetPrompts::openDialogCancelled()
{
    QStringList filters;
    ModalWatcher watcher(
        [&](QWidget* modal) { filters = qobject_cast<QFileDialog*>(modal)->nameFilters(); });
    QCOMPARE(m_prompts.chooseOpenFile(QStringLiteral("Athlodex Files (*.qx)")), QString());
    QCOMPARE(filters, QStringList{QStringLiteral("Athlodex Files (*.qx)")});
}

ATHLODEX_GUI_TEST_MAIN(TestWidgetPrompts)
#include "tst_widgetprompts.moc"
