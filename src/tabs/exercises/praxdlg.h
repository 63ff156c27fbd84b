#pragma once

// The exercises tab: a tab page and its controller, not a dialog.

#include "model/praxis.h"
#include "praxisleftpanedlg.h"
#include "praxisrightpanedlg.h"
#include "tabs/pattern/recordtabcontroller.h"

#include <QString>

// The list of exercises on the left, the editor of the selected one on the
// right. Changes go into the document's records as commands of its history as
// they are committed; an exercise used by a journal can be neither renamed nor
// deleted. Progress asks for the selected exercise's progress window.
class CPraxDlg : public CRecordTabController<CPraxisArray, CPraxisLeftPaneDlg, CPraxisRightPaneDlg>
{
    Q_OBJECT

public:
    CPraxDlg(CAthlodexDoc& doc, const CAppSettings& settings, CPaneSplitter::Setting listWidth,
             QWidget* parent = nullptr);

    void RefreshPanes() override;

    // Lets the user choose a picture file for the selected exercise.
    void ChangePicture();

    // The description as the list shows it: each line break character as a space.
    static QString ListDescription(const QString& descr);
    // The description box's text as it is stored: line breaks as CR LF.
    static QString StoredDescription(const QString& boxText);

Q_SIGNALS:
    // The progress window of an exercise was asked for.
    void progressRequested(qint32 exerciseId);

private:
    CPraxis NewRecord() const override;
    bool CommitOtherField(int field) override;
    QStringList RowCells(const CPraxis& praxis) const override;
    // The exercise with its description and picture.
    void WritePrintDocument(QTextDocument& document, const CPraxis& praxis) const override;

    void CommitDescr();
    void RequestProgress();
    void UpdatePicture(const CPraxis* praxis);
};
