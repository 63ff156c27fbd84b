#pragma once

#include "model/praxis.h"
#include "tabs/pattern/recordtabcontroller.h"

#include <QString>

class CPraxisLeftPaneDlg;
class CPraxisRightPaneDlg;

// The exercises tab: the list of exercises on the left, the editor of the
// selected one on the right. Changes are written into the document's records
// as they are committed; an exercise used by a journal can be neither renamed
// nor deleted.
class CPraxDlg : public CRecordTabController<CPraxisArray>
{
    Q_OBJECT

public:
    // `listWidth` is the stored setting of the exercise list's width.
    CPraxDlg(CAthlodexDoc& doc, const CAppSettings& settings, CPaneSplitter::Setting listWidth,
             QWidget* parent = nullptr);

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
    // The description box's text as it is stored: line breaks as CR LF.
    static QString StoredDescription(const QString& boxText);

Q_SIGNALS:
    // An exercise was deleted, and with it its entries in every complex.
    void praxisDeleted();

protected:
    bool CommitField(int field) override;
    void WriteRowCells(int row, const CPraxis& praxis) override;

private:
    void CommitDescr();
    void UpdatePicture(const CPraxis* praxis);

    CPraxisLeftPaneDlg* m_pLeftPane;
    CPraxisRightPaneDlg* m_pRightPane;
};
