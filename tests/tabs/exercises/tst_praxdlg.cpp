#include "commands/projectedits.h"
#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "controls/reportlistctrl.h"
#include "filebytes.h"
#include "format/projectwriter.h"
#include "guitest.h"
#include "runningapp.h"
#include "scriptedprompts.h"
#include "settings/appsettings.h"
#include "shell/athlodexapp.h"
#include "shell/athlodexview.h"
#include "shell/mainframe.h"
#include "shell/startoptions.h"
#include "tabs/exercises/imagecontanerdlg.h"
#include "tabs/exercises/pictviewerdlg.h"
#include "tabs/exercises/praxdlg.h"
#include "tabs/exercises/praxisleftpanedlg.h"
#include "tabs/exercises/praxisrightpanedlg.h"
#include "testpictures.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>

// The exercises tab driven as a user drives it: mouse clicks and keys on the
// real window, questions answered by the scripted prompts.
class TestPraxDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void roadOfOneEdit();
    void addedExercisesGetUniqueNamesOnTop();
    void newNameThenAnotherRowStoresItInTheFirst();
    void emptyNameIsRefusedAndTheNameKept();
    void exerciseInAJournalCanNeitherBeRenamedNorDeleted();
    void deletingRemovesTheEntriesFromComplexes();
    void ctrlZUndoesTheTypingThenTheStoredName();
    void editorIsEmptyAndDisabledWithoutSelection();
    void listShowsLineBreaksAsSpaces();
    void descriptionKeepsItsLineBreaks();
    void escapeAndEnterInThePanes();
    void ctrlSCommitsTheBoxBeingTyped();
    void closingWhileTypingAsksToSave();
    void contextMenuDoesNotEndTheEdit();
    void emptyNameThenAnotherExerciseTellsOnce();
    void selectionMovingUnderAFocusedBox();
    void newAndOpenRefillTheList();
    void findingAnExerciseAmongTwoHundred();
    void threeHundredThousandExercisesGoInAtOnce();
    void pictureIsFittedAndSurvivesSaveAndReopen();
    void imageThatCannotBeAddedIsNamedWithItsReason_data();
    void imageThatCannotBeAddedIsNamedWithItsReason();
    void pictureThatCannotBeShownTellsWhy_data();
    void pictureThatCannotBeShownTellsWhy();
    void phonePhotoShows();
    void viewersHoldTheirOwnCopy();
    void viewerOfALargePictureFitsTheScreen();
    void pictureNeverCoversItsButton();
    void fitRect_data();
    void fitRect();
    void languageReachesTheTab();

private:
    // Starts the application on `project` (none: an empty new project).
    void Start(const QString& project = {});
    // A project file with exercises, a complex using them and, when asked,
    // a journal whose first day trains the complex.
    QString WriteProject(const QString& name, bool withJournal);
    // The project of WriteProject whose exercise 12 names the picture file
    // "12.jpg" beside it, which holds `picture`.
    QString WriteProjectWithPicture(const QString& name, const QByteArray& picture);
    void ClickRow(int row);
    // The names of the rows shown, top to bottom.
    QStringList ShownNames() const;
    static void CheckPictureFilters(const QString& prompt);
    // Starts on a project whose exercise 12, on the list's top row, has a
    // picture of one colour, and selects it.
    void ShowPicture(QSize size, Qt::GlobalColor color);
    // Selects the row, clicks into the name box, selects its text and types
    // `text` over it (an empty text clears the box); returns the box.
    CMyEdit* TypeName(int row, const QString& text);

    CPraxDlg* Tab() const;
    CReportListCtrl* List() const { return Tab()->LeftPane()->List(); }
    CPraxisRightPaneDlg* Editor() const { return Tab()->RightPane(); }
    CAthlodexDoc& Doc() const { return m_app.Doc(); }

    AppTestEnvironment m_env;
    RunningApp m_app;
};

void TestPraxDlg::initTestCase()
{
    QVERIFY(m_env.Prepare());
}

void TestPraxDlg::init()
{
    m_app.Init(m_env);
}

void TestPraxDlg::cleanup()
{
    const QString left = m_app.Finish();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void TestPraxDlg::Start(const QString& project)
{
    QVERIFY(m_app.Start(project, CAthlodexView::PraxisTab));
}

CPraxDlg* TestPraxDlg::Tab() const
{
    return qobject_cast<CPraxDlg*>(m_app->MainFrame()->View()->Page(CAthlodexView::PraxisTab));
}

QString TestPraxDlg::WriteProject(const QString& name, bool withJournal)
{
    ProjectRecords records;
    for (int id : {11, 12}) {
        CPraxis praxis;
        praxis.id = id;
        praxis.SetName(QStringLiteral("Exercise %1").arg(id));
        praxis.muscle = QStringLiteral("Legs");
        records.praxis.append(praxis);
    }
    CComplex complex;
    complex.id = 21;
    for (int praxisId : {11, 12, 11}) {
        CPraxisElement entry;
        entry.praxisID = praxisId;
        entry.SetName(QStringLiteral("Exercise %1").arg(praxisId));
        complex.entries.append(entry);
    }
    records.complexes.append(complex);
    if (withJournal) {
        // A journal of a one-day program training the complex.
        CProgram program;
        program.id = 31;
        program.days.append(CProgramDay{21});
        records.programs.append(program);
        CProgramElement journal;
        journal.programId = 31;
        CJournalDay day;
        day.id = 21;
        CJournalPraxisElem entry;
        entry.id = 11;
        day.entries.append(entry);
        journal.days.append(day);
        records.journals.append(journal);
    }
    const QString path = m_env.FilePath(name);
    ProjectWriter writer(records, path, CodePage::Utf8());
    if (!writer.Save())
        qWarning() << "cannot write" << path;
    return path;
}

QString TestPraxDlg::WriteProjectWithPicture(const QString& name, const QByteArray& picture)
{
    const QString path = WriteProject(name, false);
    QByteArray text = FileBytes(path);
    text.replace("<praxis id=12 name=\"Exercise 12\" muscle=\"Legs\" descr=\"\">",
                 "<praxis id=12 name=\"Exercise 12\" muscle=\"Legs\" descr=\"\" img=\"12.jpg\">");
    for (const auto& [file, bytes] : {std::pair{path, text}, {m_env.FilePath("12.jpg"), picture}}) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qWarning() << "cannot write" << file;
    }
    return path;
}

void TestPraxDlg::ClickRow(int row)
{
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->CellRect(row, 0).center());
}

QStringList TestPraxDlg::ShownNames() const
{
    QStringList names;
    for (int row = 0; row < List()->RowCount(); ++row) {
        if (List()->IsRowShown(row))
            names << List()->CellText(row, 0);
    }
    return names;
}

CMyEdit* TestPraxDlg::TypeName(int row, const QString& text)
{
    ClickRow(row);
    CMyEdit* name = Editor()->NameEdit();
    TypeOver(name, text);
    return name;
}

void TestPraxDlg::roadOfOneEdit()
{
    Start();
    QTest::mouseClick(Tab()->LeftPane()->AddButton(), Qt::LeftButton);
    CMyEdit* name = Editor()->NameEdit();
    QVERIFY(name->hasFocus());
    QCOMPARE(name->selectedText(), QStringLiteral("Exercise name"));
    QTest::keyClicks(name, QStringLiteral("Back squat"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(List()->CellText(0, 0), QStringLiteral("Back squat"));

    const QString path = m_env.FilePath("road.qx");
    m_app.Prompts().ChooseFile(path);
    QTest::keyClick(m_app->MainFrame(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"save: Athlodex Files (*.qx)"});
    const qint32 id = Doc().PraxisArray().at(0).id;
    QVERIFY(FileBytes(path).contains(
        QStringLiteral("<praxis id=%1 name=\"Back squat\" muscle=\"Muscle "
                       "group\" descr=\"Exercise description\"></praxis>\n")
            .arg(id)
            .toUtf8()));
    QVERIFY(!Doc().IsChanged());
}

void TestPraxDlg::addedExercisesGetUniqueNamesOnTop()
{
    Start();
    QPushButton* add = Tab()->LeftPane()->AddButton();
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(List()->RowCount(), 2);
    QCOMPARE(List()->CellText(0, 0), QStringLiteral("Exercise name0"));
    QCOMPARE(List()->CellText(1, 0), QStringLiteral("Exercise name"));
    QCOMPARE(List()->SelectedRow(), 0);
    QCOMPARE(Editor()->NameEdit()->text(), QStringLiteral("Exercise name0"));
    QCOMPARE(List()->CellText(0, 1), QStringLiteral("Muscle group"));
    QVERIFY(Doc().IsChanged());
}

void TestPraxDlg::newNameThenAnotherRowStoresItInTheFirst()
{
    Start(WriteProject("p.qx", false));
    // The array is shown in reverse: exercise 12 on top.
    QCOMPARE(List()->CellText(0, 0), QStringLiteral("Exercise 12"));
    QVERIFY(!Doc().IsChanged());
    CMyEdit* name = TypeName(1, QStringLiteral("Lunge"));
    ClickRow(0);
    QCOMPARE(Doc().PraxisArray().FindById(11)->GetName(), QStringLiteral("Lunge"));
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Exercise 12"));
    QCOMPARE(name->text(), QStringLiteral("Exercise 12"));
    QCOMPARE(List()->CellText(1, 0), QStringLiteral("Lunge"));
    QVERIFY(Doc().IsChanged());

    // Entering the muscle box and leaving it without typing changes nothing:
    // the changed flag follows the undo history.
    Doc().SetChanged(false);
    QTest::mouseClick(Editor()->MuscleEdit(), Qt::LeftButton);
    QTest::keyClick(Editor()->MuscleEdit(), Qt::Key_Tab);
    QVERIFY(!Doc().IsChanged());
}

void TestPraxDlg::emptyNameIsRefusedAndTheNameKept()
{
    Start(WriteProject("p.qx", false));
    CMyEdit* name = TypeName(0, QString());
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"message: The exercise name can't be empty."});
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Exercise 12"));
    QVERIFY(name->hasFocus());

    // The box got the focus back: a corrected name is committed when it is left again.
    QTest::keyClicks(name, QStringLiteral("Row"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Row"));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
}

void TestPraxDlg::exerciseInAJournalCanNeitherBeRenamedNorDeleted()
{
    Start(WriteProject("p.qx", true));
    const QString refused =
        QStringLiteral("message: This exercise is used by a journal and can't be changed.");
    ClickRow(1); // exercise 11, used by the journal
    CMyEdit* name = Editor()->NameEdit();
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Other"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{refused});
    QCOMPARE(Doc().PraxisArray().FindById(11)->GetName(), QStringLiteral("Exercise 11"));
    QCOMPARE(name->text(), QStringLiteral("Exercise 11"));

    ClickRow(1);
    QTest::mouseClick(Tab()->LeftPane()->DelButton(), Qt::LeftButton);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{refused});
    QVERIFY(Doc().PraxisArray().FindById(11));
    QCOMPARE(List()->RowCount(), 2);

    // Exercise 12 is used by the complex only, not by the journal.
    ClickRow(0);
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Free"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Free"));
}

void TestPraxDlg::deletingRemovesTheEntriesFromComplexes()
{
    Start(WriteProject("p.qx", false));
    ClickRow(1); // exercise 11: the first and third entries of complex 21
    QTest::mouseClick(Tab()->LeftPane()->DelButton(), Qt::LeftButton);
    QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
             QStringLiteral("Exercise 'Exercise 11' deleted with its entries in complexes (2) "
                            "— Ctrl+Z restores them"));
    QVERIFY(!Doc().PraxisArray().FindById(11));
    const CPraxisElemArray& entries = Doc().ComplexArray().at(0).entries;
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).praxisID, 12);
    QCOMPARE(List()->RowCount(), 1);
    QCOMPARE(List()->SelectedRow(), -1);
    QVERIFY(!Editor()->NameEdit()->isEnabled());
    QVERIFY(Doc().IsChanged());
}

// While the box has typing of its own, Ctrl+Z undoes the typing; once the
// name is stored and the box left, Ctrl+Z undoes the rename, and the Edit
// menu names the command in the language chosen since.
void TestPraxDlg::ctrlZUndoesTheTypingThenTheStoredName()
{
    Start(WriteProject("p.qx", false));
    CMyEdit* name = TypeName(1, QStringLiteral("Lunge"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("Exercise 11"));
    QVERIFY(!Doc().IsChanged());

    // The undone typing is selected again, and typing replaces it.
    QTest::keyClicks(name, QStringLiteral("Lunge"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(Doc().PraxisArray().FindById(11)->GetName(), QStringLiteral("Lunge"));
    QCOMPARE(QApplication::focusWidget(), Editor()->MuscleEdit());

    m_app.Trigger("languageAction1"); // German
    auto* undo = m_app->MainFrame()->findChild<QAction*>(QStringLiteral("undoAction"));
    QCOMPARE(undo->text(),
             QStringLiteral("&Rückgängig: Übung „Exercise 11“ in „Lunge“ umbenennen"));
    QTest::keyClick(Editor()->MuscleEdit(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Doc().PraxisArray().FindById(11)->GetName(), QStringLiteral("Exercise 11"));
    QCOMPARE(name->text(), QStringLiteral("Exercise 11"));
    QCOMPARE(List()->CellText(1, 0), QStringLiteral("Exercise 11"));
    QVERIFY(!Doc().IsChanged());
    QVERIFY(!undo->isEnabled());
    auto* redo = m_app->MainFrame()->findChild<QAction*>(QStringLiteral("redoAction"));
    QCOMPARE(redo->text(),
             QStringLiteral("&Wiederherstellen: Übung „Exercise 11“ in „Lunge“ umbenennen"));
    QTest::keyClick(List(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Doc().PraxisArray().FindById(11)->GetName(), QStringLiteral("Lunge"));
    QVERIFY(Doc().IsChanged());
}

void TestPraxDlg::editorIsEmptyAndDisabledWithoutSelection()
{
    Start(WriteProject("p.qx", false));
    QCOMPARE(List()->SelectedRow(), -1);
    for (QWidget* box : std::initializer_list<QWidget*>{
             Editor()->NameEdit(), Editor()->MuscleEdit(), Editor()->DescrEdit(),
             Editor()->PictureButton(), Tab()->LeftPane()->DelButton()})
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    QVERIFY(Editor()->NameEdit()->text().isEmpty());
    QVERIFY(Editor()->DescrEdit()->toPlainText().isEmpty());
    QCOMPARE(Editor()->PictureButton()->text(), QStringLiteral("Add image"));
    QVERIFY(Editor()->NoPictureLabel()->text().isEmpty());
    QVERIFY(!Editor()->PictureBox()->isVisible());

    ClickRow(0);
    QVERIFY(Editor()->NameEdit()->isEnabled());
    QVERIFY(Tab()->LeftPane()->DelButton()->isEnabled());
    QCOMPARE(Editor()->MuscleEdit()->text(), QStringLiteral("Legs"));
    QCOMPARE(Editor()->NoPictureLabel()->text(), QStringLiteral("No image"));
    QVERIFY(Editor()->NoPictureLabel()->isVisible());
}

void TestPraxDlg::listShowsLineBreaksAsSpaces()
{
    Start(WriteProject("p.qx", false));
    ClickRow(0);
    CMyRichEditCtrl* descr = Editor()->DescrEdit();
    QTest::mouseClick(descr->viewport(), Qt::LeftButton);
    descr->selectAll();
    QTest::keyClicks(descr, QStringLiteral("one"));
    QTest::keyClick(descr, Qt::Key_Return);
    QTest::keyClicks(descr, QStringLiteral("two"));
    QTest::keyClick(descr, Qt::Key_Tab);
    // A line break typed in the box is stored as CR LF, shown as two spaces.
    QCOMPARE(Doc().PraxisArray().FindById(12)->descr, QStringLiteral("one\r\ntwo"));
    QCOMPARE(List()->CellText(0, 2), QStringLiteral("one  two"));
    QCOMPARE(CPraxDlg::ListDescription(QStringLiteral("a\rb\nc")), QStringLiteral("a b c"));
}

// A description read from the file is left as it was when its box is only
// entered and left: its line breaks, whatever they are, stay, and the project
// is not changed.
void TestPraxDlg::descriptionKeepsItsLineBreaks()
{
    ProjectRecords records;
    CPraxis praxis;
    praxis.id = 41;
    praxis.SetName(QStringLiteral("Plank"));
    praxis.descr = QStringLiteral("Hold\r\nStill\nBreathe");
    records.praxis.append(praxis);
    const QString path = m_env.FilePath("breaks.qx");
    ProjectWriter writer(records, path, CodePage::Utf8());
    QVERIFY(writer.Save());
    const QByteArray before = FileBytes(path);
    Start(path);
    ClickRow(0);
    QCOMPARE(List()->CellText(0, 2), QStringLiteral("Hold  Still Breathe"));
    CMyRichEditCtrl* descr = Editor()->DescrEdit();
    QTest::mouseClick(descr->viewport(), Qt::LeftButton);
    QTest::keyClick(descr, Qt::Key_Tab);
    QVERIFY(!descr->hasFocus());
    QCOMPARE(Doc().PraxisArray().FindById(41)->descr, QStringLiteral("Hold\r\nStill\nBreathe"));
    QVERIFY(!Doc().IsChanged());
    m_app.Trigger("saveAction");
    QCOMPARE(FileBytes(path), before);
}

// Escape does nothing anywhere in the tab; Enter leaves a single-line box,
// which commits it, and makes a line break in the description.
void TestPraxDlg::escapeAndEnterInThePanes()
{
    Start(WriteProject("p.qx", false));
    ClickRow(0);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             List(), Editor()->NameEdit(), Editor()->MuscleEdit(), Editor()->DescrEdit()}) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Escape);
        QVERIFY2(widget->hasFocus(), qPrintable(widget->objectName()));
        QVERIFY(m_app->MainFrame()->isVisible());
    }
    QCOMPARE(List()->SelectedRow(), 0);

    CMyEdit* name = Editor()->NameEdit();
    name->setFocus(Qt::TabFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Press"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Press"));

    CMyEdit* muscle = Editor()->MuscleEdit();
    muscle->setFocus(Qt::TabFocusReason);
    muscle->selectAll();
    QTest::keyClicks(muscle, QStringLiteral("Chest"));
    QTest::keyClick(muscle, Qt::Key_Enter);
    QVERIFY(!muscle->hasFocus());
    QCOMPARE(Doc().PraxisArray().FindById(12)->muscle, QStringLiteral("Chest"));

    CMyRichEditCtrl* descr = Editor()->DescrEdit();
    descr->setFocus(Qt::TabFocusReason);
    descr->selectAll();
    QTest::keyClicks(descr, QStringLiteral("up"));
    QTest::keyClick(descr, Qt::Key_Return);
    QTest::keyClicks(descr, QStringLiteral("down"));
    QVERIFY(descr->hasFocus());
    QCOMPARE(descr->toPlainText(), QStringLiteral("up\ndown"));

    List()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(List(), Qt::Key_Return);
    QCOMPARE(Doc().PraxisArray().FindById(12)->descr, QStringLiteral("up\r\ndown"));
    QCOMPARE(List()->SelectedRow(), 0);
    QVERIFY(m_app->MainFrame()->isVisible());
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
}

// Ctrl+S while a name is still being typed saves it, and the box goes on
// editing the same exercise.
void TestPraxDlg::ctrlSCommitsTheBoxBeingTyped()
{
    const QString path = WriteProject("p.qx", false);
    Start(path);
    CMyEdit* name = TypeName(0, QStringLiteral("Deadlift"));
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(FileBytes(path).contains(
        "<praxis id=12 name=\"Deadlift\" muscle=\"Legs\" descr=\"\"></praxis>\n"));
    QVERIFY(!Doc().IsChanged());
    QVERIFY(name->hasFocus());

    QTest::keyClicks(name, QStringLiteral(" heavy"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Deadlift heavy"));
    QVERIFY(Doc().IsChanged());
}

// Closing the window while a name is being typed asks to save it; Cancel
// keeps the window open with the edit.
void TestPraxDlg::closingWhileTypingAsksToSave()
{
    Start(WriteProject("p.qx", false));
    CMyEdit* name = TypeName(0, QStringLiteral("Hip thrust"));
    m_app.Prompts().AnswerCancel();
    QVERIFY(!m_app->MainFrame()->close());
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"ask: Save project?"});
    QVERIFY(m_app->MainFrame()->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Hip thrust"));
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Hip thrust"));
    QCOMPARE(List()->CellText(0, 0), QStringLiteral("Hip thrust"));
    QVERIFY(Doc().IsChanged());
}

// The box's own context menu takes the focus for a moment: that is not
// leaving the box, so an emptied name is not refused and the menu opens.
void TestPraxDlg::contextMenuDoesNotEndTheEdit()
{
    Start(WriteProject("p.qx", false));
    CMyEdit* name = TypeName(0, QString());
    const QPoint at = name->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, name->mapToGlobal(at));
    QApplication::sendEvent(name, &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
    QApplication::activePopupWidget()->close();

    QTRY_VERIFY(name->hasFocus());
    QTest::keyClicks(name, QStringLiteral("Row"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Row"));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
}

// Emptying a name and clicking another exercise refuses the empty name once;
// the other exercise is then shown, and a name typed for it is stored.
void TestPraxDlg::emptyNameThenAnotherExerciseTellsOnce()
{
    Start(WriteProject("p.qx", false));
    CMyEdit* name = TypeName(0, QString());
    ClickRow(1);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"message: The exercise name can't be empty."});
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Exercise 12"));
    QCOMPARE(List()->SelectedRow(), 1);
    QCOMPARE(name->text(), QStringLiteral("Exercise 11"));
    QVERIFY(name->hasFocus());

    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Lunge"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(Doc().PraxisArray().FindById(11)->GetName(), QStringLiteral("Lunge"));
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Exercise 12"));
    QCOMPARE(List()->CellText(1, 0), QStringLiteral("Lunge"));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
}

// The selection can move while a box keeps the focus: what was typed goes
// to the exercise it was typed for, and what is typed next to the new one.
void TestPraxDlg::selectionMovingUnderAFocusedBox()
{
    Start(WriteProject("p.qx", false));
    CMyEdit* name = TypeName(0, QStringLiteral("Squat"));
    List()->SelectRow(1);
    QVERIFY(name->hasFocus());
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Squat"));
    QCOMPARE(Doc().PraxisArray().FindById(11)->GetName(), QStringLiteral("Exercise 11"));
    QCOMPARE(name->text(), QStringLiteral("Exercise 11"));

    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Bench"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(Doc().PraxisArray().FindById(11)->GetName(), QStringLiteral("Bench"));
    QCOMPARE(Doc().PraxisArray().FindById(12)->GetName(), QStringLiteral("Squat"));
}

// New empties the list; Open fills it with the other file's exercises.
void TestPraxDlg::newAndOpenRefillTheList()
{
    Start(WriteProject("p.qx", false));
    ClickRow(0);
    m_app.Prompts().AnswerNo();
    m_app.Trigger("newAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(List()->RowCount(), 0);
    QVERIFY(!Editor()->NameEdit()->isEnabled());
    QVERIFY(Editor()->NameEdit()->text().isEmpty());

    const QString other = m_env.FilePath("other.qx");
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<PraxisArray>\n"
               "<praxis id=31 name=\"Plank\" muscle=\"Core\" descr=\"\"></praxis>\n"
               "<praxis id=32 name=\"Dip\" muscle=\"Arms\" descr=\"\"></praxis>\n"
               "</PraxisArray>\n");
    file.close();
    m_app.Prompts().ChooseFile(other);
    m_app.Trigger("openAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"open: Athlodex Files (*.qx)"});
    QCOMPARE(List()->RowCount(), 2);
    QCOMPARE(List()->CellText(0, 0), QStringLiteral("Dip"));
    QCOMPARE(List()->CellText(0, 1), QStringLiteral("Arms"));
    QCOMPARE(List()->CellText(1, 0), QStringLiteral("Plank"));
    QCOMPARE(List()->SelectedRow(), -1);
}

// A catalogue of 300,000 exercises opens with every row, the last on top,
// and the list's rows reach the view in one insertion with their texts: a
// row inserted or a cell written into the list one by one makes the view
// search its rows each time, and the start took 17-20 s here.
void TestPraxDlg::threeHundredThousandExercisesGoInAtOnce()
{
    constexpr int kExercises = 300000;
    QByteArray catalogue = "<PraxisArray>\n";
    for (int id = 1; id <= kExercises; ++id) {
        const QByteArray number = QByteArray::number(id);
        catalogue += "<praxis id=" + number + " name=\"Exercise " + number + "\" muscle=\"Muscle " +
                     QByteArray::number(id % 40) + "\" descr=\"Line one\r\nline two\"></praxis>\n";
    }
    catalogue += "</PraxisArray>\n";
    const QString path = m_env.FilePath("catalogue.qx");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(catalogue), catalogue.size());
    file.close();
    Start();
    QSignalSpy inserted(List()->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(List()->model(), &QAbstractItemModel::dataChanged);
    m_app.Prompts().ChooseFile(path);
    m_app.Trigger("openAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"open: Athlodex Files (*.qx)"});

    QCOMPARE(List()->RowCount(), kExercises);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    QCOMPARE(inserted.first().at(2).toInt(), kExercises - 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(List()->CellText(0, 0), QStringLiteral("Exercise 300000"));
    QCOMPARE(List()->CellText(0, 1), QStringLiteral("Muscle 0"));
    QCOMPARE(List()->CellText(0, 2), QStringLiteral("Line one  line two"));
    QCOMPARE(List()->CellText(kExercises - 1, 0), QStringLiteral("Exercise 1"));
    QCOMPARE(List()->ItemData(kExercises - 1), qint64(1));
    QVERIFY(QTest::qWaitForWindowExposed(m_app->MainFrame()));
}

// 200 exercises: the filter narrows the list as one types, by any column; a
// header click sorts it, and Del and Add act on the right record meanwhile; a
// refill keeps both, another project clears them. The file keeps its order.
void TestPraxDlg::findingAnExerciseAmongTwoHundred()
{
    ProjectRecords records;
    const QStringList muscles{"Arms", "Back", "Chest"};
    for (int id = 1; id <= 200; ++id) {
        CPraxis praxis;
        praxis.id = id;
        praxis.SetName(QStringLiteral("Exercise %1").arg(id, 3, 10, QLatin1Char('0')));
        praxis.muscle = muscles.at(id % 3);
        records.praxis.append(praxis);
    }
    const std::pair<int, const char*> squats[] = {
        {17, "Back Squat"}, {60, "Front squat"}, {111, "Squat jump"}, {190, "Goblet squat"}};
    const char* const squatMuscles[] = {"Legs", "Quads", "Glutes", "Adductors"};
    for (int i = 0; i < 4; ++i) {
        records.praxis[squats[i].first - 1].SetName(QLatin1String(squats[i].second));
        records.praxis[squats[i].first - 1].muscle = QLatin1String(squatMuscles[i]);
    }
    records.praxis[41].descr = QStringLiteral("Pause at the bottom");
    const QString path = m_env.FilePath("many.qx");
    QVERIFY(ProjectWriter(records, path, CodePage::Utf8()).Save());
    Start(path);
    QCOMPARE(ShownNames().size(), 200);

    // A selected exercise the filter hides is no longer selected: Del has
    // nothing hidden to act on.
    List()->SelectRow(List()->FindRow(5)); // scrolled into sight
    ClickRow(List()->FindRow(5));
    QVERIFY(Tab()->LeftPane()->DelButton()->isEnabled());
    QLineEdit* filter = Tab()->LeftPane()->FilterBox();
    QCOMPARE(filter->placeholderText(), QStringLiteral("Filter…"));
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("squ"));
    // Added last in the file, shown first: the list's own order.
    QCOMPARE(ShownNames(),
             (QStringList{"Goblet squat", "Squat jump", "Front squat", "Back Squat"}));
    QCOMPARE(List()->SelectedRow(), -1);
    QVERIFY(!Tab()->LeftPane()->DelButton()->isEnabled());

    // By muscle group, then the other way round.
    QHeaderView* header = List()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    QCOMPARE(ShownNames(),
             (QStringList{"Goblet squat", "Squat jump", "Back Squat", "Front squat"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    QCOMPARE(ShownNames(),
             (QStringList{"Front squat", "Back Squat", "Squat jump", "Goblet squat"}));
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // Del on the third row shown deletes "Squat jump", nothing else.
    ClickRow(2);
    QCOMPARE(Editor()->NameEdit()->text(), QStringLiteral("Squat jump"));
    QTest::keyClick(List(), Qt::Key_Delete);
    QVERIFY(!Doc().PraxisArray().FindById(111));
    QCOMPARE(Doc().PraxisArray().size(), 199);
    QCOMPARE(ShownNames(), (QStringList{"Front squat", "Back Squat", "Goblet squat"}));

    // Add: the new exercise stays in sight while it is named, then takes its
    // place in the sorted list.
    QTest::mouseClick(Tab()->LeftPane()->AddButton(), Qt::LeftButton);
    CMyEdit* name = Editor()->NameEdit();
    QVERIFY(name->hasFocus());
    QVERIFY(ShownNames().contains(QStringLiteral("Exercise name")));
    QTest::keyClicks(name, QStringLiteral("Overhead squat"));
    CMyEdit* muscle = Editor()->MuscleEdit();
    muscle->setFocus();
    muscle->selectAll();
    QTest::keyClicks(muscle, QStringLiteral("Shoulders"));
    filter->setFocus();
    QCOMPARE(Doc().PraxisArray().last().GetName(), QStringLiteral("Overhead squat"));
    QTRY_COMPARE(ShownNames(),
                 (QStringList{"Overhead squat", "Front squat", "Back Squat", "Goblet squat"}));

    // Undone and redone, a deleted exercise comes back to its sorted place:
    // rows of one muscle group go by name.
    const auto trigger = [this](const char* action, int times) {
        for (int i = 0; i < times; ++i)
            m_app.Trigger(action);
    };
    trigger("undoAction", 4); // the muscle group, the name, the new exercise, the deletion
    QVERIFY(Doc().PraxisArray().FindById(111));
    QTRY_COMPARE(ShownNames(),
                 (QStringList{"Front squat", "Back Squat", "Squat jump", "Goblet squat"}));
    trigger("redoAction", 4);
    QCOMPARE(Doc().PraxisArray().last().GetName(), QStringLiteral("Overhead squat"));
    QTRY_COMPARE(ShownNames(),
                 (QStringList{"Overhead squat", "Front squat", "Back Squat", "Goblet squat"}));

    // A refill keeps what the user chose; Escape in the box shows every row.
    Tab()->FillList();
    QTRY_COMPARE(ShownNames(),
                 (QStringList{"Overhead squat", "Front squat", "Back Squat", "Goblet squat"}));
    QTest::keyClick(filter, Qt::Key_Escape);
    QCOMPARE(filter->text(), QString());
    QCOMPARE(ShownNames().size(), 200);
    // Sorted, the rows shown and the records in the order they are saved in
    // differ: the records keep theirs.
    QCOMPARE(ShownNames().first(), QStringLiteral("Overhead squat"));
    QCOMPARE(Doc().PraxisArray().at(16).GetName(), QStringLiteral("Back Squat"));
    QCOMPARE(Doc().PraxisArray().at(0).GetName(), QStringLiteral("Exercise 001"));

    // Every column is searched: the muscle group, the description.
    QTest::keyClicks(filter, QStringLiteral("QUADS"));
    QCOMPARE(ShownNames(), QStringList{"Front squat"});
    filter->selectAll();
    QTest::keyClicks(filter, QStringLiteral("pause"));
    QCOMPARE(ShownNames(), QStringList{"Exercise 042"});
    QTest::keyClick(filter, Qt::Key_Escape);

    // Another project: no filter, no sorting.
    QTest::keyClicks(filter, QStringLiteral("squ"));
    m_app.Prompts().AnswerNo();
    m_app.Trigger("newAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"ask: Save project?"});
    QCOMPARE(filter->text(), QString());
    QCOMPARE(List()->SortColumn(), -1);
    QVERIFY(!header->isSortIndicatorShown());
}

// The picture dialog offers the program's own JPEG filter first, as the
// file dialog takes it, then "All pictures": every format Qt reads.
void TestPraxDlg::CheckPictureFilters(const QString& prompt)
{
    QVERIFY(prompt.startsWith(QStringLiteral("open: ")));
    const QFileDialog dialog(nullptr, QString(), QString(), prompt.mid(6));
    const QStringList filters = dialog.nameFilters();
    QCOMPARE(filters.size(), 2);
    QCOMPARE(filters.at(0), QStringLiteral("JPEG Files (*.jpg *.jpeg)"));
    const QRegularExpressionMatch all =
        QRegularExpression(QStringLiteral("^All pictures \\(([^()]+)\\)$")).match(filters.at(1));
    QVERIFY2(all.hasMatch(), qPrintable(filters.at(1)));
    const QStringList patterns = all.captured(1).split(u' ');
    for (const char* name : {"wide.png", "photo.jpeg", "photo.jpg", "scan.bmp", "anim.gif",
                             "icon.ico", "old.ppm", "mono.pbm", "grey.pgm", "x.xpm", "x.xbm"})
        QVERIFY2(QDir::match(patterns, QLatin1String(name)), name);
    for (const char* name : {"notes.txt", "diary.qx", "png"})
        QVERIFY2(!QDir::match(patterns, QLatin1String(name)), name);
}

void TestPraxDlg::pictureIsFittedAndSurvivesSaveAndReopen()
{
    const QString png = m_env.FilePath("wide.png");
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(png));
    const QString project = WriteProject("pictures.qx", false);
    Start(project);
    ClickRow(0);
    QCOMPARE(Editor()->PictureButton()->text(), QStringLiteral("Add image"));

    m_app.Prompts().ChooseFile(png);
    QTest::mouseClick(Editor()->PictureButton(), Qt::LeftButton);
    const QStringList log = m_app.Prompts().TakeLog();
    QCOMPARE(log.size(), 1);
    CheckPictureFilters(log.at(0));
    CImageContanerDlg* box = Editor()->PictureBox();
    QVERIFY(box->isVisible());
    QVERIFY(!Editor()->NoPictureLabel()->isVisible());
    QCOMPARE(Editor()->PictureButton()->text(), QStringLiteral("Change image"));
    // Drawn at (0, 45), 180 x 89: red inside, the background above and below.
    const QImage shot = box->grab().toImage();
    QCOMPARE(QColor(shot.pixel(90, 90)), QColor(Qt::red));
    QVERIFY(QColor(shot.pixel(90, 44)) != QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(90, 45)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(90, 133)), QColor(Qt::red));
    QVERIFY(QColor(shot.pixel(90, 134)) != QColor(Qt::red));
    QVERIFY(Doc().IsChanged());

    m_app.Trigger("saveAction");
    m_app.Restart(project, CAthlodexView::PraxisTab);
    QCOMPARE(Doc().PraxisArray().FindById(12)->picture->Image().size(), QSize(400, 200));
    ClickRow(0);
    QVERIFY(Editor()->PictureBox()->isVisible());
    ClickRow(1); // exercise 11 has none
    QVERIFY(!Editor()->PictureBox()->isVisible());
    QVERIFY(Editor()->NoPictureLabel()->isVisible());

    // A JPEG file chosen is stored byte for byte, not encoded again.
    const QString jpeg = m_env.FilePath("photo.jpg");
    QVERIFY(wide.save(jpeg, "JPG", 90));
    ClickRow(0);
    m_app.Prompts().ChooseFile(jpeg);
    QTest::mouseClick(Editor()->PictureButton(), Qt::LeftButton);
    QCOMPARE(m_app.Prompts().TakeLog().size(), 1);
    m_app.Trigger("saveAction");
    QCOMPARE(FileBytes(QFileInfo(project).dir().filePath("12.jpg")), FileBytes(jpeg));
}

void TestPraxDlg::imageThatCannotBeAddedIsNamedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a text file") << QByteArray("not a picture") << "it is not a picture";
    QTest::newRow("an empty file") << QByteArray() << "the file is empty";
    QTest::newRow("a 240-megapixel picture")
        << TestPictures::JpegClaiming(QSize(20000, 12000))
        << QString::fromUtf8("the picture is larger than 200 megapixels (20000 × 12000 pixels)");
}

// "Add image" refusing a file says which and why; the exercise is left
// without a picture, as ever (Ctrl+Z brings it back).
void TestPraxDlg::imageThatCannotBeAddedIsNamedWithItsReason()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString bad = m_env.FilePath("notes.jpg");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Start(WriteProject("p.qx", false));
    QVERIFY(ProjectEdits(Doc()).SetPicture(
        12, ExercisePicture::FromImage(QImage(8, 8, QImage::Format_RGB32))));
    Doc().SetChanged(false); // as saved with it
    ClickRow(0);

    m_app.Prompts().ChooseFile(QString()); // cancelled: nothing changes
    QTest::mouseClick(Editor()->PictureButton(), Qt::LeftButton);
    QVERIFY(!Doc().IsChanged());
    QVERIFY(Doc().PraxisArray().FindById(12)->picture);

    m_app.Prompts().ChooseFile(bad);
    QTest::mouseClick(Editor()->PictureButton(), Qt::LeftButton);
    const QStringList log = m_app.Prompts().TakeLog();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(0), log.at(1));
    QVERIFY(log.at(0).startsWith(QStringLiteral("open: JPEG Files (*.jpg *.jpeg);;")));
    QCOMPARE(log.at(2), "message: The picture \"" + QDir::toNativeSeparators(bad) +
                            "\" can't be opened: " + reason + ".");
    QVERIFY(!Doc().PraxisArray().FindById(12)->picture);
    QVERIFY(Doc().IsChanged());
    QCOMPARE(Editor()->PictureButton()->text(), QStringLiteral("Add image"));
}

void TestPraxDlg::pictureThatCannotBeShownTellsWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("german");
    const QByteArray photo = TestPictures::Encoded(TestPictures::Photo(320, 240), "JPG", 90);
    QTest::newRow("a text file") << QByteArray("Squat: 5 x 5 at 100 kg\n") << "it is not a picture"
                                 << "es ist kein Bild";
    QTest::newRow("an empty file") << QByteArray() << "the file is empty"
                                   << "die Datei ist leer";
    QTest::newRow("a JPEG cut off")
        << photo.left(photo.size() / 2) << "the picture is cut off: the file ends before it does"
        << "das Bild ist abgeschnitten: die Datei endet vor ihm";
}

// In the picture's place the editor says why it cannot be shown, in the
// language in force, wholly above the button; a save keeps the file and its name.
void TestPraxDlg::pictureThatCannotBeShownTellsWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(QString, german);
    const QString project = WriteProjectWithPicture("p.qx", bytes);
    Start(project);
    ClickRow(0);
    QLabel* problem = Editor()->PictureProblemLabel();
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), "The picture \"12.jpg\" cannot be shown: " + reason + ".");
    QVERIFY(!Editor()->PictureBox()->isVisible());
    QVERIFY(!Editor()->NoPictureLabel()->isVisible());
    QCOMPARE(Editor()->PictureButton()->text(), QStringLiteral("Change image"));
    // The whole text shows, above the button.
    QVERIFY(problem->height() >= problem->heightForWidth(problem->width()));
    const auto inEditor = [this](const QWidget* widget) {
        return QRect(widget->mapTo(Editor(), QPoint(0, 0)), widget->size());
    };
    QVERIFY(inEditor(problem).bottom() < inEditor(Editor()->PictureButton()).top());
    QVERIFY(Editor()->rect().contains(inEditor(problem)));

    m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction1"))->trigger();
    QCOMPARE(problem->text(), "Das Bild \"12.jpg\" kann nicht angezeigt werden: " + german + ".");
    m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction0"))->trigger();

    ClickRow(1); // exercise 11 has none
    QVERIFY(!problem->isVisible());
    QVERIFY(Editor()->NoPictureLabel()->isVisible());

    TypeName(0, QStringLiteral("Front squat"));
    m_app.Trigger("saveAction");
    QVERIFY(!Doc().IsChanged());
    QVERIFY(FileBytes(project).contains(
        "<praxis id=12 name=\"Front squat\" muscle=\"Legs\" descr=\"\" img=\"12.jpg\">"));
    QCOMPARE(FileBytes(m_env.FilePath("12.jpg")), bytes);
}

// A photo of a phone camera (8000 x 6000, above what Qt decodes whole by
// default) shows in the box and is stored byte for byte, through ten
// rounds of opening the project, changing the exercise and saving.
void TestPraxDlg::phonePhotoShows()
{
    const QString photo = m_env.FilePath("phone.jpg");
    const QByteArray jpeg = TestPictures::FlatJpeg(QSize(8000, 6000), qRgb(30, 120, 200));
    QFile file(photo);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(jpeg), jpeg.size());
    file.close();
    const QString project = WriteProject("p.qx", false);
    Start(project);
    ClickRow(0);
    m_app.Prompts().ChooseFile(photo);
    QTest::mouseClick(Editor()->PictureButton(), Qt::LeftButton);
    QCOMPARE(m_app.Prompts().TakeLog().size(), 1);
    CImageContanerDlg* box = Editor()->PictureBox();
    QVERIFY(box->isVisible());
    QVERIFY(!Editor()->PictureProblemLabel()->isVisible());
    // 4:3 in the 180 x 180 box: drawn at (0, 22), 180 x 135.
    const QImage shot = box->grab().toImage();
    const QColor centre = shot.pixelColor(90, 90);
    QVERIFY2(qAbs(centre.red() - 30) <= 3 && qAbs(centre.green() - 120) <= 3 &&
                 qAbs(centre.blue() - 200) <= 3,
             qPrintable(centre.name()));
    QCOMPARE(shot.pixelColor(90, 23), centre);
    QVERIFY(shot.pixelColor(90, 20) != centre);

    m_app.Trigger("saveAction");
    QCOMPARE(FileBytes(m_env.FilePath("12.jpg")), jpeg);

    for (int round = 1; round <= 10; ++round) {
        m_app.Prompts().ChooseFile(project);
        m_app.Trigger("openAction");
        QCOMPARE(m_app.Prompts().TakeLog(), QStringList{"open: Athlodex Files (*.qx)"});
        const QString name = QStringLiteral("Squat %1").arg(round);
        TypeName(0, name);
        QVERIFY(box->isVisible());
        QCOMPARE(box->grab().toImage().pixelColor(90, 90), centre);
        m_app.Trigger("saveAction");
        QVERIFY(!Doc().IsChanged());
        QVERIFY(FileBytes(project).contains("name=\"" + name.toUtf8() + "\""));
        QCOMPARE(FileBytes(m_env.FilePath("12.jpg")), jpeg);
    }
}

void TestPraxDlg::viewersHoldTheirOwnCopy()
{
    Start(WriteProject("p.qx", false));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(ProjectEdits(Doc()).SetPicture(12, ExercisePicture::FromImage(picture)));
    ClickRow(0);
    CImageContanerDlg* box = Editor()->PictureBox();
    QList<QWidget*> viewers;
    connect(box, &CImageContanerDlg::viewerOpened, this, [&viewers](QWidget* v) { viewers << v; });
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(90, 90));
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(90, 90));
    QCOMPARE(viewers.size(), 2);
    auto* viewer = qobject_cast<CPictViewerDlg*>(viewers.at(0));
    QVERIFY(viewer && viewer->isVisible());

    // Replacing the exercise's picture leaves the viewer's copy alone.
    QImage other(60, 40, QImage::Format_RGB32);
    other.fill(Qt::green);
    QVERIFY(ProjectEdits(Doc()).SetPicture(12, ExercisePicture::FromImage(other)));
    QCOMPARE(QColor(box->grab().toImage().pixel(90, 90)), QColor(Qt::green));
    QCOMPARE(viewer->Image().pixelColor(0, 0), QColor(Qt::blue));
    viewer->update();
    QCOMPARE(QColor(viewer->grab().toImage().pixel(5, 5)), QColor(Qt::blue));
    // The picture is stretched over the whole window, whatever its shape.
    viewer->resize(300, 100);
    const QImage shot = viewer->grab().toImage();
    QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::blue));
    QCOMPARE(QColor(shot.pixel(295, 95)), QColor(Qt::blue));
    for (QWidget* v : viewers)
        v->close();
}

void TestPraxDlg::ShowPicture(QSize size, Qt::GlobalColor color)
{
    Start(WriteProject("p.qx", false));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    QVERIFY(ProjectEdits(Doc()).SetPicture(12, ExercisePicture::FromImage(picture)));
    ClickRow(0);
}

// A picture larger than the screen (800 x 800 offscreen, 2-pixel frames)
// opens scaled down with its proportions, wholly on the screen.
void TestPraxDlg::viewerOfALargePictureFitsTheScreen()
{
    ShowPicture(QSize(2000, 1000), Qt::blue);
    CImageContanerDlg* box = Editor()->PictureBox();
    QWidget* viewer = nullptr;
    connect(box, &CImageContanerDlg::viewerOpened, this, [&viewer](QWidget* v) { viewer = v; });
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(90, 90));
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->size(), QSize(796, 398));
    QVERIFY(QRect(0, 0, 800, 800).contains(viewer->frameGeometry()));
    viewer->close();
}

// At the window's smallest size the picture box gets lower rather than reach
// over the button below it; with room it is 180 x 180 again.
void TestPraxDlg::pictureNeverCoversItsButton()
{
    ShowPicture(QSize(400, 400), Qt::red);
    CImageContanerDlg* box = Editor()->PictureBox();
    QPushButton* button = Editor()->PictureButton();
    CMainFrame* window = m_app->MainFrame();
    const auto inEditor = [this](const QWidget* widget) {
        return QRect(widget->mapTo(Editor(), QPoint(0, 0)), widget->size());
    };

    window->resize(window->minimumSize());
    QTRY_COMPARE(window->size(), QSize(500, 500));
    QTRY_VERIFY(box->height() < 180);
    QVERIFY(box->isVisible() && button->isVisible());
    QVERIFY(box->height() >= 48);
    QVERIFY(inEditor(box).bottom() < inEditor(button).top());
    QVERIFY(Editor()->rect().contains(inEditor(button)));
    // The box's square is where the picture is drawn: red at its centre.
    const QRect square = box->Square();
    QCOMPARE(QColor(box->grab().toImage().pixel(square.center())), QColor(Qt::red));

    window->resize(700, 600);
    QTRY_COMPARE(box->size(), QSize(180, 180));
    QVERIFY(inEditor(box).bottom() < inEditor(button).top());
}

void TestPraxDlg::fitRect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("400 x 200") << QSize(400, 200) << QRect(0, 45, 180, 89);
    QTest::newRow("200 x 400") << QSize(200, 400) << QRect(45, 0, 89, 180);
    QTest::newRow("360 x 180") << QSize(360, 180) << QRect(0, 45, 180, 90);
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(0, 23, 180, 134);
    QTest::newRow("square") << QSize(360, 360) << QRect(0, 0, 180, 180);
    QTest::newRow("small is enlarged") << QSize(90, 60) << QRect(0, 30, 180, 120);
}

void TestPraxDlg::fitRect()
{
    QFETCH(QSize, size);
    QFETCH(QRect, drawn);
    QCOMPARE(CImageContanerDlg::FitRect(size), drawn);
}

void TestPraxDlg::languageReachesTheTab()
{
    Start(WriteProject("p.qx", false));
    ClickRow(0);
    const auto texts = [this] {
        QStringList shown;
        for (int column = 0; column < 3; ++column)
            shown << List()->headerItem()->text(column);
        shown << Tab()->LeftPane()->AddButton()->text() << Tab()->LeftPane()->DelButton()->text();
        for (const char* label : {"nameLabel", "muscleLabel", "descrLabel", "pictureLabel"})
            shown << Editor()->findChild<QLabel*>(QLatin1String(label))->text();
        shown << Editor()->NoPictureLabel()->text() << Editor()->PictureButton()->text();
        return shown;
    };
    m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction1"))->trigger();
    QCOMPARE(texts(), (QStringList{QStringLiteral("Übung"), "Muskelgruppe", "Beschreibung",
                                   QStringLiteral("Hinzufügen"), QStringLiteral("Löschen"),
                                   QStringLiteral("Name der Übung:"),
                                   "Muskelgruppe:", "Beschreibung:", "Bild:", "Kein Bild",
                                   QStringLiteral("Bild hinzufügen")}));
    m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction0"))->trigger();
    QCOMPARE(texts(), (QStringList{"Exercise name", "Muscle group", "Description", "Add", "Del",
                                   "Exercise name:", "Muscle group:", "Description:", "Image:",
                                   "No image", "Add image"}));
}

ATHLODEX_GUI_TEST_MAIN(TestPraxDlg)
#include "tst_praxdlg.moc"
