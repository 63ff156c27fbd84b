#pragma once

#include "projectchange.h"

#include <QString>

// What the project document needs of the main view: whether a project is
// shown (the tab control visible, Save, Save As and Close enabled), the
// refilling of every tab from the records, and word of changes to the
// document's state that the window shows or watches.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    virtual bool IsProjectShown() const = 0;
    // Shows or hides the tabs and updates the enabled state of the commands.
    virtual void SetProjectShown(bool shown) = 0;
    // Refills every tab from the document's records.
    virtual void FillAllTabs() = 0;
    // A command of the history was done, undone or redone: what it touched.
    virtual void RecordsChanged(const ProjectChange& /*change*/) {}
    // The changed flag was just set or cleared (the window title's marker
    // follows it).
    virtual void ChangedFlagChanged() {}
    // `path` became the project's file: it was opened, or saved under a new
    // name (the recent projects follow it).
    virtual void ProjectFileShown(const QString& /*path*/) {}
    // `path` was just read or written here: changes other programs make to
    // it from now on are to be noticed (OfferReload). Empty: the shown
    // project has no file to watch.
    virtual void WatchProjectFile(const QString& /*path*/) {}
    // The shown project's file is now `path` (empty: a project without a
    // file), to be remembered for the next start at once, not only at a
    // clean exit. Close keeps the path.
    virtual void ProjectPathChanged(const QString& /*path*/) {}
    // A word about the project just shown that the user should see (what was
    // mended while reading it), for the status bar. Refilling the tabs for
    // another project, or hiding them, takes it away.
    virtual void ShowNote(const QString& /*note*/) {}
};
