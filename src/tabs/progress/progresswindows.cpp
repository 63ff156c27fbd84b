/*
 * Keeps the progress windows in a list of guarded pointers that turn null by themselves, since
 * each window deletes itself after closing. The other methods reach the windows through Windows(),
 * which leaves out deleted and hidden ones, so an exercise whose window was just closed gets a new
 * one. Signals of the windows are passed on as this object's own.
 */
#include "progresswindows.h"

#include "progressdlg.h"

#include <QWidget>

CProgressWindows::CProgressWindows(CAthlodexDoc& doc, QWidget* owner)
    : QObject(owner), m_doc(doc), m_pOwner(owner)
{
}

CProgressDlg* CProgressWindows::Open(qint32 exerciseId)
{
    CProgressDlg* window = Find(exerciseId);
    if (!window) {
        auto* fresh = new CProgressDlg(m_doc, exerciseId, m_pOwner);
        // Filled before it is shown or listed, so a window without an exercise can simply be
        // deleted.
        if (!fresh->Refresh()) {
            delete fresh;
            return nullptr;
        }
        connect(fresh, &CProgressDlg::dateChosen, this, &CProgressWindows::dateChosen);
        // Entries of deleted windows are dropped here, whenever a new one joins.
        m_windows.removeIf([](const QPointer<CProgressDlg>& gone) { return gone.isNull(); });
        m_windows.append(fresh);
        window = fresh;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CProgressWindows::RefreshAll()
{
    for (CProgressDlg* window : Windows()) {
        if (!window->Refresh())
            window->close();
    }
}

void CProgressWindows::CloseAll()
{
    for (CProgressDlg* window : Windows())
        window->close();
}

void CProgressWindows::ApplyLanguage()
{
    // Filled again, each window writes its dates and values the language's way too.
    RefreshAll();
}

// A closed window is deleted later; until then it is no longer counted.
QList<CProgressDlg*> CProgressWindows::Windows() const
{
    QList<CProgressDlg*> open;
    for (const QPointer<CProgressDlg>& window : m_windows) {
        if (window && window->isVisible())
            open.append(window);
    }
    return open;
}

CProgressDlg* CProgressWindows::Find(qint32 exerciseId) const
{
    for (CProgressDlg* window : Windows()) {
        if (window->ExerciseId() == exerciseId)
            return window;
    }
    return nullptr;
}
