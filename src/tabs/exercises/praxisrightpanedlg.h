#pragma once

#include "controls/notifyserver.h"

#include <QWidget>

class CImageContanerDlg;
class CMyEdit;
class CMyRichEditCtrl;
class QLabel;
class QPushButton;

// The editor pane of the exercises tab: name, muscle group, description and
// picture of the selected exercise. Its boxes tell the pane when they gain and
// lose the focus; the pane passes that on to whoever is set as its server
// (the controller), which fills the pane in its update pass.
class CPraxisRightPaneDlg : public QWidget, public NotifyServer
{
    Q_OBJECT

public:
    explicit CPraxisRightPaneDlg(QWidget* parent = nullptr);

    void SetServer(NotifyServer* server) { m_pServer = server; }
    void Notify(int field) override;

    CMyEdit* NameEdit() const { return m_pName; }
    CMyEdit* MuscleEdit() const { return m_pMuscle; }
    CMyRichEditCtrl* DescrEdit() const { return m_pDescr; }
    QPushButton* PictureButton() const { return m_pPictureButton; }
    QLabel* NoPictureLabel() const { return m_pNoPicture; }
    CImageContanerDlg* PictureBox() const { return m_pPicture; }

    void ApplyLanguage();

Q_SIGNALS:
    // A box of this field got the focus.
    void fieldEntered(int field);
    void pictureClicked();

private:
    NotifyServer* m_pServer = nullptr;
    QLabel* m_pNameLabel;
    CMyEdit* m_pName;
    QLabel* m_pMuscleLabel;
    CMyEdit* m_pMuscle;
    QLabel* m_pDescrLabel;
    CMyRichEditCtrl* m_pDescr;
    QLabel* m_pPictureLabel;
    QLabel* m_pNoPicture;
    CImageContanerDlg* m_pPicture;
    QPushButton* m_pPictureButton;
};
