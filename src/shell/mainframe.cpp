#include "mainframe.h"

#include "aboutdlg.h"
#include "athlodexview.h"
#include "boxundokeys.h"
#include "controls/dialogrunner.h"
#include "controls/screenfit.h"
#include "document/athlodexdoc.h"
#include "document/prompts.h"
#include "format/codepage.h"
#include "format/projectbackups.h"
#include "historytransfer.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "restorebackupdlg.h"
#include "settings/recentprojects.h"
#include "shelltexts.h"
#include "userguide.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

constexpr QSize kMinimumSize(500, 500);
// The first start's size, when it fits on the screen.
constexpr QSize kDefaultSize(1000, 700);

// A small printer for desktops whose icon theme has none.
QIcon DrawnPrinterIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(Qt::white);
    painter.drawRect(9, 3, 14, 10); // paper going in
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRoundedRect(3, 12, 26, 12, 3, 3); // body
    painter.setBrush(Qt::white);
    painter.drawRect(9, 20, 14, 9); // paper coming out
    return QIcon(pixmap);
}

// The desktop's icon when its theme has one, else one that Qt's style draws.
QIcon ThemeIcon(const char* name, const QIcon& fallback)
{
    return QIcon::fromTheme(QLatin1String(name), fallback);
}

// One item of the File or Help menu with the dictionary key of its text.
struct MenuText
{
    QAction* action;
    const char* key;
};

// "&3 /home/me/training/diary.qx": the number is the item's key; a long
// path loses its middle.
QString RecentItemText(int position, const QString& path)
{
    constexpr qsizetype kLongest = 70;
    constexpr qsizetype kStart = 25;
    QString shown = QDir::toNativeSeparators(path);
    if (shown.size() > kLongest)
        shown = shown.left(kStart) + QChar(0x2026) + shown.right(kLongest - kStart - 1);
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(position + 1).arg(shown);
}

// The dictionary keys of an action's prompts, kept as properties of the action.
constexpr char kStatusTipKey[] = "statusTipKey";
constexpr char kToolTipKey[] = "toolTipKey";

// Re-reads an action's prompts from the dictionary; an action without a key
// for its tool tip shows its text as the tip, as Qt does.
void RelabelTips(QAction* action)
{
    const QByteArray status = action->property(kStatusTipKey).toByteArray();
    const QByteArray tip = action->property(kToolTipKey).toByteArray();
    action->setStatusTip(status.isEmpty() ? QString() : LangText(status.constData()));
    action->setToolTip(tip.isEmpty() ? QString() : LangText(tip.constData()));
}

// Undo or Redo with the name of the command it would take ("Undo Delete
// journal 'Block 1'"); plain and disabled when there is none.
void ShowCommandName(QAction* action, const QString& name, const char* plainKey,
                     const char* namedKey)
{
    QString shown = name;
    shown.replace(u'&', QStringLiteral("&&"));
    action->setText(name.isEmpty() ? LangText(plainKey) : LangText(namedKey).arg(shown));
    action->setEnabled(!name.isEmpty());
}

// Replaces a text item's text; separators and items without text stay as they are.
void Relabel(QAction* action, const char* key)
{
    if (!action->isSeparator() && !action->text().isEmpty())
        action->setText(LangText(key));
}

} // namespace

CMainFrame::CMainFrame(CAthlodexDoc& doc, CLangDictionary& dictionary, const CAppSettings& settings,
                       QWidget* parent)
    : QMainWindow(parent), m_doc(doc), m_dictionary(dictionary), m_settings(settings),
      m_languages(dictionary)
{
    setObjectName(QStringLiteral("mainFrame"));
    ApplyPlacement();

    m_pView = new CAthlodexView(m_doc, m_settings, this);
    setCentralWidget(m_pView);
    connect(m_pView, &CAthlodexView::StateChanged, this, &CMainFrame::RefreshCommands);
    connect(m_pView, &CAthlodexView::ModifiedChanged, this, &CMainFrame::RefreshModified);
    connect(m_pView, &CAthlodexView::FileShown, this, &CMainFrame::RememberProject);
    connect(m_pView, &CAthlodexView::NoteShown, this, &CMainFrame::ShowNote);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    BuildLanguageMenu();
    connect(&m_doc.History(), &QUndoStack::indexChanged, this, &CMainFrame::RefreshUndoCommands);
    // A text box that has typing of its own to undo takes Ctrl+Z itself;
    // otherwise the key undoes the project's last change.
    qApp->installEventFilter(new CBoxUndoKeys(m_pUndo, m_pRedo, this));
    RefreshCommands();
}

CMainFrame::~CMainFrame()
{
    StoreSettings();
}

// The stored placement is kept as it is in the settings; what is shown is
// fitted into the screen it overlaps most (the primary screen when it
// overlaps none), so a placement stored on another screen or at another
// scale factor neither hangs off the screen nor is larger than it.
void CMainFrame::ApplyPlacement()
{
    // On a screen smaller than the usual minimum, a maximised window still
    // fits, status bar included.
    setMinimumSize(ScreenFit::BoundedToScreen(this, kMinimumSize));
    if (m_settings.HasStoredPlacement()) {
        const QRect stored(m_settings.FrameX, m_settings.FrameY, m_settings.FrameW,
                           m_settings.FrameH);
        const QRect shown =
            ScreenFit::FitInto(stored, ScreenFit::AreaFor(stored, ScreenFit::AvailableAreas()));
        move(shown.topLeft());
        resize(shown.size());
        return;
    }
    QSize size = kDefaultSize;
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
}

void CMainFrame::ShowAsStored()
{
    if (m_settings.FrameMaximaze)
        showMaximized();
    else
        showNormal();
}

QAction* CMainFrame::NewAction(const Command& command)
{
    auto* action = new QAction(QString::fromUtf8(command.text), this);
    action->setObjectName(QLatin1String(command.objectName));
    action->setIcon(command.icon);
    action->setShortcut(command.shortcut);
    // The prompts of the standard commands, shown in the status bar and as
    // tool tips; their keys stay with the action for a language change.
    action->setProperty(kStatusTipKey, QByteArray(command.statusTip));
    action->setProperty(kToolTipKey, QByteArray(command.toolTip));
    RelabelTips(action);
    return action;
}

void CMainFrame::CreateActions()
{
    const QStyle* style = this->style();
    m_pNew = NewAction({"newAction", "&New\tCtrl+N",
                        ThemeIcon("document-new", style->standardIcon(QStyle::SP_FileIcon)),
                        QKeySequence(Qt::CTRL | Qt::Key_N), "STATUS_TIP_NEW", "TOOLTIP_NEW"});
    m_pOpen =
        NewAction({"openAction", "&Open...\tCtrl+O",
                   ThemeIcon("document-open", style->standardIcon(QStyle::SP_DialogOpenButton)),
                   QKeySequence(Qt::CTRL | Qt::Key_O), "STATUS_TIP_OPEN", "TOOLTIP_OPEN"});
    m_pSave =
        NewAction({"saveAction", "&Save\tCtrl+S",
                   ThemeIcon("document-save", style->standardIcon(QStyle::SP_DialogSaveButton)),
                   QKeySequence(Qt::CTRL | Qt::Key_S), nullptr, "TOOLTIP_SAVE"});
    m_pSaveAs = NewAction({"saveAsAction",
                           "Save &As...\tCtrl+Shift+S",
                           {},
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    m_pClose = NewAction({"closeAction", "&Close"});
    m_pRestoreBackup = NewAction({"restoreBackupAction", "Restore &Backup\u2026"});
    m_pImport = NewAction({"importAction", "&Import from Another App\u2026"});
    m_pExportStrong =
        NewAction({"exportStrongAction", "Workout History as CSV (Strong format)\u2026"});
    m_pExit = NewAction({"exitAction", "E&xit", {}, {}, "STATUS_TIP_EXIT", nullptr});
    // Enabled while the shown tab has something to print.
    m_pPrint = NewAction({"printAction", "&Print...\tCtrl+P",
                          ThemeIcon("document-print", DrawnPrinterIcon()),
                          QKeySequence(Qt::CTRL | Qt::Key_P), "STATUS_TIP_PRINT", "TOOLTIP_PRINT"});
    m_pUndo = NewAction({"undoAction", "&Undo",
                         ThemeIcon("edit-undo", style->standardIcon(QStyle::SP_ArrowBack)),
                         QKeySequence(Qt::CTRL | Qt::Key_Z), "STATUS_TIP_UNDO", nullptr});
    m_pRedo =
        NewAction({"redoAction", "&Redo",
                   ThemeIcon("edit-redo", style->standardIcon(QStyle::SP_ArrowForward)),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "STATUS_TIP_REDO", nullptr});
    m_pRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The user guide shipped with the program, in the browser.
    m_pHelp =
        NewAction({"helpAction", "&Help\tF1",
                   ThemeIcon("help-contents", style->standardIcon(QStyle::SP_DialogHelpButton)),
                   QKeySequence(Qt::Key_F1)});
    m_pCheckUpdate = NewAction({"checkUpdateAction", "Check for &Updates"});
    m_pAbout =
        NewAction({"aboutAction",
                   "&About Athlodex...",
                   ThemeIcon("help-about", style->standardIcon(QStyle::SP_MessageBoxInformation)),
                   {},
                   "STATUS_TIP_ABOUT",
                   "TOOLTIP_ABOUT"});

    connect(m_pNew, &QAction::triggered, m_pView, &CAthlodexView::OnFileNew);
    connect(m_pOpen, &QAction::triggered, m_pView, &CAthlodexView::OnFileOpen);
    connect(m_pSave, &QAction::triggered, m_pView, &CAthlodexView::OnFileSave);
    connect(m_pSaveAs, &QAction::triggered, m_pView, &CAthlodexView::OnFileSaveAs);
    connect(m_pClose, &QAction::triggered, m_pView, &CAthlodexView::OnFileClose);
    connect(m_pRestoreBackup, &QAction::triggered, this, &CMainFrame::RestoreBackup);
    connect(m_pImport, &QAction::triggered, this, [this] {
        CHistoryTransfer::Import(m_doc, *m_pView);
        RefreshCommands();
    });
    connect(m_pExportStrong, &QAction::triggered, this, [this] {
        if (m_pView->CommitPending())
            CHistoryTransfer::ExportStrong(m_doc);
    });
    connect(m_pPrint, &QAction::triggered, m_pView, &CAthlodexView::OnFilePrint);
    connect(m_pUndo, &QAction::triggered, m_pView, &CAthlodexView::OnEditUndo);
    connect(m_pRedo, &QAction::triggered, m_pView, &CAthlodexView::OnEditRedo);
    connect(m_pExit, &QAction::triggered, this, &QWidget::close);
    connect(m_pCheckUpdate, &QAction::triggered, m_pView, &CAthlodexView::OnCheckUpdate);
    connect(m_pAbout, &QAction::triggered, this, &CMainFrame::ShowAbout);
    connect(m_pHelp, &QAction::triggered, this, [] { UserGuide::Open(); });
}

void CMainFrame::CreateMenus()
{
    m_pFileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    m_pFileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_pFileMenu->addActions({m_pNew, m_pOpen});
    m_pRecentMenu = m_pFileMenu->addMenu(LangText("MENU_ITEM_FILE_RECENT"));
    m_pRecentMenu->setObjectName(QStringLiteral("recentMenu"));
    // Another running window may have opened projects since.
    connect(m_pRecentMenu, &QMenu::aboutToShow, this,
            [this] { RebuildRecentMenu(CRecentProjects::Load()); });
    RebuildRecentMenu(m_settings.recentProjects);
    m_pFileMenu->addActions({m_pSave, m_pSaveAs, m_pClose});
    BuildEncodingMenu();
    m_pFileMenu->addAction(m_pRestoreBackup);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pImport);
    m_pExportMenu = m_pFileMenu->addMenu(LangText("MENU_ITEM_FILE_EXPORT"));
    m_pExportMenu->setObjectName(QStringLiteral("exportMenu"));
    m_pExportMenu->addAction(m_pExportStrong);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pPrint);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pExit);

    m_pEditMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_pEditMenu->setObjectName(QStringLiteral("editMenu"));
    m_pEditMenu->addActions({m_pUndo, m_pRedo});

    m_pSettingsMenu = menuBar()->addMenu(QStringLiteral("&Settings"));
    m_pSettingsMenu->setObjectName(QStringLiteral("settingsMenu"));

    m_pHelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    m_pHelpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_pHelpMenu->addActions({m_pHelp, m_pCheckUpdate, m_pAbout});
}

// File > Reopen with Encoding: the shown project's file read again in another
// code page, as text editors offer for a file whose characters look wrong.
// The project is then saved in that code page too.
void CMainFrame::BuildEncodingMenu()
{
    m_pEncodingMenu = m_pFileMenu->addMenu(LangText("MENU_ITEM_FILE_REOPEN_ENCODING"));
    m_pEncodingMenu->setObjectName(QStringLiteral("encodingMenu"));
    m_pEncodingGroup = new QActionGroup(this);
    m_pEncodingGroup->setExclusive(true);
    for (const QString& name : CodePage::Choices()) {
        QAction* action = m_pEncodingMenu->addAction(name);
        action->setObjectName(QStringLiteral("encoding:") + name);
        action->setCheckable(true);
        m_pEncodingGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, name] {
            m_pView->OnReopenWithCodePage(name);
            RefreshCommands(); // the check mark follows the code page really in use
        });
    }
}

// One item per project, numbered from 1; the full path is the status tip.
void CMainFrame::RebuildRecentMenu(const QStringList& paths)
{
    m_pRecentMenu->clear();
    for (int position = 0; position < paths.size(); ++position) {
        const QString path = paths.at(position);
        QAction* item = m_pRecentMenu->addAction(RecentItemText(position, path));
        item->setObjectName(QStringLiteral("recent%1").arg(position));
        item->setStatusTip(QDir::toNativeSeparators(path));
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    m_pRecentMenu->setEnabled(!paths.isEmpty());
}

void CMainFrame::RememberProject(const QString& path)
{
    RebuildRecentMenu(CRecentProjects::Add(path));
}

// The note stays until the view takes it away, another note comes or a
// command's prompt covers it.
void CMainFrame::ShowNote(const QString& note)
{
    if (note.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(note);
}

// A project that is gone is taken off the list, with a word why; one that is
// there but cannot be read stays listed, and the document says why.
void CMainFrame::OpenRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        Prompts::ShowMessage(
            LangText("RECENT_PROJECT_MISSING").arg(QDir::toNativeSeparators(path)));
        RebuildRecentMenu(CRecentProjects::Remove(path));
        return;
    }
    m_pView->OnOpenRecent(path);
}

// File > Restore Backup: the kept versions of every project, those of the
// shown project's file first; the chosen one opens as a project not saved yet.
void CMainFrame::RestoreBackup()
{
    if (!m_pView->CommitPending())
        return;
    const QList<ProjectBackup> backups = ProjectBackups::All(m_doc.ProjectPath());
    if (backups.isEmpty()) {
        Prompts::ShowMessage(LangText("BACKUP_NONE"));
        return;
    }
    CRestoreBackupDlg dialog(backups, this);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted || !dialog.Selected())
        return;
    const ProjectBackup chosen = *dialog.Selected();
    m_doc.OpenBackup(chosen.filePath, chosen.projectPath);
    RefreshCommands();
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = addToolBar(LangText("TOOLBAR_STANDARD"));
    m_pToolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_pToolBar->addActions({m_pNew, m_pOpen, m_pSave});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pUndo, m_pRedo});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pPrint, m_pAbout});
}

void CMainFrame::CreateStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    // A normal widget: the prompts of the commands cover it while they are shown.
    m_pReadyLabel = new QLabel(LangText("STATUS_READY"));
    m_pReadyLabel->setObjectName(QStringLiteral("readyLabel"));
    statusBar()->addWidget(m_pReadyLabel, 1);
    // The code page the shown project is read and saved in.
    m_pCodePageLabel = new QLabel;
    m_pCodePageLabel->setObjectName(QStringLiteral("codePageLabel"));
    statusBar()->addPermanentWidget(m_pCodePageLabel);
}

// "English" first, then every language file of the language folder; the
// stored language carries the check mark.
void CMainFrame::BuildLanguageMenu()
{
    m_languages.Scan(m_settings.language);
    m_pLanguageGroup = new QActionGroup(this);
    m_pLanguageGroup->setExclusive(true);
    for (int position = 0; position < m_languages.Count(); ++position) {
        QAction* action = m_pSettingsMenu->addAction(m_languages.Item(position).displayName);
        action->setObjectName(QStringLiteral("languageAction%1").arg(position));
        action->setCheckable(true);
        action->setChecked(position == m_languages.Current());
        m_pLanguageGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, position] { ChooseLanguage(position); });
    }
}

void CMainFrame::ChooseLanguage(int position)
{
    // Re-labelling refills the editor from the records: what is being typed
    // goes into its record first.
    if (m_pView->CommitPending() && m_languages.Choose(position))
        ApplyLanguage();
    const QList<QAction*> items = m_pLanguageGroup->actions();
    if (m_languages.Current() >= 0 && m_languages.Current() < items.size())
        items.at(m_languages.Current())->setChecked(true);
}

void CMainFrame::ApplyLanguage()
{
    m_qtTranslations.Apply(LangLocale::Of(m_dictionary.LangFile()));
    m_pView->ApplyLanguage();
    const MenuText menuTexts[] = {
        {m_pFileMenu->menuAction(), "MENU_ITEM_FILE"},
        {m_pEditMenu->menuAction(), "MENU_ITEM_EDIT"},
        {m_pSettingsMenu->menuAction(), "MENU_ITEM_SETTINGS"},
        {m_pHelpMenu->menuAction(), "MENU_ITEM_HELP"},
        {m_pNew, "MENU_ITEM_FILE_NEW"},
        {m_pOpen, "MENU_ITEM_FILE_OPEN"},
        {m_pSave, "MENU_ITEM_FILE_SAVE"},
        {m_pSaveAs, "MENU_ITEM_FILE_SAVE_AS"},
        {m_pClose, "MENU_ITEM_FILE_CLOSE"},
        {m_pExit, "MENU_ITEM_FILE_EXIT"},
        {m_pRestoreBackup, "MENU_ITEM_FILE_RESTORE_BACKUP"},
        {m_pImport, "MENU_ITEM_FILE_IMPORT"},
        {m_pExportStrong, "MENU_ITEM_FILE_EXPORT_STRONG"},
        {m_pPrint, "MENU_ITEM_FILE_PRINT"},
        {m_pHelp, "MENU_ITEM_HELP_HELP"},
        {m_pCheckUpdate, "MENU_ITEM_HELP_CHECK_UPDATE"},
        {m_pAbout, "MENU_ITEM_HELP_ABOUT"},
    };
    for (const MenuText& item : menuTexts)
        Relabel(item.action, item.key);
    for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        RelabelTips(action);
    m_pEncodingMenu->setTitle(LangText("MENU_ITEM_FILE_REOPEN_ENCODING"));
    m_pRecentMenu->setTitle(LangText("MENU_ITEM_FILE_RECENT"));
    m_pExportMenu->setTitle(LangText("MENU_ITEM_FILE_EXPORT"));
    m_pToolBar->setWindowTitle(LangText("TOOLBAR_STANDARD"));
    m_pReadyLabel->setText(LangText("STATUS_READY"));
    RefreshCommands();
}

QString CMainFrame::DocumentTitle() const
{
    if (!m_pView->IsProjectShown())
        return {};
    const QString path = m_doc.ProjectPath();
    if (path.isEmpty())
        return LangText("TITLE_UNTITLED");
    const QString name = QFileInfo(path).fileName();
    return m_doc.IsReadOnly() ? LangText("TITLE_READ_ONLY").arg(name) : name;
}

void CMainFrame::RefreshCommands()
{
    const bool shown = m_pView->IsProjectShown();
    m_pSave->setEnabled(shown);
    m_pSaveAs->setEnabled(shown);
    m_pClose->setEnabled(shown);
    m_pImport->setEnabled(shown);
    m_pExportMenu->setEnabled(shown);
    m_pPrint->setEnabled(m_pView->CanPrint());
    RefreshCodePage(shown);
    // "[*]" is where Qt shows the unsaved-changes marker.
    const QString document = DocumentTitle();
    setWindowTitle(document.isEmpty() ? AppName()
                                      : document + QStringLiteral("[*] - ") + AppName());
    RefreshModified();
    RefreshUndoCommands();
}

void CMainFrame::RefreshUndoCommands()
{
    const bool shown = m_pView->IsProjectShown();
    ShowCommandName(m_pUndo, shown ? m_doc.UndoName() : QString(), "MENU_ITEM_EDIT_UNDO",
                    "MENU_ITEM_EDIT_UNDO_NAMED");
    ShowCommandName(m_pRedo, shown ? m_doc.RedoName() : QString(), "MENU_ITEM_EDIT_REDO",
                    "MENU_ITEM_EDIT_REDO_NAMED");
}

void CMainFrame::RefreshModified()
{
    setWindowModified(m_pView->IsProjectShown() && m_doc.IsChanged());
}

void CMainFrame::RefreshCodePage(bool shown)
{
    const QString name = m_doc.ProjectCodePage().Name();
    m_pEncodingMenu->setEnabled(shown && !m_doc.ProjectPath().isEmpty());
    for (QAction* action : m_pEncodingGroup->actions())
        action->setChecked(shown && action->text().compare(name, Qt::CaseInsensitive) == 0);
    QString text;
    if (shown)
        text = m_doc.IsReadInFallback() ? LangText("CODE_PAGE_NOT_UTF8").arg(name) : name;
    m_pCodePageLabel->setText(text);
}

void CMainFrame::ShowAbout()
{
    CAboutDlg about(m_settings.webUrl, m_settings.supportUrl, this);
    about.exec();
}

// What is being typed is committed first; a changed project is then offered
// for saving. Cancel, or answering Yes and then not saving (the file dialog
// cancelled, the file not writable), keeps the window open, so the changes
// are not lost.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_pView->CommitPending() ||
        (m_pView->IsProjectShown() && m_doc.IsChanged() && !m_doc.AskForSave())) {
        event->ignore();
        RefreshCommands();
        return;
    }
    event->accept();
}

void CMainFrame::StoreSettings() const
{
    if (isMaximized()) {
        // The placement is left alone, so the last normal one survives.
        CAppSettings::WriteSetting(QStringLiteral("FrameMaximaze"), 1);
    } else {
        CAppSettings::WriteSetting(QStringLiteral("FrameMaximaze"), 0);
        CAppSettings::WriteSetting(QStringLiteral("FrameX"), pos().x());
        CAppSettings::WriteSetting(QStringLiteral("FrameY"), pos().y());
        CAppSettings::WriteSetting(QStringLiteral("FrameW"), width());
        CAppSettings::WriteSetting(QStringLiteral("FrameH"), height());
    }
    CAppSettings::WriteSetting(QStringLiteral("language"), m_dictionary.LangFile());
    CAppSettings::WriteSetting(QStringLiteral("runs"), m_settings.NextRuns());
    m_pView->StoreSettings();
}
