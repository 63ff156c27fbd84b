#pragma once

#include <QWidget>

class CReportListCtrl;
class QPushButton;

// The list pane of the exercises tab: every exercise in three columns (name,
// muscle group, description) with Add and Del buttons below. It holds no data
// and decides nothing: the buttons go to the controller.
class CPraxisLeftPaneDlg : public QWidget
{
    Q_OBJECT

public:
    explicit CPraxisLeftPaneDlg(QWidget* parent = nullptr);

    CReportListCtrl* List() const { return m_pList; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* DelButton() const { return m_pDel; }

    void ApplyLanguage();

private:
    CReportListCtrl* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pDel;
};
