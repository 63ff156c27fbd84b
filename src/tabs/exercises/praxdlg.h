#pragma once

#include "tabs/tabcontroller.h"

#include <QString>

class CPraxis;
class CPraxisLeftPaneDlg;
class CPraxisRightPaneDlg;

// The exercises tab: the list of exercises on the left, the editor of the
// selected one on the right. Changes are written into the document's records
// as they are committed; an exercise used by a journal can be neither renamed
// nor deleted.
class CPraxDlg : public CTabController
{
    Q_OBJECT

public:
    // `listWidth` is the stored setting of the exercise list's width.
    CPraxDlg(CAthlodexDoc& doc, const CAppSettings& settings, CPaneSplitter::Setting listWidth,
             QWidget* parent = nullptr);

    void FillList() override;
    void ApplyLanguage() override;
    void RefreshPanes() override;

    void AddRecord();
    void DeleteRecord();
    // Lets the user choose a picture file for the selected exercise.
    void ChangePicture();

    CPraxisLeftPaneDlg* LeftPane() const { return m_pLeftPane; }
    CPraxisRightPaneDlg* RightPane() const { return m_pRightPane; }

    // The description as the list shows it: each line break character as a space.
    static QString ListDescription(const QString& descr);

Q_SIGNALS:
    // An exercise was deleted, and with it its entries in every complex.
    void praxisDeleted();

protected:
    void CommitField(int field) override;

private:
    CPraxis* SelectedPraxis();
    void InsertRow(const CPraxis& praxis);
    void UpdateRow(const CPraxis& praxis);
    void WriteRowCells(int row, const CPraxis& praxis);
    void CommitName();
    void CommitMuscle();
    void CommitDescr();
    void CommitText(QString CPraxis::*field, const QString& text);
    void UpdatePicture(const CPraxis* praxis);

    CPraxisLeftPaneDlg* m_pLeftPane;
    CPraxisRightPaneDlg* m_pRightPane;
};
