#pragma once

// The exercise editor's picture box: a widget, not a dialog ("Contaner" spelled as inherited).

#include <QImage>
#include <QWidget>
#include <memory>

// The box, 180 × 180, shows the selected exercise's picture fitted into it with
// its proportions kept. Where the editor has less height (a small window, a
// large scale factor) the picture is drawn in a smaller square rather than the
// box cover what is below it. A double click opens the picture in a viewer
// window of its own.
class CImageContanerDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BoxSide = 180;
    // The smallest height the box shrinks to.
    static constexpr int MinimumHeight = 48;

    explicit CImageContanerDlg(QWidget* parent = nullptr);

    // The picture shown (shared with the exercise), or none.
    void SetImage(std::shared_ptr<const QImage> image, const QString& caption = {});
    const std::shared_ptr<const QImage>& Image() const { return m_pImage; }

    QSize sizeHint() const override { return {BoxSide, BoxSide}; }
    // The square the picture is fitted into: as wide as the box's shorter
    // side, at its top, centred across.
    QRect Square() const;

    // Where a picture of `size` is drawn in a square box of side `box`: scaled
    // by a single-precision factor to fill the longer side, the other side
    // truncated and centred.
    static QRect FitRect(QSize size, int box = BoxSide);

Q_SIGNALS:
    // A viewer was opened (for tests and for whoever keeps track of windows).
    void viewerOpened(QWidget* viewer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<const QImage> m_pImage;
    QString m_strCaption; // the title of the viewer: whose picture it is
};
