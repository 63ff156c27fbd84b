#pragma once

#include "document/athlodexdoc.h"
#include "lang/langdictionary.h"
#include "settings/appsettings.h"
#include "shell/athlodexview.h"

#include <QDate>
#include <QTemporaryDir>
#include <memory>

class CJournalDlg;

// The real document and main view (its four tabs) in a shown window on the
// offscreen platform, for measuring what a user waits for: opening a project
// until every tab is filled and drawn, and a click in the journal tab's
// calendar until the day pane is filled and drawn. Needs a QApplication. The
// settings are the defaults, and anything stored goes to a temporary file.
class WindowBench
{
public:
    WindowBench();
    ~WindowBench();
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;

    // Closes the shown project and empties every tab, as at start-up before
    // the stored project is opened.
    void CloseProject();
    // Opens the project as the application does at start-up, then lets the
    // pending layouts and paints happen.
    void OpenProject(const QString& path);
    // The path of the shown project; empty after CloseProject.
    QString ShownPath() const { return m_shownPath; }
    // Brings `tab` to the front: the exercises tab is in front at start-up,
    // the journal tab when the calendar is clicked.
    void ShowTab(CAthlodexView::Tab tab);
    // Selects `date` in the journal tab's calendar, as a click does, then
    // lets the pending layouts and paints happen.
    void ClickDate(QDate date);

    // Whether the shown project's records all have their rows: the three
    // record tabs, the journal list, and the day pane's rows for the
    // calendar's date. Stops the program with a message when not.
    void CheckTabsFilled();
    // The rows of the day pane.
    int DayPaneRows() const;
    // The rows of the day pane that show what their set came to last time.
    int DayPaneRowsWithLastTime() const;

private:
    static void Settle();
    CJournalDlg* JournalTab() const;

    QTemporaryDir m_settingsDir;
    CLangDictionary m_dictionary;
    CAppSettings m_settings;
    CAthlodexDoc m_doc;
    std::unique_ptr<CAthlodexView> m_view;
    QString m_shownPath;
};
