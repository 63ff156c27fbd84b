#pragma once

// The exercises tab's list pane: a widget, not a dialog.

#include "tabs/pattern/listpane.h"

// Every exercise in three columns (name, muscle group, description) with Add
// and Del buttons below.
class CPraxisLeftPaneDlg : public CListPane
{
    Q_OBJECT

public:
    explicit CPraxisLeftPaneDlg(QWidget* parent = nullptr);
};
