#include "widgetprompts.h"

#include "shelltexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The extension of the first pattern of a name filter such as
// "Athlodex Files (*.qx)"; empty when it has none.
QString FilterSuffix(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

QWidget* WidgetPrompts::Owner()
{
    return QApplication::activeWindow();
}

bool WidgetPrompts::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, AppName(), text, QMessageBox::Yes | QMessageBox::No,
                    Owner());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Prompts::Answer WidgetPrompts::askYesNoCancel(const QString& text)
{
    QMessageBox box(QMessageBox::Question, AppName(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Owner());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

int WidgetPrompts::askChoice(const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, AppName(), text, QMessageBox::Cancel, Owner());
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons << box.addButton(choice, QMessageBox::AcceptRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.constFirst()));
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

void WidgetPrompts::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, AppName(), text, QMessageBox::Ok, Owner());
    // What a message names (a file, an address) can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

QString WidgetPrompts::chooseOpenFile(const QString& filter)
{
    return QFileDialog::getOpenFileName(Owner(), QString(), Prompts::StartFolder(), filter);
}

QString WidgetPrompts::chooseSaveFile(const QString& filter)
{
    QFileDialog dialog(Owner(), QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix before it checks for an existing file, so
    // the overwrite question is asked about the file really written. It is
    // the filter's first one: a project gets ".qx", a picture ".png".
    dialog.setDefaultSuffix(FilterSuffix(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
