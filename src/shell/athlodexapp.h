#pragma once

// The application object ("app"): a plain class beside the QApplication.

#include "document/athlodexdoc.h"
#include "lang/langdictionary.h"

#include <QStringList>
#include <memory>

class CAppSettings;
class CMainFrame;
class CWindowFitter;
class Prompts;
class QWidget;
struct StartOptions;

// It holds the dictionary, the document and the main window for the whole run.
// Start-up loads the built-in texts, reads the stored settings once, lays the
// stored language over the built-in texts, builds the window, opens the
// project, shows the window, offers a starter project at the first start
// (CStarterOffer) and, at the first start and every fourth start after it,
// shows the update reminder.
class CAthlodexApp
{
public:
    CAthlodexApp();
    // Destroys the main window, which writes the stored settings.
    ~CAthlodexApp();
    CAthlodexApp(const CAthlodexApp&) = delete;
    CAthlodexApp& operator=(const CAthlodexApp&) = delete;

    // The start-up. Uses the installed Prompts when there is one (tests);
    // otherwise the message boxes and file dialogs of the desktop, or for a
    // screenshot, which nobody watches, the standard error stream.
    bool InitInstance(const StartOptions& options);

    // A whole run from the command line: start-up, then the event loop until
    // the main window closes, or the screenshot. Returns the exit code: 0,
    // 1 when the screenshot cannot be written (or the project has not the
    // exercise whose progress it should show), 2 for a wrong command line.
    int Run(const QStringList& arguments);

    CMainFrame* MainFrame() const { return m_pFrame.get(); }
    CAthlodexDoc& Document() { return m_doc; }
    CLangDictionary& Dictionary() { return m_dictionary; }

private:
    void OpenStartProject(const StartOptions& options);
    void ShowUpdateReminder(const CAppSettings& settings);
    bool WriteScreenshot(const StartOptions& options);
    // The widget a screenshot pictures: the main window (with the exercise
    // the options name selected), or the progress window they ask for; null,
    // with a message, when the project has no such exercise.
    QWidget* ScreenshotWidget(const StartOptions& options);
    // The identifier of the exercise a command line names; -1, with a
    // message, when the project has none such.
    qint32 ScreenshotExerciseId(const QString& wanted);

    CLangDictionary m_dictionary;
    // Fits every window shown into its screen, for the whole run.
    std::unique_ptr<CWindowFitter> m_pWindowFitter;
    std::unique_ptr<Prompts> m_pPrompts;
    CAthlodexDoc m_doc;
    std::unique_ptr<CMainFrame> m_pFrame;
};
