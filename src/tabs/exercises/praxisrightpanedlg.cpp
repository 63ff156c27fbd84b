#include "praxisrightpanedlg.h"

#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "controls/widebutton.h"
#include "imagecontanerdlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CPraxisRightPaneDlg::CPraxisRightPaneDlg(QWidget* parent)
    : CEditorPane(parent), m_pMuscle(AddLineBox(FIELD_PRAXIS_MUSCLE, "muscleEdit")),
      m_pDescr(AddTextBox(FIELD_PRAXIS_DESCR, "descrEdit")), m_pNoPicture(new QLabel),
      m_pPictureProblem(new QLabel), m_pPicture(new CImageContanerDlg),
      m_pPictureButton(new CWideButton(120)), m_pProgressButton(new CWideButton(120))
{
    setObjectName(QStringLiteral("praxisEditorPane"));
    m_pNoPicture->setObjectName(QStringLiteral("noPictureLabel"));
    m_pPictureProblem->setObjectName(QStringLiteral("pictureProblemLabel"));
    m_pPictureProblem->setWordWrap(true);
    m_pPictureProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pPictureProblem->hide();
    m_pPictureButton->setObjectName(QStringLiteral("pictureButton"));
    connect(m_pPictureButton, &QPushButton::clicked, this, &CPraxisRightPaneDlg::pictureClicked);
    // Where the editor is short of room the description gives up its height
    // first, down to a few lines; only then does the picture shrink.
    m_pDescr->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_pDescr->setMinimumHeight(m_pDescr->minimumSizeHint().height());
    m_pProgressButton->setObjectName(QStringLiteral("progressButton"));
    connect(m_pProgressButton, &QPushButton::clicked, this, &CPraxisRightPaneDlg::progressClicked);

    // The picture area: the no-picture label at its top, the box centred, or
    // across the whole area why the picture cannot be shown; one of the three
    // is shown. The area is as high as the box, less when the
    // editor is short of room, so the box never reaches over the button.
    auto* pictureArea = new QWidget;
    pictureArea->setMinimumHeight(CImageContanerDlg::MinimumHeight);
    pictureArea->setMaximumHeight(CImageContanerDlg::BoxSide);
    auto* area = new QGridLayout(pictureArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_pNoPicture, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    area->addWidget(m_pPicture, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    area->addWidget(m_pPictureProblem, 0, 0, Qt::AlignTop);
    m_pPicture->hide();

    AddNameBox(FIELD_PRAXIS_NAME, "PRAXIS_NAME_STATIC");
    AddLabelled("muscleLabel", "PRAXIS_MUSCLE_STATIC", m_pMuscle);
    AddLabelled("descrLabel", "PRAXIS_DESCR_STATIC", m_pDescr, 1);
    AddLabelled("pictureLabel", "PRAXIS_IMAGE_STATIC", pictureArea);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pPictureButton);
    buttons->addWidget(m_pProgressButton);
    buttons->addStretch(1);
    AddGroup(buttons);
}
