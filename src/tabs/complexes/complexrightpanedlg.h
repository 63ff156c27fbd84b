#pragma once

// The complexes tab's editor pane: a widget, not a dialog.

#include "tabs/pattern/editorpane.h"

class CMyEdit;
class CPraxisElemListCtrl;
class QPushButton;

// The complex's name and muscle group, and its exercise entries, one row per
// planned set, with Add and Del below. Enter or F2 on an entry row asks to
// change it, Delete to delete it.
class CComplexRightPaneDlg : public CEditorPane
{
    Q_OBJECT

public:
    explicit CComplexRightPaneDlg(QWidget* parent = nullptr);

    CMyEdit* MuscleEdit() const { return m_pMuscle; }
    CPraxisElemListCtrl* EntryList() const { return m_pEntries; }
    QPushButton* AddEntryButton() const { return m_pAddEntry; }
    QPushButton* DelEntryButton() const { return m_pDelEntry; }

    void ApplyLanguage() override;

Q_SIGNALS:
    // An entry row was activated: double click, Enter or F2.
    void entryActivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepColumnsInSight();

    CMyEdit* m_pMuscle;
    CPraxisElemListCtrl* m_pEntries;
    QPushButton* m_pAddEntry;
    QPushButton* m_pDelEntry;
};
