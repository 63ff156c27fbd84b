#pragma once

// The complexes (workouts) tab: a tab page and its controller, not a dialog.

#include "complexleftpanedlg.h"
#include "complexrightpanedlg.h"
#include "model/complex.h"
#include "tabs/pattern/recordtabcontroller.h"

// The list of complexes on the left, the editor of the selected one on the
// right with its exercise entries, one row per planned set. Entries are added
// and changed in the exercise-entry dialog. A complex used by a journal can be
// neither renamed, deleted nor given other entries; its muscle group can still
// change.
class CComplexDlg
    : public CRecordTabController<CComplexArray, CComplexLeftPaneDlg, CComplexRightPaneDlg>
{
    Q_OBJECT

public:
    CComplexDlg(CAthlodexDoc& doc, const CAppSettings& settings, CPaneSplitter::Setting listWidth,
                QWidget* parent = nullptr);

    void RefreshPanes() override;

    void AddEntry();
    void DeleteEntry();
    // Opens the selected entry in the entry dialog.
    void ChangeEntry();

    // The names of the entries joined by ";", as the list shows them.
    static QString JoinEntryNames(const CComplex& complex);

private:
    CComplex NewRecord() const override;
    // The entries of the selected complex changed: the entry list shows them,
    // the selected entry kept where it is still there.
    void SelectedRecordChanged(const ProjectChange& change) override;
    // An exercise was deleted, and its entries with it, or came back with
    // them: the list is rebuilt and the complex that was selected is
    // selected again.
    void OtherRecordsChanged(const ProjectChange& change) override;
    // The entry the change touched.
    void RevealPart(const ProjectChange& change) override;
    bool CommitOtherField(int field) override;
    QStringList RowCells(const CComplex& complex) const override;
    void WritePrintDocument(QTextDocument& document, const CComplex& complex) const override;
    // The entry list follows the selected complex.
    void SelectionChanged() override;

    // The selected complex and its row, or null.
    const CComplex* SelectedComplex(int* row) const;
    qint32 SelectedEntryId() const;
    void SelectEntry(qint32 entryId);
    void FillEntries(const CComplex& complex);
    void AppendEntryRows(const CPraxisElement& entry);
    void OnEntrySelectionChanged();
    // Runs the entry dialog, whose OK stores the entry as one command.
    // `set`: the set to make current (-1: none).
    void RunEntryDialog(int mode, CPraxisElement& entry, qint32 complexId, int set = -1);
};
