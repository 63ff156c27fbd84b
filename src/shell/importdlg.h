#pragma once

// File > Import from Another App: a modal dialog.

#include "import/importplan.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;

// It shows what an export file would add to the project before anything is
// changed: the format, the dates, the workouts and sets, the new and the
// matched exercises, the rows skipped with their line and reason, and the
// choices of warm-ups and unit, each of which works the import out again.
// Import accepts; it is offered only when something is new.
class CImportDlg : public QDialog
{
    Q_OBJECT

public:
    CImportDlg(const ProjectRecords& records, ImportedHistory history, QWidget* parent = nullptr);

    const ImportPlan& Plan() const { return m_plan; }
    ImportOptions Options() const;

    QLabel* Summary() const { return m_pSummary; }
    QListWidget* SkippedList() const { return m_pSkipped; }
    QCheckBox* WarmUpsBox() const { return m_pWarmUps; }
    QComboBox* UnitBox() const { return m_pUnit; }
    QDialogButtonBox* Buttons() const { return m_pButtons; }

private:
    void Prepare();
    QString SummaryText() const;

    const ProjectRecords& m_records;
    ImportedHistory m_history;
    ImportPlan m_plan;
    QLabel* m_pSummary = nullptr;
    QLabel* m_pSkippedLabel = nullptr;
    QListWidget* m_pSkipped = nullptr;
    QCheckBox* m_pWarmUps = nullptr;
    QComboBox* m_pUnit = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
};
