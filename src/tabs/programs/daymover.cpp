/*
 * Stacks two arrow buttons and turns their clicks into moveRequested with -1 or +1; it knows no
 * days or limits, so whoever receives the signal does the move.
 */
#include "daymover.h"

#include "lang/langdictionary.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, const char* objectName)
{
    // Made without a parent: adding it to the mover's layout gives it one, which then deletes it.
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setArrowType(arrow);
    button->setFixedSize(20, 15);
    return button;
}

// An arrow has no text: its tip names what it does, for the mouse and for
// screen readers.
void SetTip(QToolButton* button, const char* key)
{
    button->setToolTip(LangText(key));
    button->setAccessibleName(button->toolTip());
}

} // namespace

CDayMover::CDayMover(QWidget* parent)
    : QWidget(parent), m_pUp(MakeArrow(Qt::UpArrow, "moveUpButton")),
      m_pDown(MakeArrow(Qt::DownArrow, "moveDownButton"))
{
    // Needs both buttons, which the initializer list has already made; the layout plays no part in
    // it.
    ApplyLanguage();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUp);
    layout->addWidget(m_pDown);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Q_EMIT moveRequested(-1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Q_EMIT moveRequested(1); });
}

void CDayMover::ApplyLanguage()
{
    SetTip(m_pUp, "PROGRAM_MOVE_DAY_UP");
    SetTip(m_pDown, "PROGRAM_MOVE_DAY_DOWN");
}
