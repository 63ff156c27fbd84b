/*
 * Describes the complexes list to the shared list pane: object names, columns with their widths,
 * and text keys, without behaviour of its own.
 */
#include "complexleftpanedlg.h"

CComplexLeftPaneDlg::CComplexLeftPaneDlg(QWidget* parent)
    : CListPane({"complexListPane",
                 "complexList",
                 {{"COMPLEX_COL_NAME", 150},
                  {"COMPLEX_COL_MUSCLE", 150},
                  {"COMPLEX_COL_LIST_PRAXIS", 50}},
                 "ADD_COMPLEX_BUTTON",
                 "DEL_COMPLEX_BUTTON",
                 "EMPTY_COMPLEX_LIST"},
                parent)
{
}
