/*
 * Builds the four tab pages and passes messages between them, the document and the progress
 * windows. Menu commands enter through RunCommand, which commits pending typing before the action
 * and emits StateChanged after it. Changed records come back from the document through
 * RecordsChanged, which hands them on to the pages. m_bProjectOpen gates commits, printing,
 * navigation and project commands, and only SetProjectShown changes it. The Tab values index
 * kTabs, m_pages and the tab widget alike, so the three must keep the same order.
 */
#include "athlodexview.h"

#include "browser.h"
#include "document/athlodexdoc.h"
#include "printpreview.h"
#include "projectfilewatcher.h"
#include "settings/appsettings.h"
#include "shelltexts.h"
#include "tabs/complexes/complexdlg.h"
#include "tabs/exercises/praxdlg.h"
#include "tabs/journal/journaldlg.h"
#include "tabs/pattern/tabpage.h"
#include "tabs/programs/programdlg.h"
#include "tabs/progress/progresswindows.h"

#include <QDir>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Pane = CPaneSplitter::Setting;

struct TabDescription
{
    // A dictionary key, not the text itself, so that ApplyLanguage can look the text up again.
    const char* textKey;
    const char* objectName;
    Pane listWidth;
    std::optional<Pane> upperHeight; // the journal's calendar above its day pane
};

// One row per CAthlodexView::Tab value, in that order. Only the journal row fills upperHeight, and
// CreatePage dereferences it for that tab without a test, so it must stay set.
const std::array<TabDescription, CAthlodexView::TabCount> kTabs = {{
    {"TAB_PRAXIS_NAME", "praxisPage", {"praxSplLW", CAppSettings::kDefaultListWidth}, {}},
    {"TAB_COMPLEX_NAME", "complexPage", {"cmplSpliLW", CAppSettings::kDefaultListWidth}, {}},
    {"TAB_PROGRAM_NAME", "programPage", {"prgrSplLW", CAppSettings::kDefaultListWidth}, {}},
    {"TAB_JOURNAL_NAME",
     "journalPage",
     {"jrnlSplLW", CAppSettings::kDefaultJournalListWidth},
     Pane{"jrnlSplRUpW", CAppSettings::kDefaultCalendarHeight}},
}};

// Stored as the system writes paths (C:\Users\...\a.qx on Windows).
void StoreProjectPath(const QString& path)
{
    CAppSettings::WriteSetting(QStringLiteral("project"), QDir::toNativeSeparators(path));
}

} // namespace

CAthlodexView::CAthlodexView(CAthlodexDoc& doc, const CAppSettings& settings, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_strUpdateUrl(settings.updateUrl),
      m_pProgress(new CProgressWindows(doc, this)),
      m_pFileWatcher(new CProjectFileWatcher(doc, this))
{
    setObjectName(QStringLiteral("mainView"));
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pTabs);
    CreatePages(settings);
    // Hidden until a project is shown.
    m_pTabs->hide();
    // Registered last, when every page exists, because calls through DocumentView such as
    // RecordsChanged go straight to m_pages.
    m_doc.SetView(this);
}

CAthlodexView::~CAthlodexView()
{
    // The document may have been given another view since, so only this view's own registration is
    // cleared.
    if (m_doc.View() == this)
        m_doc.SetView(nullptr);
}

CTabPage* CAthlodexView::CreatePage(Tab tab, const CAppSettings& settings)
{
    const TabDescription& description = kTabs[tab];
    switch (tab) {
    case PraxisTab:
        return new CPraxDlg(m_doc, settings, description.listWidth);
    case ComplexTab:
        return new CComplexDlg(m_doc, settings, description.listWidth);
    case ProgramTab:
        return new CProgramDlg(m_doc, settings, description.listWidth);
    // JournalTab and TabCount leave the switch for the return below it. With no default label, a
    // compiler can warn when a new tab has no case.
    case JournalTab:
    case TabCount:
        break;
    }
    return new CJournalDlg(m_doc, settings, description.listWidth, *description.upperHeight);
}

void CAthlodexView::CreatePages(const CAppSettings& settings)
{
    for (int i = 0; i < TabCount; ++i) {
        CTabPage* page = CreatePage(Tab(i), settings);
        page->setObjectName(QLatin1String(kTabs[i].objectName));
        // The page had no parent until here; addTab gives it to the tab widget, which then owns
        // it. Adding in loop order makes each tab's index equal to its Tab value.
        m_pTabs->addTab(page, LangText(kTabs[i].textKey));
        m_pages[i] = page;
        connect(page, &CTabPage::printableChanged, this, &CAthlodexView::StateChanged);
    }
    m_pTabs->setCurrentIndex(PraxisTab);
    // Connected after the pages are added and the first is chosen, so index changes during
    // building do not emit StateChanged.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CAthlodexView::StateChanged);
    ConnectTabs();
}

// The messages between tabs and to the progress windows, all in one place
// (what one tab changes reaches the others through RecordsChanged).
void CAthlodexView::ConnectTabs()
{
    // The static casts hold because CreatePage makes exactly these classes for these two tabs.
    auto* praxis = static_cast<CPraxDlg*>(m_pages[PraxisTab]);
    auto* journal = static_cast<CJournalDlg*>(m_pages[JournalTab]);
    connect(praxis, &CPraxDlg::progressRequested, m_pProgress, &CProgressWindows::Open);
    connect(journal, &CJournalDlg::progressRequested, m_pProgress, &CProgressWindows::Open);
    connect(m_pProgress, &CProgressWindows::dateChosen, this, &CAthlodexView::ShowJournalDate);
}

void CAthlodexView::RecordsChanged(const ProjectChange& change)
{
    using Record = ProjectChange::Record;
    if (change.record == Record::Project) {
        // Records of every kind changed at once (an import, another code
        // page): every tab filled again, narrowed and sorted as it was.
        for (CTabPage* page : m_pages)
            page->FillList();
        m_pProgress->RefreshAll();
        Q_EMIT NoteShown(change.note);
    } else {
        for (CTabPage* page : m_pages)
            page->RecordsChanged(change);
        if (change.record == Record::Journal || change.record == Record::Praxis)
            m_pProgress->RefreshAll();
        Q_EMIT NoteShown(change.note);
        // A change made directly leaves the user on the current tab. For other origins the pages
        // were refreshed above first, so a record brought back by an undo is already listed when
        // Reveal looks for it.
        if (change.origin != ProjectChange::Origin::Do)
            Reveal(change);
    }
    Q_EMIT StateChanged();
}

void CAthlodexView::Reveal(const ProjectChange& change)
{
    // Indexed by the value of ProjectChange::Record, so those enumerators must start at 0 and
    // follow this order. Record::Project has no entry: RecordsChanged handles it in its other
    // branch and never passes it here.
    static constexpr Tab kTabOf[] = {PraxisTab, ComplexTab, ProgramTab, JournalTab};
    const Tab tab = kTabOf[int(change.record)];
    m_pTabs->setCurrentIndex(tab);
    m_pages[tab]->Reveal(change);
}

void CAthlodexView::ShowJournalDate(QDate date)
{
    // A refused value keeps the user on the tab where it was typed.
    if (!m_bProjectOpen || !CommitPending())
        return;
    static_cast<CJournalDlg*>(m_pages[JournalTab])->SelectDate(date);
    m_pTabs->setCurrentIndex(JournalTab);
    // The request can come from a progress window, so the main window is brought to the front.
    window()->raise();
    window()->activateWindow();
}

void CAthlodexView::ShowExercise(qint32 id)
{
    if (!m_bProjectOpen || !CommitPending())
        return;
    // No record has changed: this fills in just the kind and the id so that Reveal can be reused.
    ProjectChange change;
    change.record = ProjectChange::Record::Praxis;
    change.id = id;
    Reveal(change);
}

void CAthlodexView::SetProjectShown(bool shown)
{
    // A closed project leaves nothing behind in the hidden tabs: no rows, no
    // rest counted, no progress window, no note about it.
    if (!shown)
        FillAllTabs();
    // Showing a project does not fill the lists here; that takes a separate FillAllTabs call. The
    // flag is set before StateChanged because the frame reads it through IsProjectShown.
    m_bProjectOpen = shown;
    m_pTabs->setVisible(shown);
    Q_EMIT StateChanged();
}

// Another project replaces the shown one: its progress windows and its note go.
void CAthlodexView::FillAllTabs()
{
    m_pProgress->CloseAll();
    Q_EMIT NoteShown(QString());
    for (CTabPage* page : m_pages) {
        // RecordsChanged calls FillList alone to keep the narrowing and sorting; another project
        // starts from a cleared list, so the two paths differ on purpose.
        page->ClearListView();
        page->FillList();
    }
}

void CAthlodexView::WatchProjectFile(const QString& path)
{
    m_pFileWatcher->Watch(path);
}

void CAthlodexView::ApplyLanguage()
{
    for (int i = 0; i < TabCount; ++i)
        m_pTabs->setTabText(i, LangText(kTabs[i].textKey));
    for (CTabPage* page : m_pages)
        page->ApplyLanguage();
    m_pProgress->ApplyLanguage();
}

// Remembered at once, so that a start after a crash opens the project that
// was open then.
void CAthlodexView::ProjectPathChanged(const QString& path)
{
    StoreProjectPath(path);
}

void CAthlodexView::StoreSettings() const
{
    StoreProjectPath(m_doc.ProjectPath());
    for (const CTabPage* page : m_pages)
        page->StoreSettings();
}

// Null when the tab widget has no current page, which is why the callers test it.
CTabPage* CAthlodexView::ShownPage() const
{
    return qobject_cast<CTabPage*>(m_pTabs->currentWidget());
}

bool CAthlodexView::CommitPending()
{
    CTabPage* page = ShownPage();
    // True means the caller may go on, so having no project or no page counts as success.
    return !m_bProjectOpen || !page || page->CommitPending();
}

bool CAthlodexView::CanPrint() const
{
    const CTabPage* page = ShownPage();
    return m_bProjectOpen && page && page->CanPrint();
}

void CAthlodexView::RunCommand(const std::function<void()>& act)
{
    // A refused commit ends here without StateChanged. Otherwise the signal follows even when the
    // action did nothing, for example after a cancelled file dialog.
    if (!CommitPending())
        return;
    act();
    Q_EMIT StateChanged();
}

void CAthlodexView::RunProjectCommand(const std::function<void()>& act)
{
    // The project test runs inside the action, after the commit. Capturing `act` by reference is
    // enough because RunCommand calls the lambda before it returns.
    RunCommand([this, &act] {
        if (m_bProjectOpen)
            act();
    });
}

// What is being typed goes into its record first, so the sheet shows it.
void CAthlodexView::OnFilePrint()
{
    RunCommand([this] {
        // Tested after the commit, which may change what can be printed; a true result also means
        // ShownPage is not null.
        if (CanPrint())
            CPrintPreview::Run(*ShownPage(), window(), m_doc.FileDialogFolder());
    });
}

void CAthlodexView::OnFileNew()
{
    RunCommand([this] { m_doc.OnNewDocument(); });
}

void CAthlodexView::OnFileOpen()
{
    RunCommand([this] { m_doc.OpenProject(); });
}

void CAthlodexView::OnOpenRecent(const QString& path)
{
    RunCommand([this, &path] { m_doc.OpenProjectFile(path); });
}

void CAthlodexView::OnFileSave()
{
    RunProjectCommand([this] { m_doc.SaveProject(); });
}

void CAthlodexView::OnFileSaveAs()
{
    RunProjectCommand([this] { m_doc.SaveProjectAs(); });
}

void CAthlodexView::OnFileClose()
{
    RunProjectCommand([this] { m_doc.CloseProject(); });
}

void CAthlodexView::OnReopenWithCodePage(const QString& codePage)
{
    RunCommand([this, &codePage] {
        // An unknown name leaves the project as it is, though StateChanged still follows.
        if (const std::optional<CodePage> page = CodePage::FromName(codePage))
            m_doc.ReopenWithCodePage(*page);
    });
}

// What is being typed is stored first (as a command of its own, which the
// undo then takes back).
void CAthlodexView::OnEditUndo()
{
    RunProjectCommand([this] { m_doc.Undo(); });
}

void CAthlodexView::OnEditRedo()
{
    // Typing committed just before becomes a new command, and a QUndoStack drops its undone
    // commands on a push, so there is then nothing left to redo.
    RunProjectCommand([this] { m_doc.Redo(); });
}

void CAthlodexView::OnCheckUpdate()
{
    // Bypasses RunCommand, so a value that would be refused does not block it.
    OpenInBrowser(m_strUpdateUrl);
}
