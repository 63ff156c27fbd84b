#pragma once

// The application as the GUI tests of the tabs run it: started as a user
// starts it, with settings of its own for every test function, no update
// reminder, questions answered by scripted prompts, and an end that fails the
// test on any prompt it did not expect.

#include "guitest.h"
#include "scriptedprompts.h"
#include "settings/appsettings.h"
#include "shell/athlodexapp.h"
#include "shell/athlodexview.h"
#include "shell/mainframe.h"
#include "shell/startoptions.h"

#include <QAction>

class RunningApp
{
public:
    // In initTestCase().
    bool Prepare() { return m_env.Prepare(); }

    // In init(): as on the first start ever, but without the update reminder.
    void Init()
    {
        m_env.FreshSettings();
        CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
        m_prompts = std::make_unique<ScriptedPrompts>();
    }

    // In cleanup(): ends the application without a save question (what a
    // box still holds is committed first, then forgotten). Returns what the
    // test left over of the prompts: empty when it expected every one.
    QString Finish()
    {
        if (m_app) {
            m_app->MainFrame()->View()->CommitPending();
            m_app->Document().SetChanged(false);
            m_app->MainFrame()->close();
        }
        m_app.reset();
        const QString unfinished = m_prompts->Unfinished();
        m_prompts.reset();
        return unfinished;
    }

    // Starts the application on `project` (none: an empty new project) and
    // waits until its window is active. False when it did not start.
    bool Start(const QString& project = {})
    {
        m_app = std::make_unique<CAthlodexApp>();
        StartOptions options;
        options.projectPath = project;
        return m_app->InitInstance(options) && QTest::qWaitForWindowActive(m_app->MainFrame());
    }
    // Ends the application as quitting does, to start it again.
    void Stop() { m_app.reset(); }

    CMainFrame* MainFrame() const { return m_app->MainFrame(); }
    CAthlodexView* View() const { return m_app->MainFrame()->View(); }
    CAthlodexDoc& Doc() const { return m_app->Document(); }
    ScriptedPrompts& Scripted() const { return *m_prompts; }
    AppTestEnvironment& Env() { return m_env; }
    QString FilePath(const QString& name) const { return m_env.FilePath(name); }

    // Triggers the main window's action of that object name.
    void Trigger(const char* action) const
    {
        MainFrame()->findChild<QAction*>(QLatin1String(action))->trigger();
    }

private:
    AppTestEnvironment m_env;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CAthlodexApp> m_app;
};
