/*
 * Sets up the exercise list through its base class; the column order must match
 * CPraxDlg::WriteRowCells: name, muscle, description.
 */
#include "praxisleftpanedlg.h"

CPraxisLeftPaneDlg::CPraxisLeftPaneDlg(QWidget* parent)
    : CListPane({"praxisListPane",
                 "praxisList",
                 {{"PRAXIS_COL_NAME", 150}, {"PRAXIS_COL_MUSCLE", 150}, {"PRAXIS_COL_DESCR", 50}},
                 "ADD_PRAXIS_BUTTON",
                 "DEL_PRAXIS_BUTTON",
                 "EMPTY_PRAXIS_LIST"},
                parent)
{
}
