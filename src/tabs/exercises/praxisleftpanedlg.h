#pragma once

#include "tabs/pattern/listpane.h"

// The list pane of the exercises tab: every exercise in three columns (name,
// muscle group, description) with Add and Del buttons below.
class CPraxisLeftPaneDlg : public CListPane
{
    Q_OBJECT

public:
    explicit CPraxisLeftPaneDlg(QWidget* parent = nullptr);
};
