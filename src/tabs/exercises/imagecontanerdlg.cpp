#include "imagecontanerdlg.h"

#include "pictviewerdlg.h"

#include <QMouseEvent>
#include <QPainter>

CImageContanerDlg::CImageContanerDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pictureBox"));
    // Only the height gives way: the editor is never narrower than the box.
    setMinimumSize(BoxSide, MinimumHeight);
    setMaximumSize(BoxSide, BoxSide);
}

QRect CImageContanerDlg::Square() const
{
    const int side = qMin(width(), height());
    return QRect((width() - side) / 2, 0, side, side);
}

void CImageContanerDlg::SetImage(std::shared_ptr<const QImage> image, const QString& caption)
{
    m_pImage = std::move(image);
    m_strCaption = caption;
    repaint();
}

QRect CImageContanerDlg::FitRect(QSize size, int box)
{
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0)
        return {};
    // The factor is kept in single precision; the product is taken in double
    // precision, so 400 × 200 gives 89.99999… and is truncated to 89.
    if (w > h) {
        const float scale = float(double(box) / w);
        const int drawn = int(double(scale) * h);
        return QRect(0, (box - drawn) / 2, box, drawn);
    }
    const float scale = float(double(box) / h);
    const int drawn = int(double(scale) * w);
    return QRect((box - drawn) / 2, 0, drawn, box);
}

void CImageContanerDlg::paintEvent(QPaintEvent*)
{
    if (!m_pImage || m_pImage->isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect square = Square();
    painter.drawImage(FitRect(m_pImage->size(), square.width()).translated(square.topLeft()),
                      *m_pImage);
}

void CImageContanerDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_pImage && !m_pImage->isNull() && event->button() == Qt::LeftButton) {
        // The viewer keeps a copy of its own: it stays as it is whatever
        // happens to the exercise's picture afterwards.
        auto* viewer = new CPictViewerDlg(m_pImage->copy(), window());
        viewer->setWindowTitle(m_strCaption);
        viewer->show();
        Q_EMIT viewerOpened(viewer);
    }
    QWidget::mouseDoubleClickEvent(event);
}
