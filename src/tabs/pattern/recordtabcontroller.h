#pragma once

#include "commands/projectedits.h"
#include "commands/recordkind.h"
#include "controls/myedit.h"
#include "controls/reportlistctrl.h"
#include "document/athlodexdoc.h"
#include "document/prompts.h"
#include "editorpane.h"
#include "lang/langdictionary.h"
#include "model/uniquename.h"
#include "tabcontroller.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// A tab controller over one of the document's record arrays (exercises,
// complexes, programs) with its list pane and editor pane: the list rows and
// the record operations those tabs share, written once and given the array,
// the text keys and the journal guard. Every operation is a command of the
// document's undo history (ProjectEdits); the list and the panes follow the
// document's word of each change (RecordsChanged), whether the change was
// made here, undone or redone. A tab adds its row cells, what its panes show
// and its own steps.
template <typename Array, typename ListPaneType, typename EditorPaneType>
class CRecordTabController : public CTabController
{
public:
    using Record = typename Array::value_type;

    // What tells one kind of record from another.
    struct Kind
    {
        const Array& (CAthlodexDoc::*array)() const;
        bool (CAthlodexDoc::*guard)(qint32 id) const; // shows its own message when it refuses
        const char* uniqueNameKey;                    // the base of new records' names
        const char* emptyNameKey;                     // the message for an empty name
    };

    // Add: the record gets a name no other record has, goes to the end of
    // the array and to the top of the list, selected, and the name box gets
    // the focus with its text selected, ready to be typed over.
    void AddRecord() override
    {
        Record record = NewRecord();
        record.SetName(MakeUniqueName(Records(), LangText(m_kind.uniqueNameKey)));
        if (!ProjectEdits(m_doc).Add(record))
            return;
        SelectRow(record.id);
        RefreshPanes();
        QLineEdit* name = NameBox();
        name->setFocus(Qt::OtherFocusReason);
        name->selectAll();
    }

    // Del: the selected record, unless a journal uses it.
    void DeleteRecord() override
    {
        const qint32 id = GetSelectedId();
        if (id != -1)
            ProjectEdits(m_doc).Delete<Record>(id);
    }

    // The rows and panes of a record of this tab that came, went or changed;
    // a change of another kind goes to the tab's own step.
    void RecordsChanged(const ProjectChange& change) override
    {
        if (change.record != RecordKind<Record>::kRecord) {
            OtherRecordsChanged(change);
            return;
        }
        switch (change.kind) {
        case ProjectChange::Kind::Added:
            RowAdded(Records(), change.id,
                     [this](const Record& record, int row) { InsertRow(record, row); });
            break;
        case ProjectChange::Kind::Removed:
            RowRemoved(change.id);
            break;
        case ProjectChange::Kind::Changed:
            if (const Record* record = Records().FindById(change.id)) {
                UpdateRow(*record);
                if (GetSelectedId() == change.id)
                    SelectedRecordChanged(change);
            }
            break;
        }
    }

    // The record selected (a deleted one is not there to select), then its part.
    void Reveal(const ProjectChange& change) override
    {
        if (change.record != RecordKind<Record>::kRecord || SelectRow(change.id) < 0)
            return;
        RevealPart(change);
    }

    // Empties the list and adds a row for every record (the last one on
    // top); nothing is selected afterwards. The rows go in at once: filling
    // is linear in the records.
    void FillList() override
    {
        {
            const QSignalBlocker blocker(List());
            QList<CReportListCtrl::Row> rows;
            rows.reserve(Records().size());
            for (auto record = Records().crbegin(); record != Records().crend(); ++record)
                rows.append({RowCells(*record), record->id});
            List()->SetRows(rows);
        }
        SelectionChanged();
        RefreshPanes();
    }

    // Print prints the selected record.
    bool CanPrint() const override { return SelectedRecord() != nullptr; }
    void BuildPrintDocument(QTextDocument& document) const override
    {
        if (const Record* record = SelectedRecord())
            WritePrintDocument(document, *record);
    }

    ListPaneType* LeftPane() const { return m_pLeftPane; }
    EditorPaneType* RightPane() const { return m_pRightPane; }

protected:
    // `listWidth` is the stored setting of the list pane's width.
    CRecordTabController(CAthlodexDoc& doc, const CAppSettings& settings,
                         CPaneSplitter::Setting listWidth, const Kind& kind, QWidget* parent)
        : CTabController(doc, settings, listWidth, parent), m_kind(kind),
          m_pLeftPane(new ListPaneType), m_pRightPane(new EditorPaneType)
    {
        SetPanes(m_pLeftPane, m_pRightPane, m_pRightPane);
    }

    const Array& Records() const { return (m_doc.*m_kind.array)(); }
    bool CanChange(qint32 id) const { return (m_doc.*m_kind.guard)(id); }
    // The record of the selected row, or null.
    const Record* SelectedRecord() const
    {
        const qint32 id = GetSelectedId();
        return id == -1 ? nullptr : Records().FindById(id);
    }

    // The cells of a record's row, from column 0 (the name).
    virtual QStringList RowCells(const Record& record) const = 0;
    // The record's sheet, as Print prints it.
    virtual void WritePrintDocument(QTextDocument& document, const Record& record) const = 0;
    // The record's row at `row` (the top one by default), its cells with it.
    void InsertRow(const Record& record, int row = 0)
    {
        List()->InsertRow(row, RowCells(record), record.id);
    }
    void UpdateRow(const Record& record)
    {
        const int row = List()->FindRow(record.id);
        if (row >= 0)
            List()->SetRowCells(row, RowCells(record));
    }

    // A new record as Add makes it, before it is named.
    virtual Record NewRecord() const { return Record(); }
    // The selected record changed: the panes show it as it is now.
    virtual void SelectedRecordChanged(const ProjectChange& /*change*/) { RefreshPanes(); }
    // A record of another kind came, went or changed.
    virtual void OtherRecordsChanged(const ProjectChange& /*change*/) {}
    // After an undo or a redo, with the record selected: the part it touched.
    virtual void RevealPart(const ProjectChange& /*change*/) {}
    // A field other than the name.
    virtual bool CommitOtherField(int /*field*/) { return true; }

    bool CommitField(int field) override
    {
        return field == NameBox()->Field() ? CommitName(NameBox()) : CommitOtherField(field);
    }

    CMyEdit* NameBox() const { return m_pRightPane->NameEdit(); }

    // The update pass's part every record tab shares: the name box shows
    // the selected record's name and Del is enabled with a selected row.
    // Returns the selected record, or null.
    const Record* RefreshRecordPanes()
    {
        const Record* record = SelectedRecord();
        ShowField(NameBox(), record, &Record::name);
        m_pLeftPane->DelButton()->setEnabled(List()->SelectedRow() >= 0);
        return record;
    }
    // A box of a text field: enabled with a record, showing its text.
    static void ShowField(QLineEdit* box, const Record* record, QString Record::*field)
    {
        box->setEnabled(record != nullptr);
        CEditorPane::SetBoxText(box, record ? record->*field : QString());
    }

    // The name box into the record being edited: an empty name is refused
    // (message, the box gets the focus back); a journal's guard refuses and
    // the box shows the stored name again. Asked on every commit, changed
    // text or not.
    bool CommitName(QLineEdit* box)
    {
        if (IsUnchangedOnCommand(&Record::name, box->text()))
            return true;
        if (box->text().isEmpty()) {
            Prompts::ShowMessage(LangText(m_kind.emptyNameKey));
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (!ProjectEdits(m_doc).Rename<Record>(m_nEditId, box->text())) {
            if (const Record* record = Records().FindById(m_nEditId))
                box->setText(record->GetName());
        }
        return true;
    }

    // Another text into the record being edited, as it is (empty or
    // unchanged too), as the command named by `commandKey`.
    void CommitText(QString Record::*field, const QString& text, const char* commandKey)
    {
        if (!IsUnchangedOnCommand(field, text))
            ProjectEdits(m_doc).SetText<Record>(m_nEditId, field, text, commandKey);
    }

private:
    bool IsUnchangedOnCommand(QString Record::*field, const QString& text)
    {
        const Record* record = Records().FindById(m_nEditId);
        return IsCommandCommit() && record && record->*field == text;
    }

    Kind m_kind;
    ListPaneType* m_pLeftPane;
    EditorPaneType* m_pRightPane;
};
