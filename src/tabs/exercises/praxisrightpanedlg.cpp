#include "praxisrightpanedlg.h"

#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "imagecontanerdlg.h"
#include "lang/langdictionary.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CPraxisRightPaneDlg::CPraxisRightPaneDlg(QWidget* parent)
    : CEditorPane(parent), m_pNameLabel(new QLabel),
      m_pName(AddLineBox(FIELD_PRAXIS_NAME, "nameEdit")), m_pMuscleLabel(new QLabel),
      m_pMuscle(AddLineBox(FIELD_PRAXIS_MUSCLE, "muscleEdit")), m_pDescrLabel(new QLabel),
      m_pDescr(AddTextBox(FIELD_PRAXIS_DESCR, "descrEdit")), m_pPictureLabel(new QLabel),
      m_pNoPicture(new QLabel), m_pPicture(new CImageContanerDlg), m_pPictureButton(new QPushButton)
{
    setObjectName(QStringLiteral("praxisEditorPane"));
    m_pNameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_pMuscleLabel->setObjectName(QStringLiteral("muscleLabel"));
    m_pDescrLabel->setObjectName(QStringLiteral("descrLabel"));
    m_pPictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    m_pNoPicture->setObjectName(QStringLiteral("noPictureLabel"));
    m_pPictureButton->setObjectName(QStringLiteral("pictureButton"));
    connect(m_pPictureButton, &QPushButton::clicked, this, &CPraxisRightPaneDlg::pictureClicked);

    // The picture area: the no-picture label at its top, or the fixed box
    // centred; one of the two is shown.
    auto* pictureArea = new QWidget;
    pictureArea->setFixedHeight(CImageContanerDlg::BoxSide);
    auto* area = new QGridLayout(pictureArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_pNoPicture, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    area->addWidget(m_pPicture, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    m_pPicture->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 7, 10, 10);
    layout->setSpacing(2);
    layout->addWidget(m_pNameLabel);
    layout->addWidget(m_pName);
    layout->addSpacing(8);
    layout->addWidget(m_pMuscleLabel);
    layout->addWidget(m_pMuscle);
    layout->addSpacing(8);
    layout->addWidget(m_pDescrLabel);
    layout->addWidget(m_pDescr, 1);
    layout->addSpacing(8);
    layout->addWidget(m_pPictureLabel);
    layout->addWidget(pictureArea);
    layout->addSpacing(8);
    layout->addWidget(m_pPictureButton, 0, Qt::AlignLeft);
    m_pPictureButton->setMinimumWidth(120);
    ApplyLanguage();
}

void CPraxisRightPaneDlg::ApplyLanguage()
{
    m_pNameLabel->setText(LangText("PRAXIS_NAME_STATIC"));
    m_pMuscleLabel->setText(LangText("PRAXIS_MUSCLE_STATIC"));
    m_pDescrLabel->setText(LangText("PRAXIS_DESCR_STATIC"));
    m_pPictureLabel->setText(LangText("PRAXIS_IMAGE_STATIC"));
}
