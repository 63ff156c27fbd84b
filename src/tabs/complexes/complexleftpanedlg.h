#pragma once

// The complexes tab's list pane: a widget, not a dialog.

#include "tabs/pattern/listpane.h"

// Every complex with its muscle group and the names of its exercise entries,
// Add and Del below.
class CComplexLeftPaneDlg : public CListPane
{
    Q_OBJECT

public:
    explicit CComplexLeftPaneDlg(QWidget* parent = nullptr);
};
