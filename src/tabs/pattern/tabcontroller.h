#pragma once

#include "controls/notifyserver.h"
#include "panesplitter.h"
#include "tabpage.h"

#include <QList>

class CAppSettings;
class CAthlodexDoc;
class CEditorPane;
class CListPane;
class CReportListCtrl;

// What every tab controller shares: the splitter between the list pane and
// the right side (its width stored under a setting, and a nested splitter
// whose size is stored too where the right side has two panes), the list
// whose rows carry record identifiers, the update pass RefreshPanes(), and
// the field-edit protocol. A box that gets the focus starts a pending edit of
// its field for the record selected then; when the box loses the focus,
// Notify commits it into that record, even if the selection has moved on
// since. A selection change commits what is pending, runs the tab's own step
// (SelectionChanged) and then the update pass.
class CTabController : public CTabPage, public NotifyServer
{
    Q_OBJECT

public:
    // The identifier of the selected row's record (and the row in `*row`), or -1.
    qint32 GetSelectedId(int* row = nullptr) const;
    // Selects the row of the record; returns its position, or -1.
    int SelectRow(qint32 id);

    // A box of `field` got the focus: remember the selected record and mark
    // the field pending.
    void BeginFieldEdit(int field);
    // The user typed in the box of `field`.
    void FieldEdited(int field);
    // A box of `field` lost the focus: commit it if an edit is pending.
    void Notify(int field) override;

    // Fills the editor pane (and the list pane's buttons) from the selection.
    virtual void RefreshPanes() = 0;
    // The list pane's Add and Del buttons (and its Delete key).
    virtual void AddRecord() = 0;
    virtual void DeleteRecord() = 0;

    // The panes' captions, buttons and headers from the dictionary, then the
    // update pass.
    void ApplyLanguage() override;

    void StoreSettings() const override;
    bool CommitPending() override;
    void ClearListView() override;

    CReportListCtrl* List() const;
    CPaneSplitter* Splitter() const { return m_pSplitter; }
    CAthlodexDoc& Doc() const { return m_doc; }

protected:
    // `listWidth` is the stored setting of the list pane's width.
    CTabController(CAthlodexDoc& doc, const CAppSettings& settings,
                   CPaneSplitter::Setting listWidth, QWidget* parent);

    // Puts the list pane and the right side into the splitter and connects
    // the list pane's buttons. `editor` is the pane whose boxes commit
    // through this controller, or null for a tab without text fields.
    void SetPanes(CListPane* list, QWidget* right, CEditorPane* editor);
    // A splitter with `upper` above `lower` whose upper size is stored under
    // `upperHeight`; give it to SetPanes as the right side.
    CPaneSplitter* NestedSplitter(CPaneSplitter::Setting upperHeight, QWidget* upper,
                                  QWidget* lower);

    // Writes the text of `field` into the record `m_nEditId`. False when the
    // text was refused; the box then has the focus again.
    virtual bool CommitField(int field);
    // The tab's own work after a selection change has committed what was
    // pending and before the update pass; also after the list was refilled.
    virtual void SelectionChanged() {}

    // Commits what is pending and runs the update pass, with the tab's own
    // step between the two when `tabStep`; for a second list of the tab too.
    void CommitAndRefresh(bool tabStep);

    // Word of a record of the list that came or went. Rows show the records
    // in the reverse of their array order, the last on top: the record `id`
    // of `records` that came gets its row there, `insert` writing it at the
    // row it is given. One that went loses its row, the selection staying on
    // another record's row; the tab's own step and the update pass follow.
    template <typename Array, typename Insert>
    void RowAdded(const Array& records, qint32 id, const Insert& insert)
    {
        const qint32 position = records.IndexOfId(id);
        if (position >= 0)
            insert(records.at(position), int(records.size() - 1 - position));
    }
    void RowRemoved(qint32 id);

    // Whether the commit running now is for a command (Save, closing, ...)
    // while the box keeps the focus, rather than for leaving the box. Such a
    // commit leaves a text the user did not change alone: only leaving a box
    // counts as an edit of its own.
    bool IsCommandCommit() const { return m_bCommandCommit; }

    CListPane* ListPane() const { return m_pListPane; }
    CEditorPane* Editor() const { return m_pEditor; }

    CAthlodexDoc& m_doc;
    qint32 m_nEditId = -1;

private:
    void OnSelectionChanged();
    bool CommitPendingFields();
    bool HasFocus(int field) const;

    const CAppSettings& m_settings;
    CPaneSplitter* m_pSplitter;
    QList<CPaneSplitter*> m_splitters;
    CListPane* m_pListPane = nullptr;
    CEditorPane* m_pEditor = nullptr;
    QList<int> m_pending;
    // A field whose text was refused and not typed in since: while its box
    // keeps the focus, the refusal is not told again.
    int m_nRefusedField = -1;
    bool m_bCommandCommit = false;
};
