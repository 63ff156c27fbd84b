#pragma once

// The programs tab's editor pane: a widget, not a dialog.

#include "tabs/pattern/editorpane.h"

class CDayMover;
class CMyEdit;
class CProgramDaysListBox;
class QLabel;
class QPushButton;
class QStackedWidget;

// The selected program's name, its duration and its days, with Add day, Del and
// the mover that moves the current day. While no program is selected an empty,
// disabled list stands where the days are. The controller fills it in its
// update pass.
class CProgramRightPaneDlg : public CEditorPane
{
    Q_OBJECT

public:
    explicit CProgramRightPaneDlg(QWidget* parent = nullptr);

    QLabel* DurationLabel() const { return m_pDuration; }
    CProgramDaysListBox* DaysList() const { return m_pDays; }
    QWidget* DaysPlaceholder() const { return m_pPlaceholder; }
    QPushButton* AddDayButton() const { return m_pAddDay; }
    QPushButton* DelDayButton() const { return m_pDelDay; }
    CDayMover* Mover() const { return m_pMover; }

    // The days list (a program is selected) or the placeholder in its place.
    void ShowDays(bool shown);
    void ApplyLanguage() override;

private:
    QLabel* m_pDuration;
    QStackedWidget* m_pDaysArea;
    CProgramDaysListBox* m_pDays;
    QWidget* m_pPlaceholder;
    CDayMover* m_pMover;
    QPushButton* m_pAddDay;
    QPushButton* m_pDelDay;
};
