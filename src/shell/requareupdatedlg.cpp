#include "requareupdatedlg.h"

#include "browser.h"
#include "shelltexts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kLinkColour(0, 138, 205);
constexpr int kTextWidth = 282; // the message's width; longer texts wrap
constexpr int kLinkGap = 10;    // between the message and the link
constexpr int kButtonWidth = 75;

} // namespace

CRequareUpdateDlg::CRequareUpdateDlg(const QString& url, QWidget* parent)
    : QDialog(parent), m_strUrl(url)
{
    setObjectName(QStringLiteral("updateReminder"));
    setMouseTracking(true);

    m_pText = new QLabel(this);
    m_pText->setObjectName(QStringLiteral("messageLabel"));
    m_pText->setWordWrap(true);
    m_pText->setFixedWidth(kTextWidth);
    // Moves and clicks over the message belong to the dialog: a click there
    // opens the link too.
    m_pText->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_pCancel = new QPushButton(this);
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));
    m_pCancel->setFixedWidth(kButtonWidth);
    m_pCancel->setDefault(true); // Enter ends the dialog like Cancel
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(21, 21, 21, 12);
    layout->addWidget(m_pText);
    // Room for the link, which is painted rather than a widget of its own.
    layout->addSpacing(kLinkGap + fontMetrics().height() + kLinkGap);
    layout->addStretch();
    layout->addWidget(m_pCancel, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CRequareUpdateDlg::BuildText()
{
    m_strText = LangText("REQUARE_UPDATE1") + QStringLiteral(" " ATHLODEX_VERSION) +
                LangText("REQUARE_UPDATE2");
}

void CRequareUpdateDlg::showEvent(QShowEvent* event)
{
    m_pText->setText(m_strText);
    setWindowTitle(LangText("CHECK_UPDATE"));
    m_pCancel->setText(LangText("UPDATE_CANCEL"));
    // The new texts give the dialog its size now, before QDialog centres it
    // on its parent; a size settled later would leave it off centre.
    layout()->activate();
    QDialog::showEvent(event);
}

void CRequareUpdateDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceLink();
}

// The link starts 10 pixels below the message and is as large as its text.
void CRequareUpdateDlg::PlaceLink()
{
    const QRect text = m_pText->geometry();
    const QFontMetrics metrics(font());
    m_rcLink = QRect(text.left(), text.bottom() + kLinkGap, metrics.horizontalAdvance(m_strUrl),
                     metrics.height());
}

void CRequareUpdateDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    QFont linkFont = font();
    linkFont.setUnderline(m_bHover);
    painter.setFont(linkFont);
    painter.setPen(kLinkColour);
    painter.drawText(m_rcLink, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     m_strUrl);
}

void CRequareUpdateDlg::mouseMoveEvent(QMouseEvent* event)
{
    const bool hover = m_rcLink.contains(event->position().toPoint());
    if (hover != m_bHover) {
        m_bHover = hover;
        update();
    }
    QDialog::mouseMoveEvent(event);
}

void CRequareUpdateDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OpenInBrowser(m_strUrl);
    QDialog::mouseReleaseEvent(event);
}
