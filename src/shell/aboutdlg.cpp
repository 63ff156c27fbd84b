/*
 * Builds the whole dialog in its constructor: an icon beside three lines of text, with an OK
 * button below. Nothing is updated afterwards, so the caption keeps the language that was in force
 * when the box was made. The widgets start without a parent and get the dialog as theirs through
 * the layouts, so it deletes them.
 */
#include "aboutdlg.h"

#include "shelltexts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// An address the user can click; the text is shown exactly as configured.
QLabel* AddressLabel(const QString& address, const char* objectName)
{
    // Escaping keeps "&" and quotes from breaking the markup. Both texts go into one arg() call,
    // because a second, chained call would also replace a "%2" inside the first address, as in the
    // encoded slash "%2F".
    auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(address.toHtmlEscaped(), address.toHtmlEscaped()));
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::RichText);
    // Without this a click would only emit linkActivated(), and no browser would open.
    label->setOpenExternalLinks(true);
    return label;
}

// A menu item's text as a window title: without its mnemonic marks ("&About"
// is "About", "&&" a plain "&").
QString WithoutMnemonic(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&')
            text.remove(i, 1); // the character after it stays, "&&" leaves one "&"
    }
    return text;
}

} // namespace

CAboutDlg::CAboutDlg(const QString& webUrl, const QString& supportUrl, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(WithoutMnemonic(LangText("MENU_ITEM_HELP_ABOUT")));

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("iconLabel"));
    // A style icon stands in when the application has none set, so the label is not left blank.
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? style()->standardIcon(QStyle::SP_ComputerIcon)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(32, 32));

    auto* version =
        new QLabel(LangText("ABOUT_VERSION").arg(AppName(), QStringLiteral(ATHLODEX_VERSION)));
    version->setObjectName(QStringLiteral("versionLabel"));

    auto* lines = new QVBoxLayout;
    lines->addWidget(version);
    lines->addWidget(AddressLabel(webUrl, "webLabel"));
    lines->addWidget(AddressLabel(supportUrl, "supportLabel"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(lines);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Keeps the dialog at the size its contents ask for, so it fits long addresses and cannot be
    // resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
