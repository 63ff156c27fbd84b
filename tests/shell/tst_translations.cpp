#include "lang/defaulttexts.h"
#include "lang/langentries.h"
#include "lang/langfile.h"
#include "lang/langfolder.h"
#include "runningapp.h"
#include "shell/widgetprompts.h"
#include "tabs/pattern/tabcontroller.h"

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

// A project with a record in every tab, named in no language's words, and a
// journal that starts today so that the day pane shows its rows.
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
               // On top of the list and in no journal: its entries can be changed.
               "<complex id=23 name=\"Free A\" muscle=\"Legs X\" >\n"
               "<praxel id=24 praxisID=11 name=\"Squat X\" timeOut=1>\n"
               "<approach countRepetition=8 weight=60></approach>\n</praxel>\n</complex>\n"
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
        // What an empty list says to do next.
        if (const auto* list = qobject_cast<const CReportListCtrl*>(widget);
            list && list->ShowsEmptyText())
            texts << list->EmptyText();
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

// The visible column headers of the window narrower than their text needs.
QStringList CutHeaders(QWidget* window)
{
    QStringList cut;
    for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(window) || !header->model() ||
            header->orientation() != Qt::Horizontal)
            continue;
        for (int i = 0; i < header->count(); ++i) {
            if (!header->isSectionHidden(i) && header->sectionSize(i) < header->sectionSizeHint(i))
                cut << QStringLiteral("%1 (%2 of %3 pixels)")
                           .arg(header->model()->headerData(i, Qt::Horizontal).toString())
                           .arg(header->sectionSize(i))
                           .arg(header->sectionSizeHint(i));
        }
    }
    return cut;
}

// Buttons and headers of the window cut short.
QStringList CutTexts(QWidget* window)
{
    return CutButtons(window) + CutHeaders(window);
}

// The texts of `texts` written in Cyrillic letters.
QStringList CyrillicAmong(const QStringList& texts)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    for (const QString& text : texts) {
        if (cyrillic.match(text).hasMatch() && !found.contains(text))
            found << text;
    }
    return found;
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
// bar, the record dialogs, the messages, the save question and Qt's own
// message boxes and file dialog. In English nothing is Cyrillic. In every
// language no button and no column header is cut.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_env.Prepare()); }
    void init() { m_app.Init(m_env); }
    void cleanup() { QCOMPARE(m_app.Finish(), QString()); }

    void englishShowsNoCyrillic();
    void everyTabInTheLanguage_data();
    void everyTabInTheLanguage();
    void qtDialogsInTheLanguage_data();
    void qtDialogsInTheLanguage();
    void languageSwitchRewritesWhatIsShown();

private:
    void StartIn(const char* languageAction);
    // The tab's list of records (not a list of its editor).
    CReportListCtrl* RecordList(CAthlodexView::Tab tab) const
    {
        return qobject_cast<CTabController*>(m_app.View()->Page(tab))->List();
    }
    // Every tab shown in turn with its first record selected: the visible
    // texts of the main window.
    QStringList TabTexts();
    // The create-journal dialog, its messages of an empty and of a taken
    // name, and the exercise-entry dialog, as the running program shows
    // them: their visible texts and the messages (without "message: ").
    QStringList DialogTexts();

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

QStringList TestTranslations::TabTexts()
{
    QMainWindow* frame = m_app->MainFrame();
    QStringList texts;
    for (int tab = 0; tab < 4; ++tab) {
        m_app.View()->Tabs()->setCurrentIndex(tab);
        // A selected record fills the editor; the journal's calendar is on
        // today, a training day of the fixture.
        RecordList(CAthlodexView::Tab(tab))->SelectRow(0);
        QApplication::processEvents();
        texts << VisibleTexts(frame);
        // A longer translation widens its button or column rather than
        // being cut, once the panes have laid themselves out again.
        [&] {
            QTRY_VERIFY2(CutTexts(frame).isEmpty(),
                         qPrintable(QStringLiteral("tab %1 cuts: ").arg(tab) +
                                    CutTexts(frame).join(QStringLiteral(" | "))));
        }();
    }
    return texts;
}

QStringList TestTranslations::DialogTexts()
{
    QStringList texts;
    QStringList cut;
    const auto look = [&](QDialog& dialog) {
        texts << VisibleTexts(&dialog);
        cut << CutTexts(&dialog);
    };
    m_app.Dialogs()
        .Then([&](QDialog& dialog) {
            look(dialog);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("journalNameEdit"));
            auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
            name->clear();
            ok->click();
            name->setText(QStringLiteral("Winter X"));
            ok->click();
            dialog.reject();
        })
        .Then([&](QDialog& dialog) {
            look(dialog);
            dialog.reject();
        });
    for (const auto& [tab, button] : {std::pair{CAthlodexView::JournalTab, "addButton"},
                                      std::pair{CAthlodexView::ComplexTab, "addEntryButton"}}) {
        m_app.View()->Tabs()->setCurrentIndex(tab);
        RecordList(tab)->SelectRow(0);
        m_app.View()->Page(tab)->findChild<QPushButton*>(QLatin1String(button))->click();
    }
    [&] {
        QCOMPARE(m_app.Dialogs().TakeLog().size(), 2);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("dialogs cut: ") + cut.join(QStringLiteral(" | "))));
    }();
    const QStringList messages = m_app.Prompts().TakeLog();
    [&] { QCOMPARE(messages.size(), 2); }();
    for (const QString& message : messages)
        texts << message.section(QStringLiteral("message: "), 1);
    return texts;
}

// The built-in texts: nothing left in Russian (the journal's states and
// status header, the create-journal dialog's name and messages), nothing cut.
void TestTranslations::englishShowsNoCyrillic()
{
    StartIn("languageAction0");
    const QStringList texts = TabTexts() + DialogTexts();
    QVERIFY(texts.contains(QStringLiteral("Status")));
    QVERIFY(texts.contains(QStringLiteral("Finished")));
    QVERIFY(texts.contains(QStringLiteral("A journal with this name already exists.")));
    // The Settings menu names each language in its own words.
    const QStringList cyrillic =
        CyrillicAmong(texts).filter(QRegularExpression(QStringLiteral("^(?!Русский$)")));
    QVERIFY2(cyrillic.isEmpty(), qPrintable(cyrillic.join(QStringLiteral(" | "))));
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
    QVERIFY(english.contains(QStringLiteral("Start a new project")));

    QVERIFY(english.contains(QStringLiteral("Start date")));
    QVERIFY(english.contains(QStringLiteral("A journal with this name already exists.")));

    QMainWindow* frame = m_app->MainFrame();
    QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("readyLabel"))->text(), ready);
    const QStringList left = EnglishAmong(TabTexts() + DialogTexts(), english);
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("English shown: ") + left.join(QStringLiteral(" | "))));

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

// A journal selected in English, then another language chosen: its details
// and its row say its start date and state in that language at once.
void TestTranslations::languageSwitchRewritesWhatIsShown()
{
    StartIn("languageAction0");
    m_app.View()->Tabs()->setCurrentIndex(CAthlodexView::JournalTab);
    QWidget* page = m_app.View()->Page(CAthlodexView::JournalTab);
    auto* journals = page->findChild<CReportListCtrl*>(QStringLiteral("journalList"));
    const int row = journals->FindRow(51);
    journals->SelectRow(row);
    const auto shown = [&] {
        return QStringList{page->findChild<QLabel*>(QStringLiteral("journalBegin"))->text(),
                           page->findChild<QLabel*>(QStringLiteral("journalState"))->text(),
                           journals->CellText(row, 2), journals->CellText(row, 4)};
    };
    QCOMPARE(shown(), (QStringList{"05 March 2007", "Finished", "05 March 2007", "Finished"}));
    m_app.Trigger("languageAction1");
    QCOMPARE(shown(), (QStringList{QStringLiteral("05 März 2007"), "Beendet",
                                   QStringLiteral("05 März 2007"), "Beendet"}));
    m_app.Trigger("languageAction2");
    QCOMPARE(shown(), (QStringList{QStringLiteral("05 марта 2007"), QStringLiteral("Завершена"),
                                   QStringLiteral("05 марта 2007"), QStringLiteral("Завершена")}));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
