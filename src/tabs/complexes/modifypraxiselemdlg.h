#pragma once

// The exercise-entry dialog of the complexes tab: a modal dialog.

#include "controls/notifyerendedititem.h"
#include "model/approach.h"
#include "model/restminutes.h"

#include <QDialog>

class CAthlodexDoc;
class CEditColumnListCtrl;
class CPraxisElement;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds an exercise entry to a complex or changes one: the exercise chosen from
// the catalogue, the rest time in minutes and the planned sets, edited in
// place in the set list. The dialog works on a copy of the sets; only OK
// writes the entry into the complex, as one command of the document's history. Every change is
// first put to the document's guard, which refuses while a journal was made from the complex.
class CModifyPraxisElemDlg : public QDialog, public NotifyerEndEditItem
{
    Q_OBJECT

public:
    enum Mode
    {
        MODE_ADD = 0,   // `entry` is new and empty; OK appends it to the complex
        MODE_CHANGE = 1 // OK replaces the complex's entry of `entry`'s identifier
    };

    // `complexId` names the complex that holds or will hold the entry.
    CModifyPraxisElemDlg(int mode, CAthlodexDoc& doc, CPraxisElement* entry, qint32 complexId,
                         QWidget* parent = nullptr);
    ~CModifyPraxisElemDlg() override;

    // The list asks before a cell edit opens: only while the complex may change.
    bool CanEditItem(int row, int column, qint64 itemData) override;
    // A finished cell edit goes into the working copy: column 1 repetitions,
    // column 2 weight.
    void EndEditItem(int row, int column, qint64 itemData, QString& text) override;

    // Opened from one of the entry's sets: that set is current in the list,
    // which has the focus, so typing goes into it.
    void SetCurrentSet(int index);

    // The working copy of the sets, as the list shows them.
    const CApproachArray& Approaches() const { return m_approaches; }

    QComboBox* PraxisCombo() const { return m_pPraxisCombo; }
    QLineEdit* RestEdit() const { return m_pRestEdit; }
    CEditColumnListCtrl* SetList() const { return m_pList; }
    QPushButton* AddSetButton() const { return m_pAddSet; }
    QPushButton* DelSetButton() const { return m_pDelSet; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    QLabel* NoPraxisLabel() const { return m_pNoPraxis; }

private:
    void CreateWidgets();
    void LayOut();
    void SetTexts();
    void FillPraxisChoice();
    int InitialPraxisIndex() const;
    void AddApproachRow(qint32 reps, Weight weight);
    void FillApproaches();
    void UpdateButtons();

    void OnPraxisChanged(int index);
    void OnAddSet();
    void OnDelSet();
    void OnOk();
    bool ReadRest(RestMinutes& rest) const;

    int m_nMode;
    CAthlodexDoc* m_pDoc;
    CPraxisElement* m_pEntry;
    qint32 m_nComplexId;
    CApproachArray m_approaches;
    int m_nPrevSel = -1;

    QLabel* m_pPraxisLabel = nullptr;
    QComboBox* m_pPraxisCombo = nullptr;
    QLabel* m_pRestLabel = nullptr;
    QLineEdit* m_pRestEdit = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    CEditColumnListCtrl* m_pList = nullptr;
    QPushButton* m_pAddSet = nullptr;
    QPushButton* m_pDelSet = nullptr;
    QLabel* m_pNoPraxis = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
