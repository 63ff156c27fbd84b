#pragma once

// The picture viewer: a dialog class shown modeless, as a window of its own.

#include <QDialog>
#include <QImage>

// A resizable window showing a picture stretched over its whole client area.
// It owns its copy of the picture and deletes itself when closed; several can
// be open at once.
class CPictViewerDlg : public QDialog
{
    Q_OBJECT

public:
    // `owner` is the window it is centred over and stays in front of.
    CPictViewerDlg(const QImage& image, QWidget* owner);

    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
