/*
 * Drives a real document and view by calling them directly instead of sending input events. Each
 * action then runs the event loop, so its layouts and paints are done before it returns and a
 * caller can time the call as a whole. CheckTabsFilled compares the row counts with the records,
 * to show that the measured filling took place.
 */
#include "windowbench.h"

#include "controls/editcolumnlistctrl.h"
#include "settings/settingsstore.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/journal/journalrightdownpanedlg.h"
#include "tabs/journal/journalrightuppanedlg.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QTabWidget>

namespace {

// About the window a user works in.
constexpr QSize kWindowSize(1200, 800);

} // namespace

WindowBench::WindowBench()
{
    SettingsStore::SetStorePath(m_settingsDir.filePath(QStringLiteral("settings.ini")));
    m_dictionary.LoadDefaults();
    // The code pages as the application sets them from its settings.
    m_doc.SetCodePage(
        CodePage::FromName(m_settings.EffectiveCodePage()).value_or(CodePage::Utf8()));
    // A name that gives no code page leaves the document's fallback as it was, whereas the main
    // code page above becomes UTF-8.
    if (const std::optional<CodePage> legacy =
            CodePage::FromName(m_settings.EffectiveLegacyCodePage()))
        m_doc.SetFallbackCodePage(*legacy);
    m_view = std::make_unique<CAthlodexView>(m_doc, m_settings);
    m_view->resize(kWindowSize);
    m_view->show();
    Settle();
}

WindowBench::~WindowBench()
{
    // The view goes while the store path still points into the temporary directory, so anything it
    // stores while closing lands there.
    m_view.reset();
    SettingsStore::SetStorePath(QString());
}

// Layouts and paints are posted events, and some post further ones (a list
// lays out its rows on a zero timer, then asks for a paint): two passes of
// the event loop run them all.
void WindowBench::Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void WindowBench::CloseProject()
{
    m_doc.CloseProject();
    m_view->FillAllTabs();
    m_shownPath.clear();
    Settle();
}

void WindowBench::OpenProject(const QString& path)
{
    m_doc.OpenProjectPath(path);
    m_shownPath = path;
    Settle();
}

CJournalDlg* WindowBench::JournalTab() const
{
    return static_cast<CJournalDlg*>(m_view->Page(CAthlodexView::JournalTab));
}

void WindowBench::ShowTab(CAthlodexView::Tab tab)
{
    // The enum value doubles as the tab's index, so both orders must stay the same.
    m_view->Tabs()->setCurrentIndex(tab);
    Settle();
}

void WindowBench::ClickDate(QDate date)
{
    // Qt signals a selection change only for a date that differs from the selected one; picking
    // the same date twice measures no refill.
    JournalTab()->CalendarPane()->Calendar()->setSelectedDate(date);
    Settle();
}

int WindowBench::DayPaneRows() const
{
    return JournalTab()->DayPane()->List()->RowCount();
}

int WindowBench::DayPaneRowsWithLastTime() const
{
    const CEditColumnListCtrl* list = JournalTab()->DayPane()->List();
    int rows = 0;
    for (int row = 0; row < list->RowCount(); ++row) {
        // A cell such as "60×8" counts its row once; an empty cell does not count.
        if (list->CellText(row, CJournalRightDownPaneDlg::ColLastTime).contains(u'×'))
            ++rows;
    }
    return rows;
}

void WindowBench::CheckTabsFilled()
{
    const auto rows = [this](CAthlodexView::Tab tab) {
        return qsizetype(static_cast<CTabController*>(m_view->Page(tab))->List()->RowCount());
    };
    const ProjectRecords& records = m_doc.Records();
    QList<const CJournalDay*> days;
    QStringList names;
    records.journals.CollectDaysForDate(JournalTab()->GetCalendarDate(), days, names);
    // The lists must match exactly, but the day pane only has a lower bound: two days collected
    // for the date need at least two rows, and more also pass.
    if (!m_view->IsProjectShown() || rows(CAthlodexView::PraxisTab) != records.praxis.size() ||
        rows(CAthlodexView::ComplexTab) != records.complexes.size() ||
        rows(CAthlodexView::ProgramTab) != records.programs.size() ||
        rows(CAthlodexView::JournalTab) != records.journals.size() || DayPaneRows() < days.size())
        qFatal("the tabs do not show the opened project");
}
