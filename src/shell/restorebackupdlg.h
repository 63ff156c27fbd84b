#pragma once

// File > Restore Backup: a modal dialog.

#include "format/projectbackups.h"

#include <QDialog>

class QTreeWidget;

// It lists the kept versions of project files, one row each with its project,
// the date the version was saved and its size; those of the shown project
// first. Open (or a double click) chooses the selected one.
class CRestoreBackupDlg : public QDialog
{
    Q_OBJECT

public:
    CRestoreBackupDlg(const QList<ProjectBackup>& backups, QWidget* parent = nullptr);

    QTreeWidget* List() const { return m_pList; }
    // The backup of the selected row; null when none is selected.
    const ProjectBackup* Selected() const;

    // "2024-03-05 14:30:00" in local time, and "230 bytes", "1.5 kB".
    static QString DateText(const QDateTime& saved);
    static QString SizeText(qint64 size);

private:
    QList<ProjectBackup> m_backups;
    QTreeWidget* m_pList = nullptr;
};
