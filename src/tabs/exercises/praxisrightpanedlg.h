#pragma once

// The exercises tab's editor pane: a widget, not a dialog.

#include "tabs/pattern/editorpane.h"

class CImageContanerDlg;
class CMyEdit;
class CMyRichEditCtrl;
class QLabel;
class QPushButton;

// Name, muscle group, description and picture of the selected exercise, and the
// button that opens its progress window. The controller fills it in its update
// pass.
class CPraxisRightPaneDlg : public CEditorPane
{
    Q_OBJECT

public:
    explicit CPraxisRightPaneDlg(QWidget* parent = nullptr);

    CMyEdit* MuscleEdit() const { return m_pMuscle; }
    CMyRichEditCtrl* DescrEdit() const { return m_pDescr; }
    QPushButton* PictureButton() const { return m_pPictureButton; }
    QPushButton* ProgressButton() const { return m_pProgressButton; }
    QLabel* NoPictureLabel() const { return m_pNoPicture; }
    // Why the exercise's picture cannot be shown, in the picture's place.
    QLabel* PictureProblemLabel() const { return m_pPictureProblem; }
    CImageContanerDlg* PictureBox() const { return m_pPicture; }

Q_SIGNALS:
    void pictureClicked();
    void progressClicked();

private:
    CMyEdit* m_pMuscle;
    CMyRichEditCtrl* m_pDescr;
    QLabel* m_pNoPicture;
    QLabel* m_pPictureProblem;
    CImageContanerDlg* m_pPicture;
    QPushButton* m_pPictureButton;
    QPushButton* m_pProgressButton;
};
