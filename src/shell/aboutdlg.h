#pragma once

// The about box: a modal dialog.

#include <QDialog>

// It shows the program's name and version, the maker's web address and the
// support address, and an OK button. Only its caption is a dictionary text.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    CAboutDlg(const QString& webUrl, const QString& supportUrl, QWidget* parent = nullptr);
};
