#pragma once

#include "tabs/pattern/listpane.h"

// The list pane of the programs tab: every program with its duration in
// days, and Add and Del buttons below.
class CProgramLeftPaneDlg : public CListPane
{
    Q_OBJECT

public:
    explicit CProgramLeftPaneDlg(QWidget* parent = nullptr);
};
