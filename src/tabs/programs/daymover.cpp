#include "daymover.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, const char* objectName, const QString& tip)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setArrowType(arrow);
    button->setFixedSize(20, 15);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

} // namespace

CDayMover::CDayMover(QWidget* parent)
    : QWidget(parent),
      m_pUp(MakeArrow(Qt::UpArrow, "moveUpButton", QStringLiteral("Move day up (Ctrl+Up)"))),
      m_pDown(
          MakeArrow(Qt::DownArrow, "moveDownButton", QStringLiteral("Move day down (Ctrl+Down)")))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUp);
    layout->addWidget(m_pDown);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Q_EMIT moveRequested(-1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Q_EMIT moveRequested(1); });
}
