#pragma once

// The list widget of a workout's exercise entries, one row per planned set.

#include "reportlistctrl.h"

// Every row of an entry carries the entry's identifier. Selecting any row
// highlights all rows of that entry as one block.
class CPraxisElemListCtrl : public CReportListCtrl
{
    Q_OBJECT

public:
    explicit CPraxisElemListCtrl(QWidget* parent = nullptr);

    // The item data of the selected row, or -1 with no selection.
    qint64 GetSelectedData() const;
    // Which set of its entry the selected row is (0 for its first), or -1.
    int SelectedSetIndex() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
