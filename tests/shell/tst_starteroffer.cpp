// The first start's offer: a starter project in a language of the menu, or
// an empty project that says what to do next; asked once, and never when a
// project is remembered.

#include "guitest.h"
#include "otherprogram.h"
#include "runningapp.h"
#include "tabs/journal/modifyprogelemdlg.h"
#include "tabs/pattern/tabcontroller.h"

#include <QPushButton>

class TestStarterOffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_env.Prepare()); }
    // As on the first start ever: nothing remembered, nothing offered yet.
    void init()
    {
        m_app.Init(m_env);
        CAppSettings::WriteSetting(QStringLiteral("starterOffered"), 0);
    }
    void cleanup() { QCOMPARE(m_app.Finish(), QString()); }

    void germanStarterReadyForAJournal();
    void emptyProjectSaysWhatToDo();
    void notOfferedWithARememberedProject();

private:
    CReportListCtrl* List(CAthlodexView::Tab tab) const
    {
        return qobject_cast<CTabController*>(m_app.View()->Page(tab))->List();
    }
    QStringList Column(CAthlodexView::Tab tab, int column) const
    {
        QStringList cells;
        for (int row = 0; row < List(tab)->RowCount(); ++row)
            cells << List(tab)->CellText(row, column);
        return cells;
    }

    AppTestEnvironment m_env;
    RunningApp m_app;
};

static const QString kQuestion = QStringLiteral(
    "choose: Welcome to Athlodex!\n\nBegin with a starter project: about fifty common exercises "
    "with their muscle groups, and two ready programs (full body on three days a week, an "
    "upper/lower split on four) with their complexes and planned sets, to change as you like. "
    "The language you choose for it becomes the program's language too (Settings changes it). "
    "Or begin with an empty project. [Starter project: English | Starter project: Deutsch | "
    "Starter project: Русский | Empty project]");

// The German starter: the program speaks German, the exercises are German
// ones with their muscle groups, and a journal starts from one of its
// programs at once, with its training days.
void TestStarterOffer::germanStarterReadyForAJournal()
{
    m_app.Prompts().Choose(1);
    QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{kQuestion});
    QVERIFY(
        m_app->MainFrame()->findChild<QAction*>(QStringLiteral("languageAction1"))->isChecked());
    QCOMPARE(m_app.View()->Tabs()->tabText(CAthlodexView::PraxisTab), QStringLiteral("Übungen"));

    const QStringList names = Column(CAthlodexView::PraxisTab, 0);
    QVERIFY2(names.size() >= 45 && names.size() <= 60, qPrintable(QString::number(names.size())));
    QVERIFY(names.contains(QStringLiteral("Kniebeuge")));
    QVERIFY(names.contains(QStringLiteral("Klimmzüge")));
    QVERIFY(!names.contains(QStringLiteral("Squat")));
    QVERIFY(Column(CAthlodexView::PraxisTab, 1).contains(QStringLiteral("Rücken")));
    // The last program of the file on top.
    QCOMPARE(Column(CAthlodexView::ProgramTab, 0),
             (QStringList{QStringLiteral("Oberkörper/Unterkörper, 4 Tage pro Woche"),
                          QStringLiteral("Ganzkörper, 3 Tage pro Woche")}));
    QCOMPARE(List(CAthlodexView::JournalTab)->RowCount(), 0);
    // Not saved anywhere yet: the first save asks where.
    QCOMPARE(m_app.Doc().ProjectPath(), QString());
    QVERIFY(m_app.Doc().IsChanged());

    m_app.View()->Tabs()->setCurrentIndex(CAthlodexView::JournalTab);
    m_app.Dialogs().Then([](QDialog& shown) {
        auto& dialog = static_cast<CModifyProgElemDlg&>(shown);
        QCOMPARE(dialog.NameEdit()->text(), QStringLiteral("Neues Tagebuch"));
        QCOMPARE(dialog.ProgramCombo()->currentText(),
                 QStringLiteral("Ganzkörper, 3 Tage pro Woche"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(m_app.View()
                          ->Page(CAthlodexView::JournalTab)
                          ->findChild<QPushButton*>(QStringLiteral("addButton")),
                      Qt::LeftButton);
    QCOMPARE(m_app.Dialogs().TakeLog(),
             QStringList{QStringLiteral("dialog: createJournalDialog: Neues Tagebuch")});
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
    QCOMPARE(Column(CAthlodexView::JournalTab, 0), QStringList{QStringLiteral("Neues Tagebuch")});
    QCOMPARE(Column(CAthlodexView::JournalTab, 4), QStringList{QStringLiteral("Läuft")});
    QCOMPARE(m_app.Doc().ProgramElemArray().size(), 1);
}

// The empty project: each list says what to do next, in the language in
// force; the offer is not made again at the next start.
void TestStarterOffer::emptyProjectSaysWhatToDo()
{
    m_app.Prompts().Choose(3);
    QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{kQuestion});
    QVERIFY(!m_app.Doc().IsChanged());
    const QStringList expected{
        "Add an exercise: press Add, type its name and press Enter.",
        "Make a complex from your exercises: press Add, name it, then add its exercises with "
        "their sets.",
        "Make a program from your complexes: press Add, then Add day for each day and choose its "
        "complex.",
        "Start a journal from a program: press Add, choose the program and the start date."};
    QStringList shown;
    for (int tab = 0; tab < 4; ++tab)
        shown << (List(CAthlodexView::Tab(tab))->ShowsEmptyText()
                      ? List(CAthlodexView::Tab(tab))->EmptyText()
                      : QStringLiteral("(none)"));
    QCOMPARE(shown, expected);

    // A record added, its list no longer shows the hint.
    QTest::mouseClick(m_app.View()
                          ->Page(CAthlodexView::PraxisTab)
                          ->findChild<QPushButton*>(QStringLiteral("addButton")),
                      Qt::LeftButton);
    QCOMPARE(List(CAthlodexView::PraxisTab)->RowCount(), 1);
    QVERIFY(!List(CAthlodexView::PraxisTab)->ShowsEmptyText());

    m_app.Doc().SetChanged(false);
    m_app.Restart(QString(), CAthlodexView::PraxisTab);
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
}

// A project remembered from an earlier run opens without the offer.
void TestStarterOffer::notOfferedWithARememberedProject()
{
    const QString path = m_env.FilePath(QStringLiteral("mine.qx"));
    QVERIFY(WriteInPlace(path, OneExerciseProject("Squat")));
    CAppSettings::WriteSetting(QStringLiteral("project"), path);
    QVERIFY(m_app.Start(QString(), CAthlodexView::PraxisTab));
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList());
    QCOMPARE(Column(CAthlodexView::PraxisTab, 0), QStringList{"Squat"});
}

ATHLODEX_GUI_TEST_MAIN(TestStarterOffer)
#include "tst_starteroffer.moc"
