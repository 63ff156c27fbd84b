#pragma once

// The running application of a GUI test of a tab: started on a project with
// one tab shown, its questions and record dialogs scripted, and ended without
// a save question. A test fails on any prompt or dialog nobody expected.

#include "crashleftovers.h"
#include "guitest.h"
#include "scriptedprompts.h"
#include "settings/appsettings.h"
#include "shell/athlodexapp.h"
#include "shell/athlodexview.h"
#include "shell/mainframe.h"
#include "shell/startoptions.h"
#include "tabs/pattern/tabpage.h"

#include <QAction>
#include <QTabWidget>

class RunningApp
{
public:
    // In init(): a fresh settings store (no update reminder, the first
    // start's starter project offered before), fresh scripts. Whatever a
    // test before left running is gone first.
    void Init(AppTestEnvironment& env)
    {
        m_app.reset();
        m_dialogs.reset();
        m_prompts.reset();
        env.FreshSettings();
        CAppSettings::WriteSetting(QStringLiteral("runs"), 0);
        CAppSettings::WriteSetting(QStringLiteral("starterOffered"), 1);
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
    }

    // Starts on `project` (empty: an empty project) and shows `tab`. False
    // when the window did not come up.
    bool Start(const QString& project, CAthlodexView::Tab tab)
    {
        m_app = std::make_unique<CAthlodexApp>();
        StartOptions options;
        options.projectPath = project;
        if (!m_app->InitInstance(options) || !QTest::qWaitForWindowActive(m_app->MainFrame()))
            return false;
        View()->Tabs()->setCurrentIndex(tab);
        return View()->Tabs()->currentWidget() == View()->Page(tab);
    }

    // In cleanup(): what a box still holds is committed, then forgotten, and
    // the window closed. Returns what the test left over (empty when all is
    // well): prompts or dialogs nobody expected, scripts nobody used.
    // Everything is reset whatever the test left: a test that failed half
    // way never holds up the next one.
    QString Finish()
    {
        if (m_app) {
            View()->CommitPending();
            m_app->Document().SetChanged(false);
            m_app->MainFrame()->close();
        }
        m_app.reset();
        QStringList left;
        if (!m_prompts->Unfinished().isEmpty())
            left << m_prompts->Unfinished();
        if (!m_dialogs->ScriptUsedUp())
            left << QStringLiteral("a dialog script was not run");
        left << m_dialogs->TakeLog().filter(QStringLiteral("(unscripted)"));
        m_dialogs.reset();
        m_prompts.reset();
        return left.join(QStringLiteral("; "));
    }

    // Ends the run as the user does, closing the window; the settings are
    // written.
    void Restart(const QString& project, CAthlodexView::Tab tab)
    {
        m_app.reset();
        Start(project, tab);
    }

    // Ends the run as a crash does: the recovery file the window wrote and
    // its lock stay behind, the lock naming a process that has ended. False
    // when the window had written none.
    bool Crash()
    {
        const CrashLeftovers leftovers(Doc().Recovery().FilePath());
        m_app.reset();
        return leftovers.IsTaken() && leftovers.PutBack();
    }

    CAthlodexApp* operator->() const { return m_app.get(); }
    explicit operator bool() const { return bool(m_app); }
    CAthlodexDoc& Doc() const { return m_app->Document(); }
    CAthlodexView* View() const { return m_app->MainFrame()->View(); }
    ScriptedPrompts& Prompts() const { return *m_prompts; }
    ScriptedDialogs& Dialogs() const { return *m_dialogs; }
    // Triggers the main window's action of that object name.
    void Trigger(const char* action) const
    {
        m_app->MainFrame()->findChild<QAction*>(QLatin1String(action))->trigger();
    }

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<CAthlodexApp> m_app;
};
