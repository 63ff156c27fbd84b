#pragma once

// The update reminder: a modal dialog ("Requare" spelled as inherited).

#include <QDialog>

class QLabel;
class QPushButton;

// It tells the running version and offers the address where a newer one can be
// found. The address is drawn as a link below the message, underlined while the
// pointer is over it; releasing the left button anywhere over the dialog opens
// it in the browser, and the dialog stays open until Cancel, Escape, Enter or
// its close box.
class CRequareUpdateDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CRequareUpdateDlg(const QString& url, QWidget* parent = nullptr);

    // The message: REQUARE_UPDATE1, a blank and the version, REQUARE_UPDATE2.
    // Called before the dialog is shown.
    void BuildText();
    QString Text() const { return m_strText; }

    // Where the link is drawn, in the dialog's coordinates.
    QRect LinkRect() const { return m_rcLink; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlaceLink();

    QString m_strText;
    const QString m_strUrl;
    QLabel* m_pText = nullptr;
    QPushButton* m_pCancel = nullptr;
    bool m_bHover = false;
    QRect m_rcLink;
};
