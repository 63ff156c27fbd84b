/*
 * Checks how dialogs run under scripts instead of waiting for a user. A ScriptedDialogs helper
 * queues scripts with Then(), DialogRunner::Exec() hands the shown dialog to the next one, and
 * TakeLog() tells which dialogs ran. The helper must exist before Exec() is called, as it takes
 * the place of the modal loop for its lifetime.
 */
#include "controls/dialogrunner.h"
#include "guitest.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A dialog with one box, enough to show that a script works live widgets.
class BoxDialog : public QDialog
{
public:
    BoxDialog()
    {
        setObjectName(QStringLiteral("boxDialog"));
        setWindowTitle(QStringLiteral("Box"));
        box = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(box);
    }
    QLineEdit* box;
};

} // namespace

class TestDialogRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptWorksTheShownDialog();
    void howTheRunEnds_data();
    void howTheRunEnds();
    void dialogWithoutScriptIsRejected();
    void scriptsAreRemovedWithTheHelper();
};

void TestDialogRunner::scriptWorksTheShownDialog()
{
    ScriptedDialogs dialogs;
    BoxDialog dialog;
    QString typed;
    dialogs.Then([&typed](QDialog& shown) {
        // The cast holds because only a BoxDialog is run here. A failing QVERIFY leaves just this
        // lambda, so accept() is not reached and the comparisons after Exec() fail as well.
        auto& box = *static_cast<BoxDialog&>(shown).box;
        QVERIFY(shown.isVisible());
        box.setFocus();
        QVERIFY(box.hasFocus());
        QTest::keyClicks(&box, QStringLiteral("abc"));
        typed = box.text();
        shown.accept();
    });
    QCOMPARE(DialogRunner::Exec(dialog), int(QDialog::Accepted));
    QCOMPARE(typed, QStringLiteral("abc"));
    QVERIFY(!dialog.isVisible());
    // A log entry is made of the dialog's object name and its window title.
    QCOMPARE(dialogs.TakeLog(), QStringList{"dialog: boxDialog: Box"});
}

void TestDialogRunner::howTheRunEnds_data()
{
    QTest::addColumn<int>("end"); // 1 accept, 0 reject, -1 left open
    QTest::addColumn<int>("result");

    QTest::newRow("accepted") << 1 << int(QDialog::Accepted);
    QTest::newRow("rejected") << 0 << int(QDialog::Rejected);
    QTest::newRow("left open is rejected") << -1 << int(QDialog::Rejected);
}

void TestDialogRunner::howTheRunEnds()
{
    QFETCH(int, end);
    QFETCH(int, result);

    ScriptedDialogs dialogs;
    BoxDialog dialog;
    // Accepted is the leftover that would show: in the rejected and left-open rows it would differ
    // from the expected result.
    dialog.setResult(QDialog::Accepted); // a result of an earlier run does not count
    dialogs.Then([end](QDialog& shown) {
        // With -1 neither branch runs, so the script returns with the dialog still open; Exec()
        // must then hide it and report Rejected.
        if (end == 1)
            shown.accept();
        else if (end == 0)
            shown.reject();
    });
    QCOMPARE(DialogRunner::Exec(dialog), result);
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialogs.ScriptUsedUp());
}

void TestDialogRunner::dialogWithoutScriptIsRejected()
{
    ScriptedDialogs dialogs;
    BoxDialog first;
    BoxDialog second;
    // One script for two dialogs: the first uses it up, and the second finds none and is logged as
    // unscripted.
    dialogs.Then([](QDialog& shown) { shown.accept(); });
    QCOMPARE(DialogRunner::Exec(first), int(QDialog::Accepted));
    QCOMPARE(DialogRunner::Exec(second), int(QDialog::Rejected));
    QVERIFY(!second.isVisible());
    QCOMPARE(dialogs.TakeLog(),
             (QStringList{"dialog: boxDialog: Box", "dialog: boxDialog: Box (unscripted)"}));
}

// Helpers nest: the inner one runs the dialogs while it lives, the outer one
// afterwards; with both gone the real modal loop is back.
void TestDialogRunner::scriptsAreRemovedWithTheHelper()
{
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            BoxDialog dialog;
            QCOMPARE(DialogRunner::Exec(dialog), int(QDialog::Rejected));
            QCOMPARE(inner.TakeLog(), QStringList{"dialog: boxDialog: Box (unscripted)"});
        }
        // The inner helper's dialog was logged there alone.
        QVERIFY(outer.TakeLog().isEmpty());
        BoxDialog dialog;
        QCOMPARE(DialogRunner::Exec(dialog), int(QDialog::Rejected));
        QCOMPARE(outer.TakeLog(), QStringList{"dialog: boxDialog: Box (unscripted)"});
    }
    // A result that tests false shows that neither helper left a runner installed.
    QVERIFY(!DialogRunner::Install({}));
}

ATHLODEX_GUI_TEST_MAIN(TestDialogRunner)
#include "tst_dialogrunner.moc"
