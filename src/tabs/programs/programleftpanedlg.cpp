/*
 * Hands the shared list pane its setup: two columns, 350 and 150 wide, with texts given as keys.
 */
#include "programleftpanedlg.h"

CProgramLeftPaneDlg::CProgramLeftPaneDlg(QWidget* parent)
    : CListPane({"programListPane",
                 "programList",
                 {{"PROGRAM_COL_NAME", 350}, {"PROGRAM_COL_DURATION", 150}},
                 "ADD_PROGRAM_BUTTON",
                 "DEL_PROGRAM_BUTTON",
                 "EMPTY_PROGRAM_LIST"},
                parent)
{
}
