#pragma once

// The main window's client ("view"): the widget that holds the four tabs.

#include "document/documentview.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

class CAppSettings;
class CAthlodexDoc;
class CProgressWindows;
class CProjectFileWatcher;
class CTabPage;
class QTabWidget;

// A tab widget with the four tabs (exercises, complexes, programs, journal),
// visible only while a project is shown. The File commands and "Check update"
// arrive here and go to the document; the document reaches the view back
// through DocumentView. The view also keeps the progress windows, which close
// when the project they show goes, and the watch on the project's file.
class CAthlodexView : public QWidget, public DocumentView
{
    Q_OBJECT

public:
    enum Tab
    {
        PraxisTab,
        ComplexTab,
        ProgramTab,
        JournalTab,
        TabCount
    };

    // Builds the four pages (their splitter sizes come from `settings`) and
    // registers itself as the document's view. Both must outlive the view.
    CAthlodexView(CAthlodexDoc& doc, const CAppSettings& settings, QWidget* parent = nullptr);
    ~CAthlodexView() override;

    bool IsProjectShown() const override { return m_bProjectOpen; }
    void SetProjectShown(bool shown) override;
    void FillAllTabs() override;
    void ChangedFlagChanged() override { Q_EMIT ModifiedChanged(); }
    void ProjectFileShown(const QString& path) override { Q_EMIT FileShown(path); }
    void WatchProjectFile(const QString& path) override;
    void ProjectPathChanged(const QString& path) override;
    void ShowNote(const QString& note) override { Q_EMIT NoteShown(note); }
    // Every page refreshes what the change touched (another project state:
    // every page anew), the progress windows follow the journals and
    // exercises, the status bar takes the change's note, and after an undo
    // or a redo the tab of the change is shown with its record selected.
    void RecordsChanged(const ProjectChange& change) override;

    // Commits what is still being typed in the shown tab; false when that
    // was refused, and the command asking must stop.
    bool CommitPending();

    // Whether Print has something to print: a project is shown and its shown
    // tab has something (a selected record, a day of training).
    bool CanPrint() const;

    // The four tab texts, then every page.
    void ApplyLanguage();
    // At exit: the project path (kept after Close, empty for a project never
    // saved), then each page's splitter sizes.
    void StoreSettings() const;

    QTabWidget* Tabs() const { return m_pTabs; }
    CTabPage* Page(Tab tab) const { return m_pages[tab]; }
    CProgressWindows* ProgressWindows() const { return m_pProgress; }
    CProjectFileWatcher* FileWatcher() const { return m_pFileWatcher; }

    // Shows the journal tab with `date` selected in its calendar.
    void ShowJournalDate(QDate date);
    // Shows the exercises tab with exercise `id` selected.
    void ShowExercise(qint32 id);

    // The commands, in the order of the File and Edit menus, and the Help
    // menu's "Check update". Each but "Check update" first commits what is
    // pending and ends with StateChanged() (RunCommand).
    void OnFileNew();
    void OnFileOpen();
    // File > Recent Projects: the project at `path`.
    void OnOpenRecent(const QString& path);
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();
    // File > Reopen with Encoding: the project's file read again in the
    // code page of that name.
    void OnReopenWithCodePage(const QString& codePage);
    // Print: the shown tab's sheet in the print preview.
    void OnFilePrint();
    // Edit > Undo and Redo: the next command of the project's history.
    void OnEditUndo();
    void OnEditRedo();
    void OnCheckUpdate();

Q_SIGNALS:
    // Whether a project is shown, its path, or what the shown tab can print
    // may have changed: the frame brings its commands' enabled state and its
    // title up to date.
    void StateChanged();
    // The document's changed flag was set or cleared.
    void ModifiedChanged();
    // `path` became the shown project's file (opened, or saved under a new name).
    void FileShown(const QString& path);
    // A note for the status bar about the shown project; empty: none.
    void NoteShown(const QString& note);

private:
    // A command of the menus: what is pending is committed first (a value
    // refused stops the command there), then `act`, then StateChanged().
    void RunCommand(const std::function<void()>& act);
    // The same, acting only while a project is shown.
    void RunProjectCommand(const std::function<void()>& act);
    void CreatePages(const CAppSettings& settings);
    CTabPage* CreatePage(Tab tab, const CAppSettings& settings);
    CTabPage* ShownPage() const;
    void ConnectTabs();
    void Reveal(const ProjectChange& change);

    CAthlodexDoc& m_doc;
    const QString m_strUpdateUrl;
    QTabWidget* m_pTabs = nullptr;
    std::array<CTabPage*, TabCount> m_pages{};
    CProgressWindows* m_pProgress;
    CProjectFileWatcher* m_pFileWatcher;
    bool m_bProjectOpen = false;
};
