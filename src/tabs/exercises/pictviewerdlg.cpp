#include "pictviewerdlg.h"

#include "controls/screenfit.h"

#include <QPainter>

CPictViewerDlg::CPictViewerDlg(const QImage& image, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      m_image(image)
{
    setObjectName(QStringLiteral("pictureViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The picture's own size, or scaled down with its proportions to the
    // largest size that fits on the owner's screen.
    const QSize own = m_image.size().expandedTo(QSize(1, 1));
    const QSize room = ScreenFit::BoundedToScreen(owner ? owner->window() : this, own);
    resize(own == room ? own : own.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (owner) {
        const QRect area = owner->window()->frameGeometry();
        move(area.center() - rect().center());
    }
}

void CPictViewerDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_image); // stretched: the proportions follow the window
}
