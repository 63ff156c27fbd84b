#include "lang/defaulttexts.h"
#include "lang/langentries.h"
#include "lang/langfile.h"
#include "lang/langfolder.h"
#include "runningapp.h"
#include "shell/widgetprompts.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QToolBar>

namespace {

// A project with one record in every tab, named in no language's words, and
// a journal that starts today so that the day pane shows its rows.
QByteArray FixtureProject()
{
    const QDate today = QDate::currentDate();
    return QStringLiteral(
               "<PraxisArray>\n"
               "<praxis id=11 name=\"Squat X\" muscle=\"Legs X\" descr=\"Deep X\"></praxis>\n"
               "</PraxisArray>\n<ComplexArray>\n"
               "<complex id=21 name=\"Legs A\" muscle=\"Legs X\" >\n"
               "<praxel id=22 praxisID=11 name=\"Squat X\" timeOut=2>\n"
               "<approach countRepetition=5 weight=100></approach>\n</praxel>\n</complex>\n"
               "</ComplexArray>\n<ProgramArray>\n<program id=31 name=\"Plan X\">\n"
               "<day complexID=21></day>\n<day complexID=-1></day>\n</program>\n"
               "</ProgramArray>\n<JournalArray>\n"
               "<prog_elem id=41 name=\"Winter X\" programId=31 day=%1 month=%2 year=%3>\n"
               "<journal_day id=21>\n<journal_prax_el id=11 name=\"Squat X\">\n"
               "<journal_day_appr id=42 countRep=5 timeOut=2 weightDef=100 weightComp=0 "
               "CountRepCompl=0></journal_day_appr>\n</journal_prax_el>\n</journal_day>\n"
               "<journal_day id=-1>\n</journal_day>\n</prog_elem>\n"
               "<prog_elem id=51 name=\"Spring X\" programId=31 day=5 month=3 year=2007>\n"
               "<journal_day id=-1>\n</journal_day>\n<journal_day id=-1>\n</journal_day>\n"
               "</prog_elem>\n</JournalArray>\n")
        .arg(today.day())
        .arg(today.month())
        .arg(today.year())
        .toUtf8();
}

// A text as the user reads it: without the mnemonic's ampersand and without
// the shortcut hint after a tab.
QString Plain(QString text)
{
    text = text.section(u'\t', 0, 0);
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.trimmed();
}

// The English built-in texts that `langFile` translates into something else.
// A text that is also some key's translation (a word both languages share)
// is not counted as English.
QSet<QString> TranslatedEnglishTexts(const QString& langFile)
{
    CLangEntries translated;
    if (!CLangFile::ReadEntries(MakeLangPath(langFile), translated))
        return {};
    QSet<QString> english;
    QSet<QString> foreign;
    for (const DefaultText& entry : DefaultTexts()) {
        const QString key = QString::fromLatin1(entry.key);
        const QString own = Plain(QString::fromUtf8(entry.text));
        if (!translated.Contains(key))
            continue;
        const QString theirs = Plain(translated.Text(key));
        foreign.insert(theirs);
        if (!own.isEmpty() && theirs != own)
            english.insert(own);
    }
    return english - foreign;
}

void AddMenuTexts(const QMenu* menu, QStringList& texts)
{
    for (const QAction* action : menu->actions()) {
        texts << action->text() << action->toolTip() << action->statusTip();
        if (action->menu())
            AddMenuTexts(action->menu(), texts);
    }
}

// Every text of the window a user can read without typing: titles, labels,
// buttons, group titles, tab names, column headers, menus with their status
// hints, and the tool tips of the visible widgets and tool bar buttons.
QStringList VisibleTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
        if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i);
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget);
            header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()->headerData(i, header->orientation()).toString();
        }
        if (const auto* toolBar = qobject_cast<const QToolBar*>(widget)) {
            texts << toolBar->windowTitle();
            for (const QAction* action : toolBar->actions())
                texts << action->toolTip() << action->statusTip();
        }
    }
    if (auto* frame = qobject_cast<QMainWindow*>(window)) {
        for (const QAction* action : frame->menuBar()->actions()) {
            texts << action->text();
            if (action->menu())
                AddMenuTexts(action->menu(), texts);
        }
    }
    return texts;
}

// The visible push buttons of the window narrower than their text needs.
QStringList CutButtons(QWidget* window)
{
    QStringList cut;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(window) && button->width() < button->sizeHint().width())
            cut << button->text();
    }
    return cut;
}

// The texts of `texts` that are English built-in texts of `english`.
QStringList EnglishAmong(const QStringList& texts, const QSet<QString>& english)
{
    QStringList found;
    for (const QString& text : texts) {
        const QString plain = Plain(text);
        if (english.contains(plain) && !found.contains(plain))
            found << plain;
    }
    return found;
}

} // namespace

// The application in German and in Russian: nothing the dictionary or Qt
// translates stays English on any tab, in the menus, the tool bar, the status
// bar, the save question and Qt's own message boxes and file dialog.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_env.Prepare()); }
    void init() { m_app.Init(m_env); }
    void cleanup() { QCOMPARE(m_app.Finish(), QString()); }

    void everyTabInTheLanguage_data();
    void everyTabInTheLanguage();
    void qtDialogsInTheLanguage_data();
    void qtDialogsInTheLanguage();

private:
    void StartIn(const char* languageAction);

    AppTestEnvironment m_env;
    RunningApp m_app;
};

void TestTranslations::StartIn(const char* languageAction)
{
    const QString path = m_env.FilePath(QStringLiteral("fixture.qx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(FixtureProject());
    file.close();
    QVERIFY(m_app.Start(path, CAthlodexView::PraxisTab));
    m_app.Trigger(languageAction);
}

void TestTranslations::everyTabInTheLanguage_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("langFile");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("saveQuestion");
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<int>("language");
    QTest::newRow("German") << QByteArray("languageAction1") << "German.lng"
                            << "Bereit"
                            << "Projekt speichern?" << QStringLiteral("05 März 2007")
                            << int(QLocale::German);
    QTest::newRow("Russian") << QByteArray("languageAction2") << "Russian.lng"
                             << QStringLiteral("Готово") << QStringLiteral("Сохранить проект?")
                             << QStringLiteral("05 марта 2007") << int(QLocale::Russian);
}

void TestTranslations::everyTabInTheLanguage()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, langFile);
    QFETCH(QString, ready);
    QFETCH(QString, saveQuestion);
    QFETCH(QString, startDate);
    QFETCH(int, language);
    StartIn(action.constData());
    const QSet<QString> english = TranslatedEnglishTexts(langFile);
    // The file must translate the texts checked below, or the test proves nothing.
    QVERIFY(english.contains(QStringLiteral("Ready")));
    QVERIFY(english.contains(QStringLiteral("Exercises")));
    QVERIFY(english.contains(QStringLiteral("Create a new document")));

    QMainWindow* frame = m_app->MainFrame();
    QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("readyLabel"))->text(), ready);
    for (int tab = 0; tab < 4; ++tab) {
        m_app.View()->Tabs()->setCurrentIndex(tab);
        // A selected record fills the editor; the journal's calendar is on
        // today, a training day of the fixture.
        if (auto* list = m_app.View()->Page(CAthlodexView::Tab(tab))->findChild<CReportListCtrl*>())
            list->SelectRow(0);
        QApplication::processEvents();
        const QStringList left = EnglishAmong(VisibleTexts(frame), english);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("tab %1 shows English: ").arg(tab) +
                                            left.join(QStringLiteral(" | "))));
        // A longer translation widens its button rather than being cut, once
        // the panes have laid themselves out again.
        QTRY_VERIFY2(CutButtons(frame).isEmpty(),
                     qPrintable(QStringLiteral("tab %1 cuts: ").arg(tab) +
                                CutButtons(frame).join(QStringLiteral(" | "))));
    }

    // Dates name their months in the language: the journal list and the
    // calendar made before the language was chosen.
    const auto* journals = m_app.View()
                               ->Page(CAthlodexView::JournalTab)
                               ->findChild<CReportListCtrl*>(QStringLiteral("journalList"));
    QCOMPARE(journals->CellText(journals->FindRow(51), 2), startDate);
    const auto* calendar = frame->findChild<QCalendarWidget*>();
    QCOMPARE(int(calendar->locale().language()), language);

    m_app.Doc().SetChanged(true);
    m_app.Prompts().AnswerCancel();
    m_app.Trigger("newAction");
    QCOMPARE(m_app.Prompts().TakeLog(), QStringList{QStringLiteral("ask: ") + saveQuestion});
}

void TestTranslations::qtDialogsInTheLanguage_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("filter");
    QTest::newRow("German") << QByteArray("languageAction1")
                            << QStringList{"&Ja", "&Nein", "Abbrechen"}
                            << "Athlodex-Projekte (*.qx)";
    QTest::newRow("Russian") << QByteArray("languageAction2")
                             << QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет"),
                                            QStringLiteral("Отмена")}
                             << QStringLiteral("Проекты Athlodex (*.qx)");
}

void TestTranslations::qtDialogsInTheLanguage()
{
    QFETCH(QByteArray, action);
    QFETCH(QStringList, buttons);
    QFETCH(QString, filter);
    StartIn(action.constData());

    // The save question as the running program shows it, with Qt's buttons.
    WidgetPrompts prompts;
    Prompts* scripted = Prompts::Install(&prompts);
    QStringList shown;
    QStringList dialogTexts;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QMessageBox::StandardButton button :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                shown << box->button(button)->text();
        } else {
            dialogTexts = VisibleTexts(modal);
            for (const QComboBox* box : modal->findChildren<QComboBox*>()) {
                for (int i = 0; i < box->count(); ++i)
                    dialogTexts << box->itemText(i);
            }
        }
        ModalWatcher::Close(modal);
    });
    m_app.Doc().SetChanged(true);
    m_app.Trigger("newAction");
    m_app.Doc().SetChanged(false);
    m_app.Trigger("openAction");
    Prompts::Install(scripted);

    QCOMPARE(shown, buttons);
    QVERIFY2(dialogTexts.contains(filter), qPrintable(dialogTexts.join(QStringLiteral(" | "))));
    // Qt's own words of its file dialog.
    const QSet<QString> qtEnglish{"Cancel", "Open", "Look in:", "File name:", "Files of type:"};
    const QStringList left = EnglishAmong(dialogTexts, qtEnglish);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
