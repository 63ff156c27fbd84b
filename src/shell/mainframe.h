#pragma once

// The main window ("frame"): menus, toolbar, status bar and the main view.

#include "lang/langselection.h"
#include "qttranslations.h"
#include "settings/appsettings.h"

#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>

class CAthlodexDoc;
class CAthlodexView;
class CLangDictionary;
class QAction;
class QLabel;
class QToolBar;
class QActionGroup;
class QMenu;

// The application's one top-level window, with the main view as its client. It
// takes its placement from the stored settings, hosts the language menu,
// re-labels itself when the language changes, asks to save a changed project
// when it is closed, and writes the settings back when it is destroyed.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    // `settings` are the ones read at start-up; the frame keeps a copy, which
    // the view and its pages read their sizes from. The document and the
    // dictionary must outlive the frame.
    CMainFrame(CAthlodexDoc& doc, CLangDictionary& dictionary, const CAppSettings& settings,
               QWidget* parent = nullptr);
    // Stores the placement, the language, the start counter, then what the
    // view keeps (the project path and the splitter sizes).
    ~CMainFrame() override;

    const CAppSettings& Settings() const { return m_settings; }
    CAthlodexView* View() const { return m_pView; }
    const CLangSelection& Languages() const { return m_languages; }

    // Shows the window maximised when it was maximised at the last exit.
    void ShowAsStored();

    // Re-labels the view and then the File, Settings and Help menus from the
    // dictionary. The language items keep their names.
    void ApplyLanguage();

    // Chooses the item at `position` of the language menu, as a click on it
    // does: what a box still holds is stored first, then the windows are
    // re-labelled.
    void ChooseLanguage(int position);

    // Enabled state of the commands and the window title, after anything that
    // may have changed whether a project is shown or its file name.
    void RefreshCommands();

    // The document's name in the title: the project file's name, or
    // "Untitled" for a project never saved; empty while no project is shown.
    QString DocumentTitle() const;

    // The title's unsaved-changes marker: on while the shown project has
    // changes not yet written.
    void RefreshModified();

    // Undo and Redo named after the commands they would take, in the
    // language in force; disabled when there is none.
    void RefreshUndoCommands();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void BuildLanguageMenu();
    void BuildEncodingMenu();
    void RebuildRecentMenu(const QStringList& paths);
    void RememberProject(const QString& path);
    void ShowNote(const QString& note);
    void OpenRecent(const QString& path);
    void RestoreBackup();
    void RefreshCodePage(bool shown);
    void ApplyPlacement();
    void ShowAbout();
    void StoreSettings() const;

    // A menu or toolbar command; the texts are those of the menu template.
    struct Command
    {
        const char* objectName;
        const char* text;
        QIcon icon = {};
        QKeySequence shortcut = {};
        const char* statusTip = nullptr;
        const char* toolTip = nullptr;
    };
    QAction* NewAction(const Command& command);

    CAthlodexDoc& m_doc;
    CLangDictionary& m_dictionary;
    CAppSettings m_settings;
    CLangSelection m_languages;
    CAthlodexView* m_pView = nullptr;

    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pEditMenu = nullptr;
    QMenu* m_pSettingsMenu = nullptr;
    QMenu* m_pHelpMenu = nullptr;
    QActionGroup* m_pLanguageGroup = nullptr;
    QMenu* m_pRecentMenu = nullptr;
    QMenu* m_pEncodingMenu = nullptr;
    QMenu* m_pExportMenu = nullptr;
    QActionGroup* m_pEncodingGroup = nullptr;
    QLabel* m_pCodePageLabel = nullptr;
    QLabel* m_pReadyLabel = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CQtTranslations m_qtTranslations;

    QAction* m_pNew = nullptr;
    QAction* m_pOpen = nullptr;
    QAction* m_pSave = nullptr;
    QAction* m_pSaveAs = nullptr;
    QAction* m_pClose = nullptr;
    QAction* m_pRestoreBackup = nullptr;
    QAction* m_pImport = nullptr;
    QAction* m_pExportStrong = nullptr;
    QAction* m_pExit = nullptr;
    QAction* m_pPrint = nullptr;
    QAction* m_pUndo = nullptr;
    QAction* m_pRedo = nullptr;
    QAction* m_pHelp = nullptr;
    QAction* m_pCheckUpdate = nullptr;
    QAction* m_pAbout = nullptr;
};
