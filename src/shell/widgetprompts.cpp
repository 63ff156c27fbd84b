#include "widgetprompts.h"

#include "shelltexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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

void WidgetPrompts::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, AppName(), text, QMessageBox::Ok, Owner());
    box.exec();
}

QString WidgetPrompts::chooseOpenFile(const QString& filter)
{
    return QFileDialog::getOpenFileName(Owner(), QString(), QString(), filter);
}

QString WidgetPrompts::chooseSaveFile(const QString& filter)
{
    QFileDialog dialog(Owner(), QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix before it checks for an existing file, so
    // the overwrite question is asked about the file really written.
    dialog.setDefaultSuffix(QStringLiteral("qx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
