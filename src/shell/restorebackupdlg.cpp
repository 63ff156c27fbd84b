/*
 * Shows one row per project backup and tells which one the user picked. Each row carries its index
 * into m_backups, and Selected() turns that index back into the backup. Open and a double click
 * both merely accept the dialog, so the choice is read through Selected() while the dialog still
 * exists.
 */
#include "restorebackupdlg.h"

#include "lang/langdictionary.h"
#include "lang/langlocale.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CRestoreBackupDlg::CRestoreBackupDlg(const QList<ProjectBackup>& backups, QWidget* parent)
    : QDialog(parent), m_backups(backups)
{
    setObjectName(QStringLiteral("restoreBackupDlg"));
    setWindowTitle(LangText("BACKUP_DLG_TITLE"));

    auto* text = new QLabel(LangText("BACKUP_DLG_TEXT"));
    text->setWordWrap(true);

    m_pList = new QTreeWidget;
    m_pList->setObjectName(QStringLiteral("backupList"));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({LangText("BACKUP_COL_PROJECT"), LangText("BACKUP_COL_FOLDER"),
                              LangText("BACKUP_COL_SAVED"), LangText("BACKUP_COL_SIZE")});
    for (int row = 0; row < m_backups.size(); ++row) {
        const ProjectBackup& backup = m_backups.at(row);
        // Projects of one name in different folders are told apart by the folder.
        const QFileInfo project(backup.projectPath);
        auto* item = new QTreeWidgetItem(m_pList, {project.fileName(),
                                                   QDir::toNativeSeparators(project.absolutePath()),
                                                   DateText(backup.saved), SizeText(backup.size)});
        item->setToolTip(0, QDir::toNativeSeparators(backup.projectPath));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // The index stays with the item, so the lookup does not depend on where the row stands in
        // the tree.
        item->setData(0, Qt::UserRole, row);
    }
    m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // An empty list has no top item to make current.
    if (!m_backups.isEmpty())
        m_pList->setCurrentItem(m_pList->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Open)->setEnabled(Selected() != nullptr);
    });
    // The first row was selected before the connection above existed, so the starting state is set
    // here; without backups Open starts disabled.
    buttons->button(QDialogButtonBox::Open)->setEnabled(Selected() != nullptr);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
    resize(720, 360);
}

// Null while no row is selected. The pointer leads into m_backups and must not outlive it.
const ProjectBackup* CRestoreBackupDlg::Selected() const
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    return &m_backups.at(selected.constFirst()->data(0, Qt::UserRole).toInt());
}

// Local time in a fixed 24-hour form, the same in every language; an invalid time gives an empty
// text.
QString CRestoreBackupDlg::DateText(const QDateTime& saved)
{
    return saved.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Units step by 1024 but carry the short names: 1536 becomes 1.5 kB, with the locale's decimal
// separator.
QString CRestoreBackupDlg::SizeText(qint64 size)
{
    return LangLocale::Current().formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat);
}
