#pragma once

// The programs tab's list pane: a widget, not a dialog.

#include "tabs/pattern/listpane.h"

// Every program with its duration in days, and Add and Del buttons below.
class CProgramLeftPaneDlg : public CListPane
{
    Q_OBJECT

public:
    explicit CProgramLeftPaneDlg(QWidget* parent = nullptr);
};
