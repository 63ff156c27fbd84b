#pragma once

#include "document/projectchange.h"

#include <QWidget>

class QTextDocument;

// One page of the main view's tab widget: the controller of a tab, which
// splits its page into a list pane and an editing pane. The main view creates
// the four pages once and reaches them only through this interface.
class CTabPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Refills the list from the document's records (after a project was
    // opened or made) and brings the editing pane up to date; nothing is
    // selected afterwards.
    virtual void FillList() = 0;
    // Forgets how the user narrowed and sorted the list, before another
    // project is shown.
    virtual void ClearListView() {}
    // Re-reads every caption, button text and column header from the
    // dictionary; hidden pages too.
    virtual void ApplyLanguage() = 0;
    // Writes the page's splitter sizes to the stored settings, at exit.
    virtual void StoreSettings() const = 0;
    // Commits what is still being typed in a box of the page, before a
    // command (a File command, closing, a language change) acts on the
    // project. False when the commit was refused (an empty name, after its
    // message): the command must stop.
    virtual bool CommitPending() = 0;

    // A command of the project's history was done, undone or redone: the
    // page brings whatever shows the records it touched up to date.
    virtual void RecordsChanged(const ProjectChange& /*change*/) {}
    // After an undo or a redo, on the page just shown: selects the record,
    // and the part of it, that the change touched.
    virtual void Reveal(const ProjectChange& /*change*/) {}

    // Whether the page shows something Print can print (a selected record,
    // a day with training); a page prints nothing unless it says so.
    virtual bool CanPrint() const { return false; }
    // Fills `document` with what Print prints from the page; called only
    // while CanPrint() holds.
    virtual void BuildPrintDocument(QTextDocument& /*document*/) const {}

Q_SIGNALS:
    // What CanPrint() answers may have changed (the selection, the date).
    void printableChanged();
};
