#include "athlodexapp.h"

#include "athlodexview.h"
#include "consoleprompts.h"
#include "controls/windowfitter.h"
#include "format/samefile.h"
#include "lang/langselection.h"
#include "mainframe.h"
#include "model/exercisematch.h"
#include "requareupdatedlg.h"
#include "settings/appsettings.h"
#include "starteroffer.h"
#include "startoptions.h"
#include "tabs/progress/progressdlg.h"
#include "tabs/progress/progresswindows.h"
#include "widgetprompts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

namespace {

// Every size of our icon built in (`:/icons`, pictures made from the SVG
// when the program was built).
QIcon AppIcon()
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList({QStringLiteral("*.png")}))
        icon.addFile(folder.filePath(name));
    return icon;
}

} // namespace

CAthlodexApp::CAthlodexApp() = default;

CAthlodexApp::~CAthlodexApp()
{
    // The window goes first: on its way it stores the settings, with the
    // dictionary and the document still there.
    m_pFrame.reset();
    if (m_pPrompts && Prompts::Instance() == m_pPrompts.get())
        Prompts::Install(nullptr);
}

bool CAthlodexApp::InitInstance(const StartOptions& options)
{
    m_dictionary.LoadDefaults();
    // Our icon on every window and in the About box, built in so that it is
    // there wherever the program runs from.
    QApplication::setWindowIcon(AppIcon());
    m_pWindowFitter = std::make_unique<CWindowFitter>();
    if (!Prompts::Instance()) {
        if (options.screenshotPath.isEmpty())
            m_pPrompts = std::make_unique<WidgetPrompts>();
        else
            m_pPrompts = std::make_unique<ConsolePrompts>();
        Prompts::Install(m_pPrompts.get());
    }

    CAppSettings settings;
    settings.ReadSettings();
    m_doc.SetCodePage(CodePage::FromName(settings.EffectiveCodePage()).value_or(CodePage::Utf8()));
    if (const std::optional<CodePage> legacy =
            CodePage::FromName(settings.EffectiveLegacyCodePage()))
        m_doc.SetFallbackCodePage(*legacy);
    m_doc.SetPendingProjectPath(settings.project);

    // The stored language comes before anything is said: what opening the
    // start project tells or asks (a file that cannot be read, a project
    // open elsewhere) is in it, Qt's buttons too. The menus keep their own
    // texts unless a stored language was laid over the built-in ones.
    const bool ownLanguage = CLangSelection::ApplyStoredLanguage(m_dictionary, settings.language);
    m_pFrame = std::make_unique<CMainFrame>(m_doc, m_dictionary, settings);
    if (ownLanguage)
        m_pFrame->ApplyLanguage();
    OpenStartProject(options);
    m_pFrame->RefreshCommands();
    m_pFrame->ShowAsStored();

    // A first start meets more than an empty window: once, while no project
    // is remembered, a starter project is offered. Nobody answers for a
    // screenshot.
    if (options.screenshotPath.isEmpty() && options.projectPath.isEmpty() &&
        settings.project.isEmpty() && !settings.starterOffered) {
        CAppSettings::WriteSetting(QStringLiteral("starterOffered"), 1);
        CStarterOffer::Ask(*m_pFrame, m_doc);
    }

    if (options.screenshotPath.isEmpty() && settings.ShowsUpdateReminder())
        ShowUpdateReminder(settings);
    return true;
}

// The project named on the command line; without one, or when it cannot be
// read, the project that was open when the program last ended, or an empty
// one.
void CAthlodexApp::OpenStartProject(const StartOptions& options)
{
    // The document keeps the full path: it is stored at exit and read at the
    // next start, whatever the folder the program is then started from.
    if (!options.projectPath.isEmpty() &&
        m_doc.OpenCommandLineProject(AbsoluteFilePath(options.projectPath)))
        return;
    m_doc.OnNewDocument();
    // An opened file has offered its own recovery; a window that ended on a
    // project never saved left one that only a start offers.
    if (m_doc.ProjectPath().isEmpty())
        m_doc.OfferRecovery();
}

void CAthlodexApp::ShowUpdateReminder(const CAppSettings& settings)
{
    CRequareUpdateDlg reminder(settings.updateUrl, m_pFrame.get());
    reminder.BuildText();
    reminder.exec();
}

QWidget* CAthlodexApp::ScreenshotWidget(const StartOptions& options)
{
    if (!options.screenshotExercise.isEmpty()) {
        const qint32 id = ScreenshotExerciseId(options.screenshotExercise);
        if (id < 0)
            return nullptr;
        m_pFrame->View()->ShowExercise(id);
    }
    if (options.screenshotDate.isValid())
        m_pFrame->View()->ShowJournalDate(options.screenshotDate);
    if (options.screenshotProgress.isEmpty())
        return m_pFrame.get();
    const qint32 id = ScreenshotExerciseId(options.screenshotProgress);
    return id < 0 ? nullptr : m_pFrame->View()->ProgressWindows()->Open(id);
}

qint32 CAthlodexApp::ScreenshotExerciseId(const QString& wanted)
{
    const QList<const CPraxis*> found = ExerciseMatch::Find(m_doc.PraxisArray(), wanted);
    if (!found.isEmpty())
        return found.constFirst()->id;
    std::fprintf(stderr,
                 "athlodex: the project has no exercise with the identifier or the name '%s'\n",
                 qPrintable(wanted));
    return -1;
}

bool CAthlodexApp::WriteScreenshot(const StartOptions& options)
{
    QWidget* widget = ScreenshotWidget(options);
    if (!widget)
        return false;
    // Let every pending layout and paint happen first.
    QApplication::processEvents();
    m_pFrame->View()->CommitPending();
    if (widget->grab().save(options.screenshotPath, "PNG"))
        return true;
    std::fprintf(stderr, "athlodex: cannot write %s\n", qPrintable(options.screenshotPath));
    return false;
}

int CAthlodexApp::Run(const QStringList& arguments)
{
    StartOptions options;
    QString error;
    if (!options.Parse(arguments, error)) {
        std::fprintf(stderr, "athlodex: %s\n", qPrintable(error));
        return 2;
    }
    if (!InitInstance(options))
        return 1;
    if (options.screenshotPath.isEmpty())
        return QApplication::exec();

    const bool written = WriteScreenshot(options);
    m_pFrame->close();
    return written ? 0 : 1;
}
