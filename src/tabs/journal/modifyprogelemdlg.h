#pragma once

// The create-journal dialog: a modal dialog.

#include <QDialog>

class CAthlodexDoc;
class CProgram;
class CProgramElement;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// It takes the journal's name, the program it is made from and its start date.
// OK refuses an empty name, a name another journal has (exact comparison,
// letter case counts) and a program text that names no program, each with a
// message, and the dialog stays open with what was entered. Otherwise it writes
// the journal's name, program and start date (local midnight of the chosen
// date) and marks the project changed; the caller lays out the days and adds
// the journal.
class CModifyProgElemDlg : public QDialog
{
    Q_OBJECT

public:
    // The programs are read through `journal`'s program array, which the
    // caller has set; the date preset is today's local date.
    CModifyProgElemDlg(CProgramElement* journal, CAthlodexDoc& doc, QWidget* parent = nullptr);

    QLineEdit* NameEdit() const { return m_pName; }
    QComboBox* ProgramCombo() const { return m_pProgram; }
    QDateEdit* DateEdit() const { return m_pDate; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    void CreateWidgets();
    void LayOut();
    void SetTexts();
    void FillPrograms();
    // The program the box names: its chosen entry when the text is that
    // entry's, else the first entry with exactly the text; null when none.
    const CProgram* ChosenProgram() const;
    void OnOk();

    CProgramElement* m_pJournal;
    CAthlodexDoc* m_pDoc;

    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pName = nullptr;
    QLabel* m_pProgramLabel = nullptr;
    QComboBox* m_pProgram = nullptr;
    QLabel* m_pDateLabel = nullptr;
    QDateEdit* m_pDate = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
