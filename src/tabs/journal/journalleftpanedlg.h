#pragma once

// The journal tab's list pane: a widget, not a dialog.

#include "tabs/pattern/listpane.h"

class QGridLayout;
class QLabel;

// Every journal in five columns (name, program, start date, duration, state),
// the details of the selected journal below the list, and the Add and Del
// buttons.
class CJournalLeftPaneDlg : public CListPane
{
    Q_OBJECT

public:
    // The details shown of the selected journal.
    struct Details
    {
        QString name;
        QString program;
        QString begin;
        QString duration;
        QString state;
    };

    explicit CJournalLeftPaneDlg(QWidget* parent = nullptr);

    // Shows `details`; empty texts when no journal is selected.
    void ShowDetails(const Details& details);
    // The texts shown now, in the order of Details.
    Details ShownDetails() const;

    // The list, the buttons and the captions of the details.
    void ApplyLanguage() override;

private:
    // A caption and its value in the next row of `grid`; returns the value.
    QLabel* AddDetail(QGridLayout* grid, const char* objectName);

    QList<QLabel*> m_captions;
    QLabel* m_pName;
    QLabel* m_pProgram;
    QLabel* m_pBegin;
    QLabel* m_pDuration;
    QLabel* m_pState;
};
