#pragma once

#include "tabs/pattern/listpane.h"

// The list pane of the complexes tab: every complex with its muscle group and
// the names of its exercise entries, Add and Del below.
class CComplexLeftPaneDlg : public CListPane
{
    Q_OBJECT

public:
    explicit CComplexLeftPaneDlg(QWidget* parent = nullptr);
};
