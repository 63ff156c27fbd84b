#pragma once

#include "controls/notifyserver.h"
#include "shell/panesplitter.h"
#include "shell/tabpage.h"

#include <QList>

class CAppSettings;
class CAthlodexDoc;
class CReportListCtrl;

// What every tab controller shares: the splitter between the list pane and
// the editor pane (its width stored under a setting), the list whose rows
// carry record identifiers, and the field-edit protocol. A box that gets the
// focus starts a pending edit of its field for the record selected then;
// when the box loses the focus, Notify commits it into that record, even if
// the selection has moved on since. The editor is brought up to date by the
// explicit update pass RefreshPanes().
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
    // A box of `field` lost the focus: commit it if an edit is pending.
    void Notify(int field) override;

    // Fills the editor pane (and the list pane's buttons) from the selection.
    virtual void RefreshPanes() = 0;

    void StoreSettings() const override;

    CReportListCtrl* List() const { return m_pList; }
    CPaneSplitter* Splitter() const { return m_pSplitter; }

protected:
    // `listWidth` is the stored setting of the list pane's width.
    CTabController(CAthlodexDoc& doc, const CAppSettings& settings,
                   CPaneSplitter::Setting listWidth, QWidget* parent);

    // Puts the panes into the splitter; `list` is the record list of the left
    // pane and `fields` the field numbers of the editor's boxes.
    void SetPanes(QWidget* left, QWidget* right, CReportListCtrl* list, QList<int> fields);
    // Writes the text of `field` into the record `m_nEditId`.
    virtual void CommitField(int field) = 0;

    // A new row at the top of the list, and its cells.
    int InsertTopRow(const QString& name, qint32 id);

    CAthlodexDoc& m_doc;
    qint32 m_nEditId = -1;

private:
    void OnSelectionChanged();

    CPaneSplitter* m_pSplitter;
    CReportListCtrl* m_pList = nullptr;
    QList<int> m_fields;
    QList<int> m_pending;
};
