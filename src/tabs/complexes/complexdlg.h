#pragma once

#include "complexleftpanedlg.h"
#include "complexrightpanedlg.h"
#include "model/complex.h"
#include "tabs/pattern/recordtabcontroller.h"

// The complexes tab: the list of complexes (workouts) on the left, the editor
// of the selected one on the right with its exercise entries, one row per
// planned set. Entries are added and changed in the exercise-entry dialog. A
// complex used by a journal can be neither renamed, deleted nor given other
// entries; its muscle group can still change.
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

    // An exercise was deleted, and its entries with it: the list is rebuilt
    // and the complex that was selected is selected again.
    void OnPraxisDeleted();

    // The names of the entries joined by ";", as the list shows them.
    static QString JoinEntryNames(const CComplex& complex);

Q_SIGNALS:
    // A complex was deleted; the program days that trained it are rest days now.
    void complexDeleted();

private:
    CComplex NewRecord() const override;
    // The program days that trained it become rest days.
    void RecordRemoved(qint32 id) override;
    bool CommitOtherField(int field) override;
    void WriteRowCells(int row, const CComplex& complex) override;
    void WritePrintDocument(QTextDocument& document, const CComplex& complex) const override;
    // The entry list follows the selected complex.
    void SelectionChanged() override;

    // The selected complex and its row, or null.
    CComplex* SelectedComplex(int* row);
    qint32 SelectedEntryId() const;
    void ShowEntriesChanged(const CComplex& complex, int row);
    void FillEntries(const CComplex& complex);
    void AppendEntryRows(const CPraxisElement& entry);
    void OnEntrySelectionChanged();
    // Runs the entry dialog; true when it ended with OK.
    // `set`: the set to make current (-1: none).
    bool RunEntryDialog(int mode, CPraxisElement& entry, qint32 complexId, int set = -1);
};
